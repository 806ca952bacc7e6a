// The answers of a detailed report's ratio and verdict conditions, in both frameworks' reports: a
// check that was made passes ("IsOK") or fails ("IsNotOK"); one that was not made is neither
// ("IsNotCheckable"), and the template shows no verdict of a ratio for it.
#pragma once

namespace timbercommon {

inline constexpr const char* kDetailIsOk = "IsOK";
inline constexpr const char* kDetailIsNotOk = "IsNotOK";
inline constexpr const char* kDetailIsNotCheckable = "IsNotCheckable";

// The verdict of several checks: failed when one that was made fails, else not checkable when one
// was not made, else passed.
inline constexpr const char* DetailVerdictAnswer(bool anyFails, bool anyNotMade)
{
    if (anyFails) return kDetailIsNotOk;
    return anyNotMade ? kDetailIsNotCheckable : kDetailIsOk;
}

}  // namespace timbercommon
