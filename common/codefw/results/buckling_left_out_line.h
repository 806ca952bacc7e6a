// The verification line of an axis that the member leaves out of the flexural buckling check on
// purpose ("buckling about y: not asked (factor 0)"): the axis is said, never dropped silently. A
// module puts one value key per axis after its own verification lines, with its record's flags.
#pragma once

#include <string>

#include "common/codefw/calc/buckling_left_out.h"
#include "common/codefw/results/report_keys.h"

namespace codefw {

// "buckling about %s: not asked (factor 0)" and "... (no buckling type)", beside the reasons of
// a point not checkable in every framework-A language library.
inline constexpr LONG kTextLeftOutFactorZero = 21712;
inline constexpr LONG kTextLeftOutNoBucklingType = 21713;

// The line of axis 'y' or 'z' from a results record's flags; empty for an axis not left out.
std::string BucklingLeftOutLine(const INT_ForResults& results, LONG flags, char axis);

// A value key of that line; Flags reads the module's record.
template <LONG (*Flags)(RTF_Results&), char Axis>
void BucklingLeftOutLineOf(RTF_Results& results, std::string& line)
{
    line = BucklingLeftOutLine(results, Flags(results), Axis);
}

template <LONG (*Flags)(RTF_Results&), char Axis>
constexpr ValueKey LeftOutValueKey(std::string_view name)
{
    return {name, ValueKey::Source::Line, 0, &BucklingLeftOutLineOf<Flags, Axis>};
}

}  // namespace codefw
