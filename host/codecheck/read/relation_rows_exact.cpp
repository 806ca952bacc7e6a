// Relations every cross-section keeps, whatever its family: its area within the rectangle of its
// extreme fibres, a second moment within its area times its fibre distances, a plastic modulus
// between the elastic one and half its area times its extent, a torsion constant within the
// polar moment, a shear area within the area, a depth within its extent, no extent beyond 10 m,
// no second moment or fibre distance of a steel section with extents written 0. A value in mm⁴ or
// cm² where the file takes m⁴ or m², a fibre distance ÷ 100, an axis pair swapped (ey ↔ ez, Iy ↔
// Iz, depth ↔ width) breaks one by orders of magnitude or by more than its room.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/read/unit_guess.h"
#include "platform/text/text.h"

namespace codecheck::relation_rows {
namespace {

using platform::text::Format;

// A factor of a bound: a quantity, or the sum of two, to a power.
struct Term {
    std::size_t first = kNone;
    std::size_t second = kNone;
    int power = 1;
};

// value ≤ scale · (the product of the terms), for every cross-section.
struct SectionBound {
    SectionQuantity value;
    const char* what;
    double scale;
    std::array<Term, 3> terms;
};

constexpr Term kWidth{kY1, kY2, 1};
constexpr Term kDepth{kZ1, kZ2, 1};
constexpr Term kArea1{kArea, kNone, 1};

// By the rows' items, in the rows' order: an area refused is named before the values it bounds.
constexpr SectionBound kBounds[] = {
    {kArea, "an area", 1.0, {kWidth, kDepth}},
    {kIy, "a second moment about y", 1.0, {kArea1, Term{kZ1}, Term{kZ2}}},
    {kIz, "a second moment about z", 1.0, {kArea1, Term{kY1}, Term{kY2}}},
    {kWply, "a plastic modulus about y", 0.5, {kArea1, kDepth}},
    {kWplz, "a plastic modulus about z", 0.5, {kArea1, kWidth}},
    {kIt, "a torsion constant", 1.0, {Term{kIy, kIz, 1}}},
    {kAvy, "a shear area", 1.0, {kArea1}},
    {kAvz, "a shear area", 1.0, {kArea1}},
    {kHw, "a web depth", 1.0, {Term{kH}}},
    {kH4, "a web depth", 1.0, {Term{kH}}},
    {kH, "a depth", 1.0, {kDepth}},
    {kB, "a width", 1.0, {kWidth}},
    {kB2, "a width", 1.0, {kWidth}},
};

bool TermGiven(const SectionView& view, const Term& term)
{
    return Usable(view.values[term.first]) && (term.second == kNone || Usable(view.values[term.second]));
}

std::size_t TermCount(const SectionBound& bound)
{
    std::size_t count = 0;
    while (count < bound.terms.size() && bound.terms[count].first != kNone) ++count;
    return count;
}

std::optional<double> BoundOf(const SectionView& view, const SectionBound& bound)
{
    double product = bound.scale;
    for (std::size_t i = 0; i < TermCount(bound); ++i) {
        const Term& term = bound.terms[i];
        if (!TermGiven(view, term)) return std::nullopt;
        const double base = view.values[term.first] + (term.second == kNone ? 0.0 : view.values[term.second]);
        for (int power = 0; power < term.power; ++power) product *= base;
    }
    if (!std::isfinite(product)) return std::nullopt;
    return product;
}

// "A·ez1·ez2", "(ey1 + ey2)·(ez1 + ez2)", "Iy + Iz", "A·(ez1 + ez2)/2", "ez1 + ez2".
std::string Formula(const SectionView& view, const SectionBound& bound)
{
    std::string formula;
    for (std::size_t i = 0; i < TermCount(bound); ++i) {
        const Term& term = bound.terms[i];
        if (i > 0) formula += "·";
        if (term.second == kNone) {
            formula += view.names[term.first];
        } else {
            const bool alone = TermCount(bound) == 1 && term.power == 1;
            const std::string sum = std::string(view.names[term.first]) + " + " + view.names[term.second];
            formula += alone ? sum : "(" + sum + ")";
        }
        if (term.power > 1) formula += PowerSign(term.power);
    }
    if (bound.scale == 0.5) formula += "/2";
    return formula;
}

std::vector<std::size_t> ValuesRead(const SectionBound& bound)
{
    std::vector<std::size_t> read;
    for (std::size_t i = 0; i < TermCount(bound); ++i)
        for (std::size_t quantity : {bound.terms[i].first, bound.terms[i].second})
            if (quantity != kNone) read.push_back(quantity);
    return read;
}

// "written in mm⁴? 7.21e+07 mm⁴ is 7.21e-05 m⁴; " for a value far beyond its bound that a smaller
// unit brings within it; else the unit the file takes.
std::string SlipGuess(double value, double bound, double room, std::size_t quantity)
{
    if (value <= bound * kSlipExcess) return "the file takes " + Unit("m", quantity) + "; ";
    return UnitGuess(value, PowerOfMetre(quantity), 0.0, bound * room, 1);
}

bool CheckBound(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    const SectionBound& bound = kBounds[row.item];
    const double value = view.values[bound.value];
    const std::optional<double> most = BoundOf(view, bound);
    const double room = 1.0 + row.margin;
    if (!Usable(value) || !most || value <= *most * room) return false;
    if (breaches)
        breaches->push_back({Format("%s cannot belong with %s: no cross-section has %s above %s = %g %s",
                                    ValueText(view, bound.value).c_str(), ValuesText(view, ValuesRead(bound)).c_str(),
                                    bound.what, Formula(view, bound).c_str(), *most, Unit("m", bound.value).c_str()),
                             SlipGuess(value, *most, room, bound.value)});
    return true;
}

// Wpl ≥ Wel: the plastic moment is never below the elastic one, Wpl ≥ I / (the farther fibre).
struct ElasticBound {
    std::size_t plastic;
    std::size_t second;
    std::size_t fibre1;
    std::size_t fibre2;
    const char* about;
};

constexpr ElasticBound kElastic[] = {{kWply, kIy, kZ1, kZ2, "y"}, {kWplz, kIz, kY1, kY2, "z"}};

bool CheckElastic(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    const ElasticBound& e = kElastic[row.item];
    const auto& v = view.values;
    for (std::size_t q : {e.plastic, e.second, e.fibre1, e.fibre2})
        if (!Usable(v[q])) return false;
    const double far = std::max(v[e.fibre1], v[e.fibre2]);
    const double least = v[e.second] / far;
    if (!std::isfinite(least) || v[e.plastic] * (1.0 + row.margin) >= least) return false;
    if (breaches)
        breaches->push_back(
            {Format("%s cannot belong with %s: no cross-section has a plastic modulus about %s below its elastic "
                    "modulus %s/%s = %g m³",
                    ValueText(view, e.plastic).c_str(), ValuesText(view, {e.second, e.fibre1, e.fibre2}).c_str(),
                    e.about, view.names[e.second], view.names[v[e.fibre1] >= v[e.fibre2] ? e.fibre1 : e.fibre2],
                    least),
             "the file takes m³; "});
    return true;
}

// No section a module checks reaches 10 m across either axis, as no depth or width does (the
// table's rows of h and b): a sum of two fibre distances beyond it is a slip, though each alone
// lies within its own bound.
constexpr std::tuple<std::size_t, std::size_t, std::size_t> kExtentsAcross[] = {{kZ1, kZ2, kH}, {kY1, kY2, kB}};

bool CheckExtent(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const auto& [first, second, across] = kExtentsAcross[row.item];
    const auto& v = in.view.values;
    const RealSpan span = RealSpanOf(across, in.material);
    if (!Usable(v[first]) || !Usable(v[second]) || span.largest <= 0.0) return false;
    const double extent = v[first] + v[second];
    if (!std::isfinite(extent) || extent <= span.largest) return false;
    if (breaches)
        breaches->push_back({Format("%s is above the extent of any %s section (%g m at most)",
                                    SumText(in.view, first, second, extent).c_str(), host::MaterialWord(in.material),
                                    span.largest),
                             UnitGuess(extent, 1, span.smallest, span.largest)});
    return true;
}

// "I or H", "tee", "channel or angle": a shape of plates; null for another.
const char* PlatesWord(const SectionView& view)
{
    if (view.Is(kIFamilies)) return "I or H";
    if (view.Is(Bit(Family::Tee))) return "tee";
    return view.Is(FamiliesOf(Family::Channel, Family::Angle, Family::ChannelPair)) ? "channel or angle" : nullptr;
}

struct NeverZero {
    std::size_t quantity;
    const char* what;
};

constexpr NeverZero kNeverZero[] = {
    {kIy, "a second moment about y"},   {kIz, "a second moment about z"},   {kZ1, "a fibre distance along z"},
    {kZ2, "a fibre distance along z"}, {kY1, "a fibre distance along y"}, {kY2, "a fibre distance along y"},
};

// A steel section with an extent along both axes (by its shape, or by the h and b the file gives)
// has its second moments and fibre distances above 0. Written 0, though its field's row reads 0 as
// left out, a check that falls back to another value (a shear stress from the host's shear area
// in place of I·t/S) would check the member at a ratio no real section gives.
bool CheckZero(const RelationInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    const char* plates = PlatesWord(view);
    if (!plates && !(Usable(view.values[kH]) && Usable(view.values[kB]))) return false;
    bool broken = false;
    for (const NeverZero& value : kNeverZero) {
        if (!view.written[value.quantity] || view.values[value.quantity] != 0.0) continue;
        broken = true;
        if (!breaches) break;
        const std::string said = ValueText(view, value.quantity);
        breaches->push_back(
            {plates ? Format("%s: every steel %s has %s above 0", said.c_str(), plates, value.what)
                    : Format("%s cannot belong with %s: every steel section of a depth and a width has %s above 0",
                             said.c_str(), ValuesText(view, {kH, kB}).c_str(), value.what),
             ""});
    }
    return broken;
}

constexpr RelationRow kExactRelations[] = {
    {"Iy, Iz, ez1, ez2, ey1, ey2 above 0", kAllFamilies, kOfSteel, 0.0,
     "a steel section with an extent along both axes (an I, a tee, a channel, an angle, or any whose file gives "
     "h and b) has them", "–", CheckZero},
    {"A ≤ (ey1 + ey2)·(ez1 + ez2)", kAllFamilies, kOfAny, kRounding,
     "the section lies within the rectangle of its extreme fibres", "a flat or a timber rectangle fills it",
     CheckBound, 0},
    {"Iy ≤ A·ez1·ez2", kAllFamilies, kOfAny, kRounding,
     "(z + ez1)(ez2 − z) ≥ 0 between the extreme fibres and ∫ z dA = 0, so ∫ z² dA ≤ A·ez1·ez2; two flanges "
     "without a web reach it",
     "welded girder 4500 deep, flanges 1200 × 120, web 30: Iy 1.575 against 2.105 m⁴", CheckBound, 1},
    {"Iz ≤ A·ey1·ey2", kAllFamilies, kOfAny, kRounding, "as Iy, across z",
     "welded box 2000 × 2000 × 100: Iz 0.4585 against 0.76 m⁴", CheckBound, 2},
    {"Wply ≤ A·(ez1 + ez2)/2", kAllFamilies, kOfAny, kRounding,
     "the plastic neutral axis halves the area, the halves' centroids at most ez1 + ez2 apart",
     "welded girder 4500 deep, flanges 1200 × 120, web 30: Wply 0.767 against 0.936 m³", CheckBound, 3},
    {"Wplz ≤ A·(ey1 + ey2)/2", kAllFamilies, kOfAny, kRounding, "as Wply, across z",
     "welded box 2000 × 2000 × 100: Wplz 0.542 against 0.76 m³", CheckBound, 4},
    {"It ≤ Iy + Iz", kAllFamilies, kOfAny, kRounding,
     "Saint-Venant: It = Ip − ∫ |∇ω|² dA is never above the polar moment",
     "a round bar or a tube reaches it (CHS 168.3 × 6.3: 0.05 % over, rounded)", CheckBound, 5},
    {"Avy ≤ A", kAllFamilies, kOfAny, kRounding, "a shear area is a part of the area", "a flat's own area",
     CheckBound, 6},
    {"Avz ≤ A", kAllFamilies, kOfAny, kRounding, "a shear area is a part of the area", "a flat's own area",
     CheckBound, 7},
    {"hw ≤ h", kAllFamilies, kOfAny, kRounding, "a web lies within the depth", "a web over the whole depth",
     CheckBound, 8},
    {"h4 ≤ h", kAllFamilies, kOfAny, kRounding, "a web lies within the depth", "a web over the whole depth",
     CheckBound, 9},
    {"h ≤ ez1 + ez2", kFlanged, kOfAny, kRounding, "an I's or a tee's depth lies across y; swapped with the width, "
     "it breaks it", "every I reaches it (UC 254 × 254 × 73: 0.04 % over, rounded)", CheckBound, 10},
    {"b ≤ ey1 + ey2", kFlanged, kOfAny, kRounding, "as h, across z", "every I: b = ey1 + ey2", CheckBound, 11},
    {"b2 ≤ ey1 + ey2", kFlanged, kOfAny, kRounding, "as h, across z", "a welded I's wider flange", CheckBound, 12},
    {"ez1 + ez2 ≤ 10 m", kAllFamilies, kOfAny, 0.0,
     "no section reaches 10 m across either axis, as no depth does (the rows of h and b)",
     "welded girder 4.5 m deep", CheckExtent, 0},
    {"ey1 + ey2 ≤ 10 m", kAllFamilies, kOfAny, 0.0, "as ez1 + ez2, across z", "welded box column 2 m wide",
     CheckExtent, 1},
};

// Read after the described section's rows, which name the value slipped of a section of plates.
constexpr RelationRow kElasticRows[] = {
    {"Wply ≥ Iy/max(ez1, ez2)", kAllFamilies, kOfAny, kRounding,
     "the plastic moment is never below the elastic one: no shape factor is below 1",
     "welded girder 4500 deep, flanges 1200 × 120, web 30: Wply 0.767 against 0.700 m³", CheckElastic, 0},
    {"Wplz ≥ Iz/max(ey1, ey2)", kAllFamilies, kOfAny, kRounding, "as Wply, about z",
     "welded box 2000 × 2000 × 100: Wplz 0.542 against 0.459 m³", CheckElastic, 1},
};

}  // namespace

std::span<const RelationRow> ExactRows() { return kExactRelations; }

std::span<const RelationRow> ElasticRows() { return kElasticRows; }

}  // namespace codecheck::relation_rows
