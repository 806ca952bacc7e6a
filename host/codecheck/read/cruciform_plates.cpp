/*
 * Tests the plate sizes of a steel cruciform against its outer extents, and its shear areas
 * against what its area leaves once the plates across the shear are taken off. The relations are
 * rows of constant tables, and two helpers evaluate them one row at a time, each appending a
 * refusal with the numbers where a row is broken. A row is dropped silently when a plate or area
 * it needs is not usable, so missing input alone refuses nothing.
 */
#include "host/codecheck/read/cruciform_plates.h"

#include <array>
#include <cmath>

#include "platform/text/text.h"

namespace codecheck {
namespace {

// A sum of plates across the cruciform, each plate so many times; kNone after the last.
struct PlateSum {
    // Parallel arrays: times[i] multiplies plates[i]. The factor beside a kNone is never used.
    std::array<std::size_t, 3> plates;
    std::array<double, 3> times;
    const char* what;
    const char* formula;
};

constexpr PlateSum kPlateSums[] = {
    {{kP32, kP37, kNone}, {1.0, 2.0, 0.0}, "the H's depth", "32 + 2·37"},
    {{kP34, kP36, kP39}, {2.0, 1.0, 2.0}, "the tees' span", "2·34 + 36 + 2·39"},
};

// Two fibre distances on opposite sides of the centroid; their sum is the whole size across,
// wherever the centroid lies.
struct Extent {
    std::size_t first;
    std::size_t second;
    const char* formula;
};

constexpr Extent kExtents[] = {{kY1, kY2, "ey1 + ey2"}, {kZ1, kZ2, "ez1 + ez2"}};

void AddPlateSumRefusal(const SectionView& view, const PlateSum& sum, std::vector<std::string>& refusals)
{
    const auto& v = view.values;
    std::vector<std::size_t> named;
    double across = 0.0;
    // The size test must come first: the tees' span fills all three places and has no kNone to
    // stop at.
    for (std::size_t i = 0; i < sum.plates.size() && sum.plates[i] != kNone; ++i) {
        if (!Usable(v[sum.plates[i]])) return;
        named.push_back(sum.plates[i]);
        across += sum.times[i] * v[sum.plates[i]];
    }
    if (!std::isfinite(across)) return;
    std::string extents;
    for (const Extent& extent : kExtents) {
        if (!Usable(v[extent.first]) || !Usable(v[extent.second])) continue;
        const double size = v[extent.first] + v[extent.second];
        // One match settles it, since either arm may lie along either axis. With 34 = 0.303, 36 =
        // 0.012 and 39 = 0.016 m the span is 0.606 + 0.012 + 0.032 = 0.65 m; with 34 written as
        // 0.00303 it is 0.05006 m, far from an extent of 0.65 m.
        if (!std::isfinite(size) || AgreeWithinRounding(across, size)) return;
        named.push_back(extent.first);
        named.push_back(extent.second);
        extents += platform::text::Format("%s%s = %g m", extents.empty() ? "" : " or ", extent.formula, size);
    }
    if (extents.empty()) return;  // no extent to hold it to
    refusals.push_back(platform::text::Format(
        "%s: no steel cruciform (an H and two tees) has %s %s = %g m other than one of its extents within 5 %%, "
        "%s; the file takes m; --trust-units checks it as written",
        ValuesText(view, named).c_str(), sum.what, sum.formula, across, extents.c_str()));
}

// Plates of a width by a thickness, so many of them.
struct Plates {
    std::size_t width;
    std::size_t thickness;
    double count;
};

// A shear area and the plates lying across its direction, which carry none of its shear.
struct ShearArea {
    std::size_t value;
    std::array<Plates, 2> across;
    const char* formula;
    const char* plates;
};

constexpr ShearArea kShearAreas[] = {
    {kAvz, {{{kP33, kP37, 2.0}, {kP34, kP38, 2.0}}}, "A − 2·33·37 − 2·34·38", "the H's flanges and the stems"},
    {kAvy, {{{kP32, kP36, 1.0}, {kP35, kP39, 2.0}}}, "A − 32·36 − 2·35·39", "the H's web and the tees' flanges"},
};

void AddShearAreaRefusal(const SectionView& view, const ShearArea& shear, std::vector<std::string>& refusals)
{
    const auto& v = view.values;
    if (!Usable(v[shear.value]) || !Usable(v[kArea])) return;
    std::vector<std::size_t> named{kArea};
    double most = v[kArea];
    for (const Plates& plates : shear.across) {
        // Without one of these plates its share could not be taken off and the bound would come
        // out too high, so nothing is compared.
        if (!Usable(v[plates.width]) || !Usable(v[plates.thickness])) return;
        named.push_back(plates.width);
        named.push_back(plates.thickness);
        // What is left is the plates along the shear. For Avz with A = 0.033888 m², 33 = 0.3, 37 =
        // 0.016, 34 = 0.303 and 38 = 0.012 m: 0.033888 − 0.0096 − 0.007272 = 0.017016 m².
        most -= plates.count * v[plates.width] * v[plates.thickness];
    }
    // Plates beyond the area are the other relations' to refuse (a shear area at most the area).
    if (!std::isfinite(most) || !(most > 0.0) || v[shear.value] <= most * kRoundingRoom) return;
    refusals.push_back(platform::text::Format(
        "%s cannot belong with %s: no steel cruciform (an H and two tees) has %s above %s = %g m², %s carrying "
        "none of it; Avy and Avz swapped? the file takes m²; --trust-units checks it as written",
        ValueText(view, shear.value).c_str(), ValuesText(view, named).c_str(), view.names[shear.value],
        shear.formula, most, shear.plates));
}

}  // namespace

// Both tables are gone through in full, whatever the earlier rows found, so one section can add up
// to four refusals to those already in the list.
void AddCruciformPlateRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    if (!IsCruciformShape(view.shapeIndex) || material == SectionMaterial::Timber) return;
    for (const PlateSum& sum : kPlateSums) AddPlateSumRefusal(view, sum, refusals);
    for (const ShearArea& shear : kShearAreas) AddShearAreaRefusal(view, shear, refusals);
}

}  // namespace codecheck
