// The parts of a box and a cruciform the checks read beside their whole: a box's clear plates, a
// box's overhanging flange parts, a cruciform's plates across its extents and its shear areas. A
// part written in mm or cm, a hundred or a thousand times too small, lies far from what its section
// makes of it.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "host/codecheck/read/relation_table.h"
#include "platform/text/text.h"

namespace codecheck::relation_rows {
namespace {

using platform::text::Format;

// Room for a value printed to three figures, where the real ones lie at the bound itself.
constexpr double kPrinted = 0.01;

// A box's webs stand between its flanges, its flanges between its webs: hw and b8 at least the
// clear spans, less the inner corner radii (r where given, read as inner or outer; left out, a
// cold-formed section's 2.6·t at most, t the thicker wall).
struct ClearPlate {
    std::size_t value, extent, first, second;
    const char* what;
    const char* between;
};

constexpr ClearPlate kClearPlates[] = {
    {kHw, kH, kTf, kTf2, "a web depth", "its flanges"},
    {kB8, kB, kTw, kT12, "a flange width", "its webs"},
};

constexpr double kColdInnerRadius = 2.6;

bool AddClearBreach(const SectionView& view, const ClearPlate& plate, double room, std::vector<Breach>* breaches)
{
    const auto& v = view.values;
    const char* const* n = view.names;
    const double value = v[plate.value];
    if (*n[plate.value] == '\0' || !Usable(value) || !Usable(v[plate.extent]) || !Usable(v[plate.first])) return false;
    const double second = ValueOr(view, plate.second, v[plate.first]);
    const bool radius = Usable(v[kR]);
    const double wall = std::max(ValueOr(view, kTw, 0.0), ValueOr(view, kTf, 0.0));
    const double corner = radius ? v[kR] : kColdInnerRadius * wall;
    const double clear = v[plate.extent] - v[plate.first] - second - 2.0 * corner;
    // Plates thicker than the box is deep or wide are the plate bounds' to refuse.
    if (!std::isfinite(clear) || !(clear > 0.0) || value * room >= clear) return false;
    if (!breaches) return true;
    std::vector<std::size_t> named{plate.extent, plate.first};
    std::string formula = std::string(n[plate.extent]) + " − " + n[plate.first] + " − ";
    if (Usable(v[plate.second])) {
        named.push_back(plate.second);
        formula += n[plate.second];
    } else {
        formula = std::string(n[plate.extent]) + " − 2·" + n[plate.first];
    }
    std::string words;
    if (radius) {
        named.push_back(kR);
        formula += std::string(" − 2·") + n[kR];
    } else {
        formula += Format(" − 2·%g", corner);
        words = Format(" (%s left out: a cold-formed corner's inner radius, up to 2.6 times its wall)", n[kR]);
    }
    breaches->push_back({Format("%s cannot belong with %s: no steel box has %s (%s) below the clear span between %s, "
                                "%s = %g m%s",
                                ValueText(view, plate.value).c_str(), ValuesText(view, named).c_str(), plate.what,
                                n[plate.value], plate.between, formula.c_str(), clear, words.c_str())});
    return true;
}

// At most the span between the centre lines of the plates that bound it: a web no deeper than the
// box between its flanges' middles (h − (tf + tf2)/2), a flange no wider than the box between its
// webs' middles (b − (tw + t12)/2), as a welded box girder's are measured. A box whose web is
// written as its whole depth, or its depth and a flange width swapped, lies beyond.
bool AddBeyondBreach(const SectionView& view, const ClearPlate& plate, double room, std::vector<Breach>* breaches)
{
    const auto& v = view.values;
    const char* const* n = view.names;
    const double value = v[plate.value];
    if (*n[plate.value] == '\0' || !Usable(value) || !Usable(v[plate.extent]) || !Usable(v[plate.first])) return false;
    const double span = v[plate.extent] - (v[plate.first] + ValueOr(view, plate.second, v[plate.first])) / 2.0;
    if (!std::isfinite(span) || !(span > 0.0) || value <= span * room) return false;
    if (!breaches) return true;
    const bool second = Usable(v[plate.second]);
    std::vector<std::size_t> named{plate.extent, plate.first};
    if (second) named.push_back(plate.second);
    const std::string formula = second ? Format("%s − (%s + %s)/2", n[plate.extent], n[plate.first], n[plate.second])
                                       : Format("%s − %s", n[plate.extent], n[plate.first]);
    breaches->push_back({Format("%s cannot belong with %s: no steel box has %s (%s) beyond the span between the "
                                "centre lines of %s, %s = %g m",
                                ValueText(view, plate.value).c_str(), ValuesText(view, named).c_str(), plate.what,
                                n[plate.value], plate.between, formula.c_str(), span)});
    return true;
}

bool CheckPlatesWithinSpans(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    return AnyBreaks(kClearPlates, breaches, [&](const ClearPlate& plate) {
        return AddBeyondBreach(in.view, plate, 1.0 + row.margin, breaches);
    });
}

bool CheckClearPlates(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    return AnyBreaks(kClearPlates, breaches, [&](const ClearPlate& plate) {
        return AddClearBreach(in.view, plate, 1.0 + row.margin, breaches);
    });
}

// An overhanging box's flange b wide: its part between the webs b6 and an overhang b8 on either
// side, each to a web's middle (b6 + 2·b8 = b) or clear of the webs (b − tw − t12).
bool CheckOverhangs(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    const auto& v = view.values;
    const char* const* n = view.names;
    if (!Usable(v[kB6]) || !Usable(v[kB]) || !Usable(v[kTw])) return false;
    const bool overhang = Usable(v[kB8]);
    const double t12 = ValueOr(view, kT12, v[kTw]);
    const double sum = overhang ? v[kB6] + 2.0 * v[kB8] : v[kB6];
    const double least = overhang ? v[kB] - v[kTw] - t12 : 0.0;
    if (!std::isfinite(sum) || !std::isfinite(least)) return false;
    const double room = 1.0 + row.margin;
    const bool above = sum > v[kB] * room;
    const bool below = sum * room < least;
    if (!above && !below) return false;
    if (!breaches) return true;
    std::vector<std::size_t> named{kB};
    if (below) {
        named.push_back(kTw);
        for (std::size_t taken : GivenOf(view, {kT12})) named.push_back(taken);
    }
    const std::string parts = overhang ? Format("%s + 2·%s", n[kB6], n[kB8]) : std::string(n[kB6]);
    const std::string bound =
        above ? std::string(n[kB]) : Format("%s − %s − %s", n[kB], n[kTw], Usable(v[kT12]) ? n[kT12] : n[kTw]);
    breaches->push_back({Format("%s cannot belong with %s: no box with overhanging flanges has its flange's part "
                                "between the webs and its two overhangs, %s = %g m, %s %s = %g m (each to a web's "
                                "middle, b6 + 2·b8 = b, or clear of the webs, b − tw − t12)",
                                ValuesText(view, GivenOf(view, {kB6, kB8})).c_str(), ValuesText(view, named).c_str(),
                                parts.c_str(), sum, above ? "above" : "below", bound.c_str(),
                                above ? v[kB] : least)});
    return true;
}

// A cruciform's extents: the H's depth 32 + 2·37 and the tees' span 2·34 + 36 + 2·39, each one of
// ey1 + ey2 and ez1 + ez2 (it may be written either way round).
struct PlateSum {
    std::array<std::size_t, 3> plates;
    std::array<double, 3> times;
    const char* what;
    const char* formula;
};

constexpr PlateSum kPlateSums[] = {
    {{kP32, kP37, kNone}, {1.0, 2.0, 0.0}, "the H's depth", "32 + 2·37"},
    {{kP34, kP36, kP39}, {2.0, 1.0, 2.0}, "the tees' span", "2·34 + 36 + 2·39"},
};

struct ExtentSum {
    std::size_t first;
    std::size_t second;
    const char* formula;
};

constexpr ExtentSum kExtentSums[] = {{kY1, kY2, "ey1 + ey2"}, {kZ1, kZ2, "ez1 + ez2"}};

bool AddPlateSumBreach(const SectionView& view, const PlateSum& sum, double margin, std::vector<Breach>* breaches)
{
    const auto& v = view.values;
    std::vector<std::size_t> named;
    double across = 0.0;
    for (std::size_t i = 0; i < sum.plates.size() && sum.plates[i] != kNone; ++i) {
        if (!Usable(v[sum.plates[i]])) return false;
        named.push_back(sum.plates[i]);
        across += sum.times[i] * v[sum.plates[i]];
    }
    if (!std::isfinite(across)) return false;
    std::string extents;
    for (const ExtentSum& extent : kExtentSums) {
        if (!Usable(v[extent.first]) || !Usable(v[extent.second])) continue;
        const double size = v[extent.first] + v[extent.second];
        const double room = 1.0 + margin;
        if (!std::isfinite(size) || (across <= size * room && size <= across * room)) return false;
        named.push_back(extent.first);
        named.push_back(extent.second);
        extents += Format("%s%s = %g m", extents.empty() ? "" : " or ", extent.formula, size);
    }
    if (extents.empty()) return false;  // no extent to hold it to
    if (breaches)
        breaches->push_back({Format("%s: no steel cruciform (an H and two tees) has %s %s = %g m other than one of its "
                                    "extents within %s, %s",
                                    ValuesText(view, named).c_str(), sum.what, sum.formula, across,
                                    RoomText(margin).c_str(), extents.c_str())});
    return true;
}

bool CheckCruciformSums(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    return AnyBreaks(kPlateSums, breaches,
                     [&](const PlateSum& sum) { return AddPlateSumBreach(in.view, sum, row.margin, breaches); });
}

// A cruciform's shear areas: the plates lying across a shear carry none of it (its checks take
// the H's web along z and its flanges along y).
struct CrossPlates {
    std::size_t width;
    std::size_t thickness;
    double count;
};

struct CrossShear {
    std::size_t value;
    std::array<CrossPlates, 2> across;
    const char* formula;
    const char* plates;
};

constexpr CrossShear kCrossShears[] = {
    {kAvz, {{{kP33, kP37, 2.0}, {kP34, kP38, 2.0}}}, "A − 2·33·37 − 2·34·38", "the H's flanges and the stems"},
    {kAvy, {{{kP32, kP36, 1.0}, {kP35, kP39, 2.0}}}, "A − 32·36 − 2·35·39", "the H's web and the tees' flanges"},
};

bool AddCrossShearBreach(const SectionView& view, const CrossShear& shear, double room, std::vector<Breach>* breaches)
{
    const auto& v = view.values;
    if (!Usable(v[shear.value]) || !Usable(v[kArea])) return false;
    std::vector<std::size_t> named{kArea};
    double most = v[kArea];
    for (const CrossPlates& plates : shear.across) {
        if (!Usable(v[plates.width]) || !Usable(v[plates.thickness])) return false;
        named.push_back(plates.width);
        named.push_back(plates.thickness);
        most -= plates.count * v[plates.width] * v[plates.thickness];
    }
    // Plates beyond the area are the other relations' to refuse (a shear area at most the area).
    if (!std::isfinite(most) || !(most > 0.0) || v[shear.value] <= most * room) return false;
    if (breaches)
        breaches->push_back({Format("%s cannot belong with %s: no steel cruciform (an H and two tees) has %s above %s = "
                                    "%g m², %s carrying none of it",
                                    ValueText(view, shear.value).c_str(), ValuesText(view, named).c_str(),
                                    view.names[shear.value], shear.formula, most, shear.plates),
                             "the file takes m²; "});
    return true;
}

bool CheckCruciformShear(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    return AnyBreaks(kCrossShears, breaches, [&](const CrossShear& shear) {
        return AddCrossShearBreach(in.view, shear, 1.0 + row.margin, breaches);
    });
}

constexpr RelationRow kBoxRelations[] = {
    {"hw, b8 of a box ≥ its clear spans", Bit(Family::Box), kNotTimber, kRounding,
     "hw ≥ h − tf − tf2 − 2·r, b8 ≥ b − tw − t12 − 2·r; r left out, a cold-formed corner's 2.6·t inside",
     "cold-formed SHS 30 × 30 × 3, r its inner radius, hw its flat: at the bound", OwnCheck{CheckClearPlates}},
    {"hw ≤ h − (tf + tf2)/2, b8 ≤ b − (tw + t12)/2 of a box", Bit(Family::Box), kNotTimber, kPrinted,
     "a box's web stands between its flanges, its flange between its webs, measured at most to their centre lines",
     "welded box girder 2000 × 1000, flanges 40, webs 20, hw and b8 between the plates' centre lines: at the bound",
     OwnCheck{CheckPlatesWithinSpans}},
    {"b − tw − t12 ≤ b6 + 2·b8 ≤ b", Bit(Family::OverhangingBox), kNotTimber, kRounding,
     "the flange's part between the webs and its two overhangs, to the webs' middles or clear of them",
     "flanges 250, webs 9 mm: 0.232 (clear) to 0.25 m", OwnCheck{CheckOverhangs}},
    {"32 + 2·37 and 2·34 + 36 + 2·39 each an extent", Bit(Family::Cruciform), kNotTimber, kRounding,
     "the H's depth along its web, the tees' span across it", "an H and two tees of HE 300 A: 3.5 %",
     OwnCheck{CheckCruciformSums}},
    {"Avz ≤ A − 2·33·37 − 2·34·38, Avy ≤ A − 32·36 − 2·35·39", Bit(Family::Cruciform), kNotTimber, kRounding,
     "the plates lying across a shear carry none of it",
     "welded 650 × 650: Avz 0.013816, Avy 0.010036 m², the bounds themselves", OwnCheck{CheckCruciformShear}},
};


}  // namespace

std::span<const RelationRow> BoxRows() { return kBoxRelations; }

}  // namespace codecheck::relation_rows
