/*
 * Keeps the growing list of verification lines and messages: AddCheckLine filters and cleans a
 * record and appends it, and the search functions read the list back. Count and array travel as
 * separate arguments and have to agree: the array may hold more records than the count, but not
 * fewer. Messages share the records with the verification lines and are told apart by their
 * negative status, which the searches skip.
 */
#include "modules/steelnl/checklib/check_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/nlib_numeric.h"

namespace nenlib {
namespace {

constexpr float kMessageValueTolerance = 0.01f;
constexpr float kSmallestRatio = 0.01f;
constexpr float kRatioCap = 999.0f;
constexpr float kComponentCap = 1e15f;
// Below zero, so that a line with ratio 0 can still become the governing one.
constexpr float kNoGoverningRatio = -0.001f;

bool IsListedMessage(int16_t count, const NLIB_CheckLine* lines, int16_t clause1, int16_t clause2, float value)
{
    // Point and Clause3 are not compared, so a message raised at point 3 and again at point 5 is
    // listed once.
    for (int16_t i = 0; i < count; ++i) {
        const NLIB_CheckLine& line = lines[i];
        if (line.Clause1 == clause1 && line.Clause2 == clause2 &&
            std::fabs(line.Value - value) <= kMessageValueTolerance) {
            return true;
        }
    }
    return false;
}

// Only the upper side is limited: -5 stays -5, while NaN and either infinity become the cap.
float CappedComponent(float component, float cap) { return std::isfinite(component) ? std::min(component, cap) : cap; }

bool GrowForOneMore(int16_t count, NLIB_CheckLine** lines)
{
    if (count >= std::numeric_limits<int16_t>::max()) {
        return false;
    }
    // Worked in 32 bits because the rounding can pass the int16_t range: 19 lines ask for 20
    // records, 20 for 40, and 32760 for 32780, which is cut to 32767.
    const int32_t size = std::min<int32_t>(RoundUpToStep(count + 1, kCheckLineStep), std::numeric_limits<int16_t>::max());
    return ResizeCheckLineArray(static_cast<int16_t>(size), lines) == 1;
}

int16_t FindLineBy(int16_t count, const NLIB_CheckLine* lines, int16_t code, int16_t NLIB_CheckLine::*clause)
{
    for (int16_t i = 0; lines && i < count; ++i) {
        if (lines[i].Status >= 0 && lines[i].*clause == code) {
            return static_cast<int16_t>(i + 1);
        }
    }
    return 0;
}

}  // namespace

int16_t AddCheckLine(const NLIB_Context* /*context*/, int16_t* count, NLIB_CheckLine** lines, int16_t point, float aux,
                     int16_t clause1, int16_t clause2, int16_t clause3, float value, int16_t status, float c1,
                     float c2, float c3, float ratio)
{
    if (!count || !lines || *count < 0 || *count > CountCheckLineArray(*lines)) {
        return 0;
    }
    const float storedValue = FiniteOr(value, 0.0f);
    // An unevaluable ratio becomes 999 rather than 0, which keeps it above the 0.01 floor below
    // and lets it govern.
    const float storedRatio = std::isfinite(ratio) ? std::min(ratio, kRatioCap) : kRatioCap;
    if (status == kStatusMessage) {
        if (IsListedMessage(*count, *lines, clause1, clause2, storedValue)) {
            return 0;
        }
    } else if (storedRatio < kSmallestRatio) {
        return 0;
    }
    if (!GrowForOneMore(*count, lines)) {
        return 0;
    }
    const float cap = std::fabs(storedValue) > 1e-6f ? kComponentCap : kRatioCap;
    // Taken only after the growth, which can replace the array.
    NLIB_CheckLine& line = (*lines)[*count];
    line = NLIB_CheckLine{};
    line.Point = point;
    line.Aux = FiniteOr(aux, 0.0f);
    line.Clause1 = clause1;
    line.Clause2 = clause2;
    line.Clause3 = clause3;
    line.Value = storedValue;
    line.Status = status;
    line.C1 = CappedComponent(c1, cap);
    line.C2 = CappedComponent(c2, cap);
    line.C3 = CappedComponent(c3, cap);
    line.Ratio = storedRatio;
    ++*count;
    return 1;
}

int16_t AddMessage(const NLIB_Context* context, int16_t* count, NLIB_CheckLine** lines, int16_t point, float aux,
                   int16_t clause1, int16_t clause2, int16_t clause3, int16_t message)
{
    return AddCheckLine(context, count, lines, point, aux, clause1, clause2, clause3, message, kStatusMessage, 0.0f,
                        0.0f, 0.0f, 0.0f);
}

void FindGoverningCheckLine(const NLIB_Context* /*context*/, int16_t count, const NLIB_CheckLine* lines, float* ratio,
                            int16_t* lineNo)
{
    float largest = kNoGoverningRatio;
    int16_t governing = 0;
    for (int16_t i = 0; lines && i < count; ++i) {
        if (lines[i].Status >= 0 && lines[i].Ratio > largest) {
            largest = lines[i].Ratio;
            governing = static_cast<int16_t>(i + 1);
        }
    }
    if (ratio) {
        *ratio = largest;
    }
    if (lineNo) {
        *lineNo = governing;
    }
}

int16_t FindLineByClause2(const NLIB_Context* /*context*/, int16_t count, const NLIB_CheckLine* lines, int16_t code)
{
    return FindLineBy(count, lines, code, &NLIB_CheckLine::Clause2);
}

int16_t FindLineByClause3(const NLIB_Context* /*context*/, int16_t count, const NLIB_CheckLine* lines, int16_t code)
{
    return FindLineBy(count, lines, code, &NLIB_CheckLine::Clause3);
}

void ResetCheckLines(const NLIB_Context* /*context*/, int16_t* count, NLIB_CheckLine** lines)
{
    // Count and array are cleared together: a count left above the array's size would make
    // AddCheckLine refuse further lines.
    if (count) {
        *count = 0;
    }
    FreeCheckLineArray(lines);
}

}  // namespace nenlib
