// The check-line list: the one channel through which the library reports verification lines and
// messages. The list is a count and an array that grows in steps of 20 records.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_check_line.h"
#include "modules/steelnl/checklib/nlib_context.h"

namespace nenlib {

enum : int16_t { kCheckLineStep = 20 };

// Appends a line, unless it is a message already listed (same Clause1 and Clause2, Value within
// 0.01) or a verification line of ratio below 0.01. Components are capped at 1e15 (999 when
// |value| <= 1e-6) and the ratio at 999; a ratio that is not finite is stored as 999, a component
// that is not finite as its cap, a value or aux that is not finite as 0. Answers 1 when the line
// was added; 0 when it was not, also when the array could not grow (nothing is then written).
int16_t AddCheckLine(const NLIB_Context* context, int16_t* count, NLIB_CheckLine** lines, int16_t point, float aux,
                     int16_t clause1, int16_t clause2, int16_t clause3, float value, int16_t status, float c1,
                     float c2, float c3, float ratio);

// AddCheckLine of a message: value = the message number, status -2, components and ratio 0.
int16_t AddMessage(const NLIB_Context* context, int16_t* count, NLIB_CheckLine** lines, int16_t point, float aux,
                   int16_t clause1, int16_t clause2, int16_t clause3, int16_t message);

// The line of the largest ratio among those of status 0 or more (the first of equal ratios), as
// a 1-based number; -0.001 and 0 when there is none. Either output may be null.
void FindGoverningCheckLine(const NLIB_Context* context, int16_t count, const NLIB_CheckLine* lines, float* ratio,
                            int16_t* lineNo);

// 1-based number of the first line of status 0 or more whose Clause2 (Clause3) is code; 0 if none.
int16_t FindLineByClause2(const NLIB_Context* context, int16_t count, const NLIB_CheckLine* lines, int16_t code);
int16_t FindLineByClause3(const NLIB_Context* context, int16_t count, const NLIB_CheckLine* lines, int16_t code);

// An empty list: count 0, array freed.
void ResetCheckLines(const NLIB_Context* context, int16_t* count, NLIB_CheckLine** lines);

}  // namespace nenlib
