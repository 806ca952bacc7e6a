#include "host/codecheck/read/section_sizes.h"

#include <algorithm>
#include <cmath>

#include "host/codecheck/read/unit_guess.h"
#include "host/objects/calc_member.h"
#include "host/objects/material_values.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

// A size bounded: a quantity, or the sum of two (an extent), with what real steel and timber
// sections span of it.
struct SizeBound {
    std::size_t first;
    std::size_t second;
    const char* what;
    RealSpan steel;
    RealSpan timber;
};

// Steel: the largest rolled sections have an area of about 0.17 m² (a jumbo column) and plates
// up to 0.14 m thick; welded girders reach several metres deep, 0.65 m² and plates of 0.15 to 0.2
// m. The smallest angles, tubes and hollow sections (a 20 x 20 x 3 angle, a 21.3 x 2.3 tube, a
// 40 x 20 x 2 hollow section) typed in cm have areas of 1.12 to 2.14 "m²", and the angle's 3 mm
// legs are 0.3 "m"; smaller bars, flats and tubes are held by their family (steel_family_bounds.h).
// Timber: a glulam beam reaches 3 m by 0.3 m, 0.9 m²; a 38 x 63 stud typed in cm is 23.9 "m²".
// Anything typed in mm has at least 40 "m²" (a 20 x 2 flat). The smallest values (a 6 mm bar of
// 2.8e-5 m², a 19 x 38 batten) only order the units a refusal names.
constexpr SizeBound kSizeBounds[] = {
    {kArea, kNone, "the area", {2.5e-5, 1.0}, {5e-4, 5.0}},
    {kZ1, kZ2, "the extent", {0.01, 10.0}, {0.015, 10.0}},
    {kY1, kY2, "the extent", {0.01, 10.0}, {0.015, 10.0}},
    // A sum of two beyond any number is no sum: each distance alone lies within the extent.
    {kZ1, kNone, "the fibre distance", {0.003, 10.0}, {0.0075, 10.0}},
    {kZ2, kNone, "the fibre distance", {0.003, 10.0}, {0.0075, 10.0}},
    {kY1, kNone, "the fibre distance", {0.003, 10.0}, {0.0075, 10.0}},
    {kY2, kNone, "the fibre distance", {0.003, 10.0}, {0.0075, 10.0}},
    {kH, kNone, "the depth", {0.01, 10.0}, {0.015, 10.0}},
    {kB, kNone, "the width", {0.01, 10.0}, {0.015, 10.0}},
    {kTw, kNone, "the plate thickness", {0.001, 0.25}, {0.001, 0.0}},
    {kTf, kNone, "the plate thickness", {0.001, 0.25}, {0.001, 0.0}},
    {kR, kNone, "the root radius", {0.001, 0.0}, {0.001, 0.0}},
};

// The span of material: of both where the material is not known, without a bound where either
// has none.
RealSpan SpanOf(const SizeBound& bound, SectionMaterial material)
{
    if (material == SectionMaterial::Steel) return bound.steel;
    if (material == SectionMaterial::Timber) return bound.timber;
    const bool bounded = bound.steel.largest > 0.0 && bound.timber.largest > 0.0;
    return {std::min(bound.steel.smallest, bound.timber.smallest),
            bounded ? std::max(bound.steel.largest, bound.timber.largest) : 0.0};
}

const SizeBound* BoundOf(std::size_t quantity)
{
    for (const SizeBound& bound : kSizeBounds)
        if (bound.first == quantity && bound.second == kNone) return &bound;
    return nullptr;
}

}  // namespace

SectionMaterial SectionMaterialOf(const host::MemberModel& model)
{
    if (model.calcMember) return SectionMaterial::Steel;
    return host::MaterialKindOf(model.material);
}

RealSpan RealSpanOf(std::size_t quantity, SectionMaterial material)
{
    const SizeBound* bound = BoundOf(quantity);
    if (!bound) return {};
    return SpanOf(*bound, material);
}

void AddSizeRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    for (const SizeBound& bound : kSizeBounds) {
        const RealSpan span = SpanOf(bound, material);
        const double largest = span.largest;
        const double first = view.values[bound.first];
        const double second = bound.second == kNone ? 0.0 : view.values[bound.second];
        if (largest <= 0.0 || !Usable(first) || (bound.second != kNone && !Usable(second))) continue;
        const double size = first + second;
        if (size <= largest || !std::isfinite(size)) continue;
        const std::string unit = Unit("m", bound.first);
        refusals.push_back(platform::text::Format(
            "%s is above %s of any %s section (%g %s at most); %s--trust-units checks it as written",
            SumText(view, bound.first, bound.second, size).c_str(), bound.what, host::MaterialWord(material), largest,
            unit.c_str(), UnitGuess(size, bound.first, span.smallest, largest).c_str()));
    }
}

}  // namespace codecheck
