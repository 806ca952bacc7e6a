// The parts of a section the checks read beside its whole: an I's or a tee's web depth and flange
// parts and shear areas, a box's clear plates, a box's overhanging flange parts, a cruciform's
// plates across its extents and its shear areas. A part written in mm or cm, a hundred or a
// thousand times too small, lies far from what its section makes of it.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "host/codecheck/read/relation_table.h"
#include "platform/text/text.h"

namespace codecheck::relation_rows {
namespace {

using platform::text::Format;

constexpr double kRounding = kRoundingRoom - 1.0;
constexpr FamilySet kFlanged = kIFamilies | Bit(Family::Tee);
constexpr FamilySet kWebbed = kFlanged | Bit(Family::AnglePairAsTee);

// Whether any of the items breaks its bound, each said where breaches is given; the first enough
// where it is not.
template <typename Items, typename Breaks>
bool AnyBreaks(const Items& items, std::vector<Breach>* breaches, Breaks breaks)
{
    bool broken = false;
    for (const auto& item : items) {
        broken |= breaks(item);
        if (broken && !breaches) return true;
    }
    return broken;
}

// The largest root radius of a family where the file leaves r out: a rolled I's or tee's up to 3
// times its thinner plate and 35 mm, a welded I's weld up to a fillet of its thinner plate, an
// angle's root up to twice its leg.
double LargestRoot(const SectionView& view)
{
    const auto& v = view.values;
    const double thinner = std::min(ValueOr(view, kTw, 0.0), v[kTf]);
    if (view.Is(Bit(Family::WeldedI))) return std::min(thinner, ValueOr(view, kTf2, v[kTf]));
    if (view.Is(Bit(Family::AnglePairAsTee))) return std::min(2.0 * std::max(ValueOr(view, kTw, 0.0), v[kTf]), 0.03);
    return std::min(3.0 * thinner, 0.035);
}

// The web's straight part, h less the flanges and a root radius at each, and how it was taken.
struct StraightWeb {
    double depth = 0.0;
    bool twoFlanges = false;   // of an I
    bool secondPlate = false;  // tf2 given (a tee's with a plate b2 × tf2 at its stem's tip)
    double root = 0.0;         // r, or where left out the largest of the family
};

std::optional<StraightWeb> StraightWebOf(const SectionView& view)
{
    const auto& v = view.values;
    if (!Usable(v[kH]) || !Usable(v[kTf])) return std::nullopt;
    StraightWeb web;
    web.twoFlanges = view.Is(kIFamilies);
    web.secondPlate = Usable(v[kTf2]) && (web.twoFlanges || Usable(v[kB2]));
    web.root = Usable(v[kR]) ? v[kR] : LargestRoot(view);
    const double roots = web.twoFlanges ? 2.0 : 1.0;
    web.depth = v[kH] - v[kTf] - (web.secondPlate ? v[kTf2] : web.twoFlanges ? v[kTf] : 0.0) - roots * web.root;
    // Flanges deeper than the section are the plate bounds' to refuse.
    if (!std::isfinite(web.depth) || !(web.depth > 0.0)) return std::nullopt;
    return web;
}

// "h − tf − tf2 − 2·r", the values it names and the words of its roots.
struct WebWords {
    std::string formula;
    std::vector<std::size_t> named;
    std::string roots;  // " and root radii", " and its roots (r left out: ... up to 0.01 m)"
};

WebWords WordsOf(const SectionView& view, const StraightWeb& web)
{
    const char* const* n = view.names;
    WebWords words{std::string(n[kH]) + " − " + n[kTf], {kH, kTf}, ""};
    if (web.secondPlate) {
        words.formula += std::string(" − ") + n[kTf2];
        words.named.push_back(kTf2);
    } else if (web.twoFlanges) {
        words.formula = std::string(n[kH]) + " − 2·" + n[kTf];
    }
    const char* times = web.twoFlanges ? " − 2·" : " − ";
    if (Usable(view.values[kR])) {
        words.formula += times + std::string(n[kR]);
        words.named.push_back(kR);
        words.roots = " and root radii";
    } else if (web.root > 0.0) {
        words.formula += Format("%s%g", times, web.root);
        words.named.push_back(kTw);
        words.roots = Format(" and its roots (%s left out: a root radius or weld up to %g m)", n[kR], web.root);
    }
    return words;
}

// A web depth slipped by a power of ten, and the unit that slip reads it in.
struct Slip {
    double factor;
    const char* story;
};

constexpr Slip kSlips[] = {
    {10.0, "a depth in cm divided by 1000 as if in mm"},
    {100.0, "a depth in m divided again as if in cm"},
    {1000.0, "a depth in m divided again as if in mm"},
};

std::string WebSlipGuess(const SectionView& view, double value, double lowest, double room)
{
    const double highest = view.values[kH] * room;
    for (const Slip& slip : kSlips) {
        const double read = value * slip.factor;
        if (read * room >= lowest && read <= highest)
            return Format("× %g it is %g m, between that and %s: %s? the file takes m; ", slip.factor, read,
                          view.names[kH], slip.story);
    }
    return "the file takes m; ";
}

const char* WebbedWord(const SectionView& view)
{
    if (view.Is(kIFamilies)) return "I";
    return view.Is(Bit(Family::Tee)) ? "tee" : "pair of angles laid as a tee";
}

// hw, h4 ≥ the web's straight part: a welded girder's web plate is h − tf − tf2 itself, a rolled
// I's d is h − 2tf − 2r itself, a pair's legs below its flange h − tf.
bool CheckWebDepth(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    const std::optional<StraightWeb> web = StraightWebOf(view);
    if (!web) return false;
    const double room = 1.0 + row.margin;
    bool broken = false;
    for (std::size_t depth : {kHw, kH4}) {
        const double value = view.values[depth];
        if (*view.names[depth] == '\0' || !Usable(value) || value * room >= web->depth) continue;
        broken = true;
        if (!breaches) break;
        const WebWords words = WordsOf(view, *web);
        breaches->push_back({Format("%s cannot belong with %s: no steel %s has a web depth below its straight part "
                                    "between the flanges%s, %s = %g m",
                                    ValueText(view, depth).c_str(), ValuesText(view, words.named).c_str(),
                                    WebbedWord(view), words.roots.c_str(), words.formula.c_str(), web->depth),
                             WebSlipGuess(view, value, web->depth, room)});
    }
    return broken;
}

// A part of a flange the shear checks take the first moment of, |c − b8/2|·tf·b8 about the web:
// between a quarter and a half of its flange.
struct FlangePart {
    std::size_t part;
    std::size_t flange;
};

const char* PartWord(const SectionView& view)
{
    if (view.Is(kIFamilies)) return "steel I has the part of a flange on one side of its web";
    if (view.Is(Bit(Family::Tee))) return "steel tee has the part of its flange on one side of its stem";
    return "pair of angles laid as a tee has a leg along its width";
}

bool AddPartBreach(const SectionView& view, FlangePart fp, double room, std::vector<Breach>* breaches)
{
    const auto& v = view.values;
    const double value = v[fp.part];
    if (*view.names[fp.part] == '\0' || !Usable(value) || !Usable(v[fp.flange])) return false;
    const double least = 0.25 * v[fp.flange];
    const double most = 0.5 * v[fp.flange];
    if (value * room >= least && value <= most * room) return false;
    const char* flange = view.names[fp.flange];
    if (breaches)
        breaches->push_back({Format("%s cannot belong with %s: no %s below %s/4 = %g m or above %s/2 = %g m",
                                    ValueText(view, fp.part).c_str(), ValueText(view, fp.flange).c_str(),
                                    PartWord(view), flange, least, flange, most)});
    return true;
}

bool CheckFlangeParts(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const double room = 1.0 + row.margin;
    bool broken = AddPartBreach(in.view, {kB8, kB}, room, breaches);
    if (broken && !breaches) return true;
    // An I's second flange is b2 where given, else the first's.
    if (in.view.Is(kIFamilies))
        broken |= AddPartBreach(in.view, {kB9, Usable(in.view.values[kB2]) ? kB2 : kB}, room, breaches);
    return broken;
}

// The shear areas of an I or a tee: Avz (of Vz, along the web) at most the largest of h·tw, the
// rolled form A − Σ b·tf + (tw + 2r)·Σ tf/2 and η·hw·tw with η up to 1.2; Avy (of Vy, along the
// flanges) at most A − hw·tw.
struct ShearBounds {
    double depthWeb, rolled, welded, alongWeb, alongFlanges;
};

std::optional<ShearBounds> ShearBoundsOf(const SectionView& view)
{
    const auto& v = view.values;
    for (std::size_t needed : {kArea, kH, kB, kTw, kTf})
        if (!Usable(v[needed])) return std::nullopt;
    double flangeArea = v[kB] * v[kTf];
    double flangeThickness = v[kTf];
    if (view.Is(kIFamilies) || (Usable(v[kB2]) && Usable(v[kTf2]))) {
        flangeArea += ValueOr(view, kB2, v[kB]) * ValueOr(view, kTf2, v[kTf]);
        flangeThickness += ValueOr(view, kTf2, v[kTf]);
    }
    const double hw = v[kH] - flangeThickness;
    if (!(hw > 0.0)) return std::nullopt;
    ShearBounds b{};
    b.depthWeb = v[kH] * v[kTw];
    // r left out: the largest root of the family, as a table computes its rolled form with r.
    const double r = Usable(v[kR]) ? v[kR] : LargestRoot(view);
    b.rolled = v[kArea] - flangeArea + (v[kTw] + 2.0 * r) * flangeThickness / 2.0;
    b.welded = 1.2 * hw * v[kTw];
    b.alongWeb = std::max({b.depthWeb, b.rolled, b.welded});
    b.alongFlanges = v[kArea] - hw * v[kTw];
    if (!std::isfinite(b.alongWeb) || !std::isfinite(b.alongFlanges)) return std::nullopt;
    return b;
}

bool CheckShearAreas(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    const std::optional<ShearBounds> b = ShearBoundsOf(view);
    if (!b) return false;
    const double room = 1.0 + row.margin;
    const bool web = Usable(view.values[kAvz]) && view.values[kAvz] > b->alongWeb * room;
    const bool flanges = Usable(view.values[kAvy]) && view.values[kAvy] > b->alongFlanges * room;
    if (!web && !flanges) return false;
    if (!breaches) return true;
    std::string text;
    if (web)
        text = Format("no I or tee has a shear area along its web (Avz, of Vz) above %g m², the largest of h·tw = %g "
                      "m², A − Σ b·tf + (tw + 2r)·Σ tf/2 = %g m² (the area less the flanges beside the web) and "
                      "1.2·hw·tw = %g m² (hw = h − Σ tf, the web between the flanges)",
                      b->alongWeb, b->depthWeb, b->rolled, b->welded);
    if (flanges)
        text += Format("%s along its flanges (Avy, of Vy) above A − hw·tw = %g m² (the area less the web between the "
                       "flanges)",
                       text.empty() ? "no I or tee has a shear area" : ", nor one", b->alongFlanges);
    std::vector<std::size_t> named{kArea, kH, kB, kTw, kTf};
    for (std::size_t taken : GivenOf(view, {kB2, kTf2, kR})) named.push_back(taken);
    breaches->push_back({Format("%s cannot belong with %s: %s", ValuesText(view, GivenOf(view, {kAvy, kAvz})).c_str(),
                                ValuesText(view, named).c_str(), text.c_str()),
                         "the file takes m²; "});
    return true;
}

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

struct Extent {
    std::size_t first;
    std::size_t second;
    const char* formula;
};

constexpr Extent kExtents[] = {{kY1, kY2, "ey1 + ey2"}, {kZ1, kZ2, "ez1 + ez2"}};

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
    for (const Extent& extent : kExtents) {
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
                                    "extents within %g %%, %s",
                                    ValuesText(view, named).c_str(), sum.what, sum.formula, across, margin * 100.0,
                                    extents.c_str())});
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

constexpr RelationRow kRows[] = {
    {"Avz, Avy of an I or a tee within its web's and its flanges' parts", kFlanged, kOfAny, kRounding,
     "Avz at most the largest of h·tw, the rolled form A − Σ b·tf + (tw + 2r)·Σ tf/2 and 1.2·hw·tw; Avy at most "
     "A − hw·tw",
     "HE 260 A written without r: Avz 1.3 % above", CheckShearAreas},
    {"hw, h4 ≥ the web's straight part", kWebbed, kNotTimber, kRounding,
     "h − tf − tf2 − 2·r of an I, h − tf − r of a tee, r where left out the largest of its family",
     "welded column 500 × 500 × 40, hw between its welds' legs: 2.6 % below", CheckWebDepth},
    {"b/4 ≤ b8 ≤ b/2, b2/4 ≤ b9 ≤ b2/2", kWebbed, kNotTimber, kRounding,
     "the part of a flange on one side of the web: b/2 rolled, the outstand (b − tw)/2 welded, clear of the "
     "root radius above two thirds of b/2",
     "HD 400 × 1299: (b − tw)/2 − r = 149.5 of 227 mm", CheckFlangeParts},
    {"hw, b8 of a box ≥ its clear spans", Bit(Family::Box), kNotTimber, kRounding,
     "hw ≥ h − tf − tf2 − 2·r, b8 ≥ b − tw − t12 − 2·r; r left out, a cold-formed corner's 2.6·t inside",
     "cold-formed SHS 30 × 30 × 3, r its inner radius, hw its flat: at the bound", CheckClearPlates},
    {"b − tw − t12 ≤ b6 + 2·b8 ≤ b", Bit(Family::OverhangingBox), kNotTimber, kRounding,
     "the flange's part between the webs and its two overhangs, to the webs' middles or clear of them",
     "flanges 250, webs 9 mm: 0.232 (clear) to 0.25 m", CheckOverhangs},
    {"32 + 2·37 and 2·34 + 36 + 2·39 each an extent", Bit(Family::Cruciform), kNotTimber, kRounding,
     "the H's depth along its web, the tees' span across it", "an H and two tees of HE 300 A: 3.5 %",
     CheckCruciformSums},
    {"Avz ≤ A − 2·33·37 − 2·34·38, Avy ≤ A − 32·36 − 2·35·39", Bit(Family::Cruciform), kNotTimber, kRounding,
     "the plates lying across a shear carry none of it",
     "welded 650 × 650: Avz 0.013816, Avy 0.010036 m², the bounds themselves", CheckCruciformShear},
};

}  // namespace

std::span<const RelationRow> PartRows() { return kRows; }

}  // namespace codecheck::relation_rows
