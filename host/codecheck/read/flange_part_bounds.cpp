#include "host/codecheck/read/flange_part_bounds.h"

#include <optional>

#include "platform/text/text.h"

namespace codecheck {
namespace {

// The sections whose flange parts are held, by what the part is (a box's: box_clear_plates.h).
struct PartedSection {
    const char* part;
};

std::optional<PartedSection> PartedSectionOf(const SectionView& view)
{
    if (view.flanges == 2) return PartedSection{"steel I has the part of a flange on one side of its web"};
    if (view.flanges == 1) return PartedSection{"steel tee has the part of its flange on one side of its stem"};
    if (IsHostPairAsTee(view.shapeIndex)) return PartedSection{"pair of angles laid as a tee has a leg along its width"};
    return std::nullopt;
}

// No part is less than a quarter of its flange, nor more than half of it.
constexpr double kLeastPart = 0.25;
constexpr double kMostPart = 0.5;

// A part and the flange it belongs to.
struct FlangePart {
    std::size_t part;
    std::size_t flange;
};

void AddPartRefusal(const SectionView& view, const PartedSection& section, FlangePart fp,
                    std::vector<std::string>& refusals)
{
    const auto& v = view.values;
    const double value = v[fp.part];
    if (*view.names[fp.part] == '\0' || !Usable(value) || !Usable(v[fp.flange])) return;
    const double least = kLeastPart * v[fp.flange];
    const double most = kMostPart * v[fp.flange];
    if (value * kRoundingRoom >= least && value <= most * kRoundingRoom) return;
    const char* flange = view.names[fp.flange];
    refusals.push_back(platform::text::Format(
        "%s cannot belong with %s: no %s below %s/4 = %g m or above %s/2 = %g m; the file takes m; --trust-units "
        "checks it as written",
        ValueText(view, fp.part).c_str(), ValueText(view, fp.flange).c_str(), section.part, flange, least, flange,
        most));
}

}  // namespace

void AddFlangePartRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    if (material == SectionMaterial::Timber) return;
    const std::optional<PartedSection> section = PartedSectionOf(view);
    if (!section) return;
    AddPartRefusal(view, *section, {kB8, kB}, refusals);
    // An I's second flange is b2 where given, else the first's.
    if (view.flanges == 2) AddPartRefusal(view, *section, {kB9, Usable(view.values[kB2]) ? kB2 : kB}, refusals);
}

}  // namespace codecheck
