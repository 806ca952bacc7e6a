#include "hostapi/fwc/calc_code_calc.h"

// The host's stand-alone calculation starts with empty records; each record frees what it owns.
CALC_CodeCalc::CALC_CodeCalc() = default;
CALC_CodeCalc::~CALC_CodeCalc() = default;
