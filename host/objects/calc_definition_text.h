// The framework-C definition as a line of text, under the keys of the member file (the table
// that reads the file, in calc_member_json.cpp, names them), without the file reader's headers.
#pragma once

#include <string>

#include "hostapi/memb_definition.h"

namespace host {

// Every field of the definition under its key in the member file, with the value the record
// holds, defaults included ("lengthY 6, lengthZ 6, ..."), in the file format's order.
std::string CalcDefinitionText(const MEMB_CodeCalcData& definition);

}  // namespace host
