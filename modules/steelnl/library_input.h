// The check library's model of one member from the host's records: host kN, kN·m, m and kPa
// become N, N·mm, mm and N/mm², and the forces change sign (library compression negative).
#pragma once

#include <cstdint>

#include "hostapi/fwc/calc_records.h"
#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

struct MEMB_CodeCalcData;
class NEN_Data;

// Appends a point at x (two, at x - 2 and x + 2, for code 4) with no segment and class 0; the
// array grows in steps of 10. 0 when it cannot grow; nothing is then changed.
int16_t AddCalcPoint(const nenlib::NLIB_Context* context, float x, int32_t code, int16_t* count,
                     nenlib::NLIB_Point** points);

// Each segment's first and last point from the points' segment numbers, in point order.
void SetSegmentPointRanges(nenlib::NLIB_Geometry* geometry);

// A member length in mm: a negative length -f stands for f times the reference length.
double MemberLengthMm(double length, double referenceLength);

// Whether the host's material is steel (kind 1), the only material the checks know.
bool IsSteel(const MAT_MatData& material);

// Builds the model of one member with its calculation points at x = 0, L, L·position and L/2
// (the header's points 1 to 4). An axis that `results` marks as not checked for buckling gets
// the unchecked buckling length. 1, or 0 when an array could not be allocated: the model is
// then freed and cleared. `outOfRange` (may be null) receives the message of the first host
// value that does not fit the library's floats, 0 when all did; the model then holds 0 for it
// and must not be checked.
int16_t BuildLibraryInput(nenlib::NLIB_Context* context, const MEMB_CodeCalcData& member, const CALC_Param& param,
                          const CALC_ResultsState& state, const NEN_Data& results, nenlib::NLIB_Model* model,
                          int16_t* outOfRange = nullptr);
