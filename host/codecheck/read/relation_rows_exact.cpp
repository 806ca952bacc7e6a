// Relations every cross-section keeps, whatever its family: its area within the rectangle of its
// extreme fibres, a second moment within its area times its fibre distances, a plastic modulus
// between the elastic one and half its area times its extent, a torsion constant within the
// polar moment, a shear area within the area, a depth within its extent, no extent beyond 10 m,
// no second moment or fibre distance of a steel section with extents written 0. A value in mm⁴ or
// cm² where the file takes m⁴ or m², a fibre distance ÷ 100, an axis pair swapped (ey ↔ ez, Iy ↔
// Iz, depth ↔ width) breaks one by orders of magnitude or by more than its room.
#include <algorithm>
#include <cmath>
#include <optional>

#include "host/codecheck/read/digits_apart.h"
#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/read/unit_guess.h"
#include "platform/text/text.h"

namespace codecheck::relation_rows {
namespace {

using platform::text::Format;

// The quantity a term reads: its first, or orElse where the file does not give the first.
std::size_t ReadOf(const SectionView& view, const Term& term)
{
    return term.orElse != kNone && !Usable(view.values[term.first]) ? term.orElse : term.first;
}

bool TermGiven(const SectionView& view, const Term& term)
{
    return Usable(view.values[ReadOf(view, term)]) && (term.second == kNone || Usable(view.values[term.second]));
}

std::size_t TermCount(const Product& product)
{
    std::size_t count = 0;
    while (count < product.terms.size() && product.terms[count].first != kNone) ++count;
    return count;
}

// A scale in a formula: "/2" after it of one that divides, "3·" before it of another, none of 1.
std::string ScaleText(double scale, bool after)
{
    if (scale == 1.0) return {};
    const double divisor = 1.0 / scale;
    if (divisor == std::floor(divisor)) return after ? Format("/%g", divisor) : std::string();
    return after ? std::string() : Format("%g·", scale);
}

// "written in mm⁴? 7.21e+07 mm⁴ is 7.21e-05 m⁴; " for a value far beyond its bound that a smaller
// unit brings within it; else the unit the file takes.
std::string SlipGuess(double value, double bound, double room, std::size_t quantity)
{
    if (value <= bound * kSlipExcess) return "the file takes " + Unit("m", quantity) + "; ";
    return UnitGuess(value, PowerOfMetre(quantity), 0.0, bound * room, 1);
}

}  // namespace

std::optional<double> ProductValue(const SectionView& view, const Product& product)
{
    double value = product.scale;
    for (std::size_t i = 0; i < TermCount(product); ++i) {
        const Term& term = product.terms[i];
        if (!TermGiven(view, term)) return std::nullopt;
        const double base = view.values[ReadOf(view, term)] + (term.second == kNone ? 0.0 : view.values[term.second]);
        for (int power = 0; power < term.power; ++power) value *= base;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ProductFormula(const SectionView& view, const Product& product)
{
    std::string formula = ScaleText(product.scale, false);
    for (std::size_t i = 0; i < TermCount(product); ++i) {
        const Term& term = product.terms[i];
        if (i > 0) formula += "·";
        if (term.second == kNone) {
            formula += view.names[ReadOf(view, term)];
        } else {
            const bool alone = TermCount(product) == 1 && term.power == 1;
            const std::string sum = std::string(view.names[term.first]) + " + " + view.names[term.second];
            formula += alone ? sum : "(" + sum + ")";
        }
        if (term.power > 1) formula += PowerSign(term.power);
    }
    return formula + ScaleText(product.scale, true);
}

std::vector<std::size_t> ProductValues(const SectionView& view, const Product& product)
{
    std::vector<std::size_t> read;
    for (std::size_t i = 0; i < TermCount(product); ++i)
        for (std::size_t quantity : {ReadOf(view, product.terms[i]), product.terms[i].second})
            if (quantity != kNone && std::find(read.begin(), read.end(), quantity) == read.end())
                read.push_back(quantity);
    return read;
}

bool Breaks(const ProductBound& kind, const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    const double value = view.values[kind.value];
    const std::optional<double> most = ProductValue(view, kind.bound);
    const double room = 1.0 + row.margin;
    if (!Usable(value) || !most || value <= *most * room) return false;
    if (breaches)
        breaches->push_back({Format("%s cannot belong with %s: no cross-section has %s above %s = %g %s",
                                    ValueText(view, kind.value).c_str(),
                                    ValuesText(view, ProductValues(view, kind.bound)).c_str(), kind.what,
                                    ProductFormula(view, kind.bound).c_str(), *most, Unit("m", kind.value).c_str()),
                             SlipGuess(value, *most, room, kind.value)});
    return true;
}

// Wpl ≥ Wel: the plastic moment is never below the elastic one, Wpl ≥ I / (the farther fibre).
bool Breaks(const ElasticBound& e, const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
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
bool Breaks(const ExtentAcross& kind, const RelationInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    const auto& v = in.view.values;
    const RealSpan span = RealSpanOf(kind.across, in.material);
    if (!Usable(v[kind.first]) || !Usable(v[kind.second]) || span.largest <= 0.0) return false;
    const double extent = v[kind.first] + v[kind.second];
    if (!std::isfinite(extent) || extent <= span.largest) return false;
    const int digits = DigitsApart(extent, span.largest);
    if (breaches)
        breaches->push_back({Format("%s is above the extent of any %s section (%s m at most)",
                                    SumText(in.view, kind.first, kind.second, extent, digits).c_str(),
                                    host::MaterialWord(in.material), WithDigits(span.largest, digits).c_str()),
                             UnitGuess(extent, 1, span.smallest, span.largest)});
    return true;
}

namespace {

constexpr Term kWidth{kY1, kY2, 1};
constexpr Term kDepth{kZ1, kZ2, 1};
constexpr Term kArea1{kArea, kNone, 1};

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
     "h and b) has them", "–", OwnCheck{CheckZero}},
    // An area refused is named before the values it bounds.
    {"A ≤ (ey1 + ey2)·(ez1 + ez2)", kAllFamilies, kOfAny, kRounding,
     "the section lies within the rectangle of its extreme fibres", "a flat or a timber rectangle fills it",
     ProductBound{kArea, "an area", {1.0, {kWidth, kDepth}}}},
    {"Iy ≤ A·ez1·ez2", kAllFamilies, kOfAny, kRounding,
     "(z + ez1)(ez2 − z) ≥ 0 between the extreme fibres and ∫ z dA = 0, so ∫ z² dA ≤ A·ez1·ez2; two flanges "
     "without a web reach it",
     "welded girder 4500 deep, flanges 1200 × 120, web 30: Iy 1.575 against 2.105 m⁴",
     ProductBound{kIy, "a second moment about y", {1.0, {kArea1, Term{kZ1}, Term{kZ2}}}}},
    {"Iz ≤ A·ey1·ey2", kAllFamilies, kOfAny, kRounding, "as Iy, across z",
     "welded box 2000 × 2000 × 100: Iz 0.4585 against 0.76 m⁴",
     ProductBound{kIz, "a second moment about z", {1.0, {kArea1, Term{kY1}, Term{kY2}}}}},
    {"Wply ≤ A·(ez1 + ez2)/2", kAllFamilies, kOfAny, kRounding,
     "the plastic neutral axis halves the area, the halves' centroids at most ez1 + ez2 apart",
     "welded girder 4500 deep, flanges 1200 × 120, web 30: Wply 0.767 against 0.936 m³",
     ProductBound{kWply, "a plastic modulus about y", {0.5, {kArea1, kDepth}}}},
    {"Wplz ≤ A·(ey1 + ey2)/2", kAllFamilies, kOfAny, kRounding, "as Wply, across z",
     "welded box 2000 × 2000 × 100: Wplz 0.542 against 0.76 m³",
     ProductBound{kWplz, "a plastic modulus about z", {0.5, {kArea1, kWidth}}}},
    {"It ≤ Iy + Iz", kAllFamilies, kOfAny, kRounding,
     "Saint-Venant: It = Ip − ∫ |∇ω|² dA is never above the polar moment",
     "a round bar or a tube reaches it (CHS 168.3 × 6.3: 0.05 % over, rounded)",
     ProductBound{kIt, "a torsion constant", {1.0, {Term{kIy, kIz, 1}}}}},
    {"Avy ≤ A", kAllFamilies, kOfAny, kRounding, "a shear area is a part of the area", "a flat's own area",
     ProductBound{kAvy, "a shear area", {1.0, {kArea1}}}},
    {"Avz ≤ A", kAllFamilies, kOfAny, kRounding, "a shear area is a part of the area", "a flat's own area",
     ProductBound{kAvz, "a shear area", {1.0, {kArea1}}}},
    {"hw ≤ h", kAllFamilies, kOfAny, kRounding, "a web lies within the depth", "a web over the whole depth",
     ProductBound{kHw, "a web depth", {1.0, {Term{kH}}}}},
    {"h4 ≤ h", kAllFamilies, kOfAny, kRounding, "a web lies within the depth", "a web over the whole depth",
     ProductBound{kH4, "a web depth", {1.0, {Term{kH}}}}},
    {"h ≤ ez1 + ez2", kFlanged, kOfAny, kRounding, "an I's or a tee's depth lies across y; swapped with the width, "
     "it breaks it", "every I reaches it (UC 254 × 254 × 73: 0.04 % over, rounded)",
     ProductBound{kH, "a depth", {1.0, {kDepth}}}},
    {"b ≤ ey1 + ey2", kFlanged, kOfAny, kRounding, "as h, across z", "every I: b = ey1 + ey2",
     ProductBound{kB, "a width", {1.0, {kWidth}}}},
    {"b2 ≤ ey1 + ey2", kFlanged, kOfAny, kRounding, "as h, across z", "a welded I's wider flange",
     ProductBound{kB2, "a width", {1.0, {kWidth}}}},
    {"ez1 + ez2 ≤ 10 m", kAllFamilies, kOfAny, 0.0,
     "no section reaches 10 m across either axis, as no depth does (the rows of h and b)",
     "welded girder 4.5 m deep", ExtentAcross{kZ1, kZ2, kH}},
    {"ey1 + ey2 ≤ 10 m", kAllFamilies, kOfAny, 0.0, "as ez1 + ez2, across z", "welded box column 2 m wide",
     ExtentAcross{kY1, kY2, kB}},
};

// Read after the described section's rows, which name the value slipped of a section of plates.
constexpr RelationRow kElasticRows[] = {
    {"Wply ≥ Iy/max(ez1, ez2)", kAllFamilies, kOfAny, kRounding,
     "the plastic moment is never below the elastic one: no shape factor is below 1",
     "welded girder 4500 deep, flanges 1200 × 120, web 30: Wply 0.767 against 0.700 m³",
     ElasticBound{kWply, kIy, kZ1, kZ2, "y"}},
    {"Wplz ≥ Iz/max(ey1, ey2)", kAllFamilies, kOfAny, kRounding, "as Wply, about z",
     "welded box 2000 × 2000 × 100: Wplz 0.542 against 0.459 m³", ElasticBound{kWplz, kIz, kY1, kY2, "z"}},
};

}  // namespace

std::span<const RelationRow> ExactRows() { return kExactRelations; }

std::span<const RelationRow> ElasticRows() { return kElasticRows; }

}  // namespace codecheck::relation_rows
