// The load-duration class a timber check used at a point and the modification factor kmod it
// took for it: the class is the point's item 8 as the host hands it (none given reads as 0,
// which the checks take as permanent); kmod is the one the results show beside the strength
// checks.
#pragma once

#include <optional>
#include <string>

#include "host/objects/member_model.h"
#include "platform/com/types.h"

struct IQDsnMembRes;

namespace codecheck {

struct LoadDuration {
    std::optional<LONG> given;  // the file's class; none when it gives none
    LONG used = 1;              // 1 permanent to 5 instantaneous
    std::string kmod;           // as the results show it; empty when they show none (fire design)
    std::optional<double> kmodNumber;
};

// None for a class outside those the checks take (the point is not checkable, and says why).
// kmodItem: the code's result item of kmod (KmodItem, code_readings.h).
std::optional<LoadDuration> LoadDurationOfPoint(const host::MemberModel& model, IQDsnMembRes* results,
                                                LONG kmodItem);

// "permanent" ... "instantaneous" for 1 to 5.
const char* DurationClassName(LONG durationClass);

// The note of a point whose file gives no class.
inline constexpr const char* kNoDurationClassNote =
    "no load-duration class given (pointInfo 8): permanent taken";

// "load-duration class 3 (medium-term): kmod 0.8"; "load-duration class 1 (permanent; none given): kmod 0.6".
std::string LoadDurationText(const LoadDuration& duration);

}  // namespace codecheck
