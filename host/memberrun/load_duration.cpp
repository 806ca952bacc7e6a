#include "host/memberrun/load_duration.h"

#include <array>

#include "host/memberrun/result_item_value.h"

namespace codecheck {
namespace {

// The point item of the load-duration class.
constexpr LONG kDurationClassItem = 8;

// Index 0 is the class a point without one takes: the permanent column.
constexpr std::array<const char*, 6> kDurationClassNames = {"permanent",  "permanent",  "long-term",
                                                            "medium-term", "short-term", "instantaneous"};

constexpr LONG kLastDurationClass = 5;

}  // namespace

const char* DurationClassName(LONG durationClass)
{
    if (durationClass < 0 || durationClass > kLastDurationClass) return "";
    return kDurationClassNames[static_cast<std::size_t>(durationClass)];
}

std::optional<LoadDuration> LoadDurationOfPoint(const host::MemberModel& model, IQDsnMembRes* results,
                                                LONG kmodItem)
{
    LoadDuration duration;
    if (const auto given = model.pointInfo.find(kDurationClassItem); given != model.pointInfo.end())
        duration.given = given->second;
    const LONG asGiven = duration.given.value_or(0);
    if (asGiven < 0 || asGiven > kLastDurationClass) return std::nullopt;
    duration.used = asGiven == 0 ? 1 : asGiven;
    if (const std::optional<ItemValue> kmod = PresentItemValue(results, kmodItem)) {
        duration.kmod = kmod->text;
        duration.kmodNumber = kmod->number;
    }
    return duration;
}

std::string LoadDurationText(const LoadDuration& duration)
{
    std::string text = "load-duration class " + std::to_string(duration.used) + " (" +
                       DurationClassName(duration.used);
    if (!duration.given) text += "; none given";
    else if (*duration.given != duration.used) text += "; class " + std::to_string(*duration.given) + " given";
    text += ")";
    if (!duration.kmod.empty()) text += ": kmod " + duration.kmod;
    return text;
}

}  // namespace codecheck
