#include "host/codecheck/read/section_relations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "host/codecheck/read/box_clear_plates.h"
#include "host/codecheck/read/box_plate_bounds.h"
#include "host/codecheck/read/cruciform_plates.h"
#include "host/codecheck/read/flange_part_bounds.h"
#include "host/codecheck/read/overhanging_box_plates.h"
#include "host/codecheck/read/plate_bounds.h"
#include "host/codecheck/read/rectangle_bounds.h"
#include "host/codecheck/read/section_view.h"
#include "host/codecheck/read/shear_area_bounds.h"
#include "host/codecheck/read/steel_family_bounds.h"
#include "host/codecheck/read/unit_guess.h"
#include "host/codecheck/read/web_depth_bounds.h"
#include "host/codecheck/read/zero_section_values.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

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
    bool flangedOnly = false;  // of an I or a tee alone, whose depth and width lie across its axes
};

constexpr Term kWidth{kY1, kY2, 1};
constexpr Term kDepth{kZ1, kZ2, 1};
constexpr Term kArea1{kArea, kNone, 1};

// In this order, so that an area refused is named before the values bounded by it.
constexpr SectionBound kBounds[] = {
    // Every fibre lies within the rectangle of the extreme fibres.
    {kArea, "an area", 1.0, {kWidth, kDepth}},
    // Between the extreme fibres (−z1 ≤ z ≤ z2 from the centroid) (z + z1)(z2 − z) ≥ 0, so
    // z² ≤ z1·z2 + z·(z2 − z1); over the section ∫ z dA = 0: Iy = ∫ z² dA ≤ A·z1·z2. Two flanges
    // without a web reach it. Swapped axes (ey for ez, Iz for Iy) and one distance ÷ 100 break it.
    {kIy, "a second moment about y", 1.0, {kArea1, Term{kZ1}, Term{kZ2}}},
    {kIz, "a second moment about z", 1.0, {kArea1, Term{kY1}, Term{kY2}}},
    // The plastic neutral axis halves the area: Wpl = A/2 · (d1 + d2), d1 and d2 the distances of
    // the halves' centroids from it on either side, so d1 + d2 ≤ z1 + z2.
    {kWply, "a plastic modulus about y", 0.5, {kArea1, kDepth}},
    {kWplz, "a plastic modulus about z", 0.5, {kArea1, kWidth}},
    // Saint-Venant: It = Ip − ∫ |∇ω|² dA over the warping function ω, so never above the polar
    // moment Iy + Iz (about any pair of axes through the centroid); a circle reaches it.
    {kIt, "a torsion constant", 1.0, {Term{kIy, kIz, 1}}},
    // A shear area is the part of the area that carries the shear.
    {kAvy, "a shear area", 1.0, {kArea1}},
    {kAvz, "a shear area", 1.0, {kArea1}},
    // A web's depth lies within the depth (and above its straight part: web_depth_bounds.h).
    {kHw, "a web depth", 1.0, {Term{kH}}},
    {kH4, "a web depth", 1.0, {Term{kH}}},
    // The depth (the width) of an I or a tee lies within the extent across its axis. Depth and
    // width swapped break it unless the section is as deep as it is wide. Of other shapes the
    // diagonal holds them (plate_bounds.h): a piece's leg may lie along a principal axis.
    {kH, "a depth", 1.0, {kDepth}, true},
    {kB, "a width", 1.0, {kWidth}, true},
    {kB2, "a width", 1.0, {kWidth}, true},
};

// A value this many times beyond its bound is taken for a unit slip, the smallest of which (cm²
// for m²) is 1e4, and the unit it seems written in is named.
constexpr double kSlipExcess = 100.0;

bool Given(const SectionView& view, const Term& term)
{
    return Usable(view.values[term.first]) && (term.second == kNone || Usable(view.values[term.second]));
}

std::size_t TermCount(const SectionBound& bound)
{
    std::size_t count = 0;
    while (count < bound.terms.size() && bound.terms[count].first != kNone) ++count;
    return count;
}

// The bound's value, when the view gives all it reads and it is finite.
std::optional<double> BoundOf(const SectionView& view, const SectionBound& bound)
{
    double product = bound.scale;
    for (std::size_t i = 0; i < TermCount(bound); ++i) {
        const Term& term = bound.terms[i];
        if (!Given(view, term)) return std::nullopt;
        const double base = view.values[term.first] + (term.second == kNone ? 0.0 : view.values[term.second]);
        product *= std::pow(base, term.power);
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

// The values a bound reads, each by its field.
std::vector<std::size_t> ValuesRead(const SectionBound& bound)
{
    std::vector<std::size_t> read;
    for (std::size_t i = 0; i < TermCount(bound); ++i)
        for (std::size_t quantity : {bound.terms[i].first, bound.terms[i].second})
            if (quantity != kNone) read.push_back(quantity);
    return read;
}

// "written in mm⁴? 7.21e+07 mm⁴ is 7.21e-05 m⁴; " for a value far beyond its bound that a smaller
// unit brings within it; else the unit the file takes, "the file takes m⁴; ".
std::string SlipGuess(double value, double bound, std::size_t quantity)
{
    if (value <= bound * kSlipExcess) return "the file takes " + Unit("m", quantity) + "; ";
    return UnitGuess(value, PowerOfMetre(quantity), 0.0, bound * kRoundingRoom, 1);
}

// Each value beyond a bound of its section's proportions.
void AddProportionRefusals(const SectionView& view, std::vector<std::string>& refusals)
{
    for (const SectionBound& bound : kBounds) {
        const double value = view.values[bound.value];
        const std::optional<double> most = BoundOf(view, bound);
        if ((bound.flangedOnly && view.flanges == 0) || !Usable(value) || !most || value <= *most * kRoundingRoom)
            continue;
        refusals.push_back(platform::text::Format(
            "%s cannot belong with %s: no cross-section has %s above %s = %g %s; %s--trust-units checks it as written",
            ValueText(view, bound.value).c_str(), ValuesText(view, ValuesRead(bound)).c_str(), bound.what,
            Formula(view, bound).c_str(), *most, Unit("m", bound.value).c_str(),
            SlipGuess(value, *most, bound.value).c_str()));
    }
}

// No section a module checks reaches 10 m across either axis, as no depth or width does (the
// table's rows of h and b): a sum of two fibre distances beyond it is a slip, though each alone
// lies within its own bound.
void AddExtentRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    for (const auto& [first, second, across] : {std::tuple{kZ1, kZ2, kH}, std::tuple{kY1, kY2, kB}}) {
        const auto& v = view.values;
        const RealSpan span = RealSpanOf(across, material);
        if (!Usable(v[first]) || !Usable(v[second]) || span.largest <= 0.0) continue;
        const double extent = v[first] + v[second];
        if (!std::isfinite(extent) || extent <= span.largest) continue;
        refusals.push_back(platform::text::Format(
            "%s is above the extent of any %s section (%g m at most); %s--trust-units checks it as written",
            SumText(view, first, second, extent).c_str(), host::MaterialWord(material), span.largest,
            UnitGuess(extent, 1, span.smallest, span.largest).c_str()));
    }
}

// Room over the plates' area for fillets and flanges that taper (an IPN's flange is 16.2 mm at a
// quarter of its width): rolled I come within 3 % of 2·b·tf + h·tw + r².
constexpr double kPlateAreaRoom = 1.1;

// Of an I or a tee: Iz = Σ ∫ y² dA of flanges centred on the axis, each at most its area times
// b²/12, and of the web and fillets near the axis less; so Iz ≤ A·b²/12 (the wider flange's b).
// The area is at most its flanges', its web's over the whole depth and r² of its fillets
// ((4 − π) r² of four), with the room above; a plate ÷ 100 breaks it.
void AddFlangedRefusals(const SectionView& view, std::vector<std::string>& refusals)
{
    const int flanges = view.flanges;
    const auto& v = view.values;
    if (flanges == 0 || !Usable(v[kArea]) || !Usable(v[kB])) return;
    const double b = std::max(v[kB], v[kB2]);
    const double most = v[kArea] * b * b / 12.0;
    if (AboveBound(view, kIz, most))
        refusals.push_back(platform::text::Format(
            "%s cannot belong with %s: no I or tee, its flanges centred on its web, has a second moment about z "
            "above A·b²/12 = %g m⁴ (of its wider flange); the file takes m⁴; --trust-units checks it as written",
            ValueText(view, kIz).c_str(),
            ValuesText(view, Usable(v[kB2]) ? std::vector<std::size_t>{kArea, kB, kB2} : std::vector<std::size_t>{kArea, kB})
                .c_str(),
            most));
    if (!Usable(v[kH]) || !Usable(v[kTw]) || !Usable(v[kTf])) return;
    // An I's second flange is b2 x tf2 where given, else the first's; a tee's plate at the tip of
    // its stem is b2 x tf2 where given.
    const double second = flanges == 2 ? (Usable(v[kB2]) ? v[kB2] : v[kB]) * (Usable(v[kTf2]) ? v[kTf2] : v[kTf])
                          : Usable(v[kB2]) && Usable(v[kTf2]) ? v[kB2] * v[kTf2]
                                                              : 0.0;
    const double plates = v[kB] * v[kTf] + second + v[kH] * v[kTw] + v[kR] * v[kR];
    if (!std::isfinite(plates) || v[kArea] <= plates * kPlateAreaRoom) return;
    // Every value the sum took is named, so that the one slipped is among them.
    std::vector<std::size_t> named{kH, kB, kTw, kTf};
    for (const std::size_t taken : GivenOf(view, {kB2, kTf2, kR})) named.push_back(taken);
    refusals.push_back(platform::text::Format(
        "%s cannot belong with %s: no %s has an area above its plates' %s = %g m² with 10 %% room for its "
        "fillets; a plate written in mm or cm? --trust-units checks it as written",
        ValueText(view, kArea).c_str(), ValuesText(view, named).c_str(), flanges == 2 ? "I" : "tee",
        "b·tf + b2·tf2 + h·tw + r²", plates));
}

// Room over Σ b·t³/3 for the fillets of rolled sections and an angle's root: an L 20 x 20 x 3 and
// an IPE 80 come within 5 % of A·t²/3, an L 100 x 10 within 15 %.
constexpr double kTorsionRoom = 2.0;

// Of an open section of plates b x t: It = Σ b·t³/3 ≤ t²·Σ b·t/3 = A·t²/3, t its thickest plate;
// with the room above. It × 100 (a value in cm⁴ for m⁴ read as ×1e8 is far beyond) breaks it.
void AddOpenTorsionRefusal(const SectionView& view, std::vector<std::string>& refusals)
{
    const auto& v = view.values;
    // Every open section has a flange (an angle's leg): without it the thickest plate is not known.
    if (!view.openPlates || !Usable(v[kIt]) || !Usable(v[kArea]) || !Usable(v[kTf])) return;
    std::size_t thickest = kNone;
    for (std::size_t plate : {kTw, kTf, kT12, kTf2})
        if (Usable(v[plate]) && (thickest == kNone || v[plate] > v[thickest])) thickest = plate;
    if (thickest == kNone) return;
    const double most = kTorsionRoom * v[kArea] * v[thickest] * v[thickest] / 3.0;
    if (!std::isfinite(most) || v[kIt] <= most) return;
    refusals.push_back(platform::text::Format(
        "%s cannot belong with %s: no open section of plates (an I, a tee, a channel, an angle) has a torsion "
        "constant above 2·A·%s²/3 = %g m⁴ (Σ b·t³/3 of its plates, twice over for fillets); the file takes m⁴; "
        "--trust-units checks it as written",
        ValueText(view, kIt).c_str(), ValuesText(view, {kArea, thickest}).c_str(), view.names[thickest], most));
}

}  // namespace

std::vector<std::string> SectionRefusals(const host::MemberModel& model, SectionMaterial material)
{
    std::vector<std::string> refusals;
    for (const SectionView& view : SectionViews(model)) {
        AddZeroValueRefusals(view, material, refusals);
        AddProportionRefusals(view, refusals);
        AddExtentRefusals(view, material, refusals);
        AddFlangedRefusals(view, refusals);
        AddShearAreaRefusals(view, refusals);
        AddWebDepthRefusals(view, material, refusals);
        AddFlangePartRefusals(view, material, refusals);
        AddBoxPlateRefusals(view, material, refusals);
        AddBoxClearPlateRefusals(view, material, refusals);
        AddOverhangingBoxRefusals(view, material, refusals);
        AddCruciformPlateRefusals(view, material, refusals);
        AddOpenTorsionRefusal(view, refusals);
        AddPlateRefusals(view, material, refusals);
        AddRectangleRefusals(view, material, refusals);
        AddSteelFamilyRefusals(view, material, refusals);
    }
    return refusals;
}

}  // namespace codecheck
