// Why a point could not be checked. Each reason is the number of the language string that names
// it, so a results record, a message list and a printout carry the same number; 0 is no reason.
// The reasons here belong to the framework (its data access); a module adds its own from
// kFirstModuleReason on.
#pragma once

#include <cmath>

#include "platform/com/types.h"

namespace codefw {

// "Not checkable: %s" (the reason) and "Not checkable because %s: %s" (the reason, the host items).
inline constexpr LONG kNotCheckableLine = 21700;
inline constexpr LONG kNotCheckableMessage = 21701;

inline constexpr LONG kReasonNone = 0;
inline constexpr LONG kReasonUnreadForces = 21702;
inline constexpr LONG kReasonUnreadSection = 21703;
inline constexpr LONG kReasonUnreadMember = 21704;
inline constexpr LONG kReasonUnreadCase = 21705;
inline constexpr LONG kReasonUnreadSegment = 21706;
inline constexpr LONG kReasonUnreadDefinition = 21707;
inline constexpr LONG kReasonRelativeLength = 21708;  // -f times a member length of 0
inline constexpr LONG kReasonStoredCode = 21709;      // a code of the definition outside its map
inline constexpr LONG kReasonUnreadHostData = 21710;  // any other failed host call
inline constexpr LONG kReasonAdjoiningMembers = 21711;  // made-up adjoining members: no factor

inline constexpr LONG kFirstModuleReason = 21720;

// A reason kept in a double of a results record: the whole number it holds, 0 for a value that is
// no such number (a record read from outside may hold anything there).
inline LONG StoredReason(double stored)
{
    const bool whole = std::isfinite(stored) && stored >= 0.0 && stored <= 1.0e9 && stored == std::floor(stored);
    return whole ? static_cast<LONG>(stored) : 0;
}

// Why a point of a check is refused: the first reason one of its steps gave, 0 while the point
// can be checked. A module's point context derives from it.
struct PointRefusal {
    LONG reason = 0;
    void Refuse(LONG why)
    {
        if (reason == 0) reason = why;
    }
    bool Refused() const { return reason != 0; }
};

// The reason of a failed data access, from its error kind (int_com_err.h); segmentValue: the
// value asked of the forces was of the point's segment (its lengths and factors).
LONG ReasonOfAccessError(int kind, bool segmentValue);

}  // namespace codefw
