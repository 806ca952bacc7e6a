#include "host/codecheck/read/section_bounds.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/objects/calc_member.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

// The section values the bounds read. Y1, Y2 (Z1, Z2) are the distances from the centroid to the
// extreme fibres along y (along z): the section's extent across z (across y) is their sum. h and
// b are left out: of some shapes they are a piece's (a built-up member, one angle of a pair).
enum Quantity : std::size_t { kArea, kIy, kIz, kIt, kWply, kWplz, kY1, kY2, kZ1, kZ2, kQuantityCount };
constexpr std::size_t kNone = kQuantityCount;

constexpr int kPowerOfMetre[kQuantityCount] = {2, 4, 4, 4, 3, 3, 1, 1, 1, 1};

// A factor of a bound: a quantity, or the sum of two, to a power.
struct Term {
    std::size_t first = kNone;
    std::size_t second = kNone;
    int power = 1;
};

// value ≤ scale · (the product of the terms), for every cross-section.
struct SectionBound {
    Quantity value;
    const char* what;
    double scale;
    std::array<Term, 2> terms;
};

constexpr Term kWidth{kY1, kY2, 1};
constexpr Term kDepth{kZ1, kZ2, 1};
constexpr Term kArea1{kArea, kNone, 1};

// In this order, so that an area refused is named before the values bounded by it.
constexpr SectionBound kBounds[] = {
    // Every fibre lies within the rectangle of the extreme fibres.
    {kArea, "an area", 1.0, {kWidth, kDepth}},
    // Iy = ∫ z² dA, and no fibre lies farther than z1 + z2 from the centroid (nor from a
    // principal axis, whose extreme fibres the distances then are); the same about z.
    {kIy, "a second moment about y", 1.0, {kArea1, Term{kZ1, kZ2, 2}}},
    {kIz, "a second moment about z", 1.0, {kArea1, Term{kY1, kY2, 2}}},
    // The plastic neutral axis halves the area: Wpl = A/2 · (d1 + d2), d1 and d2 the distances of
    // the halves' centroids from it on either side, so d1 + d2 ≤ z1 + z2.
    {kWply, "a plastic modulus about y", 0.5, {kArea1, kDepth}},
    {kWplz, "a plastic modulus about z", 0.5, {kArea1, kWidth}},
    // Saint-Venant: It = Ip − ∫ |∇ω|² dA over the warping function ω, so never above the polar
    // moment Iy + Iz (about any pair of axes through the centroid); a circle reaches it.
    {kIt, "a torsion constant", 1.0, {Term{kIy, kIz, 1}, Term{}}},
};

// Room for values rounded as section tables print them: a solid rectangle's area and a round
// bar's torsion constant reach their bounds.
constexpr double kRoundingRoom = 1.05;

// A value this many times beyond its bound is taken for a unit slip, the smallest of which (cm²
// for m²) is 1e4, and the unit it seems written in is named.
constexpr double kSlipExcess = 100.0;

struct SmallerUnit {
    const char* symbol;
    double perMetre;
};
constexpr SmallerUnit kSmallerUnits[] = {{"cm", 100.0}, {"mm", 1000.0}};

constexpr const char* kPowerSigns[] = {"", "", "²", "³", "⁴"};

// The COM path's property names and host codes, and steelnl's profile fields, by Quantity.
constexpr const char* kPropertyNames[kQuantityCount] = {"A",    "Iy",  "Iz",  "It",  "Wply",
                                                        "Wplz", "ey1", "ey2", "ez1", "ez2"};
constexpr LONG kPropertyCodes[kQuantityCount] = {23, 21, 22, 20, 26, 27, 18, 19, 16, 17};
constexpr const char* kProfileNames[kQuantityCount] = {"area", "Iy", "Iz", "It", "wplY", "wplZ",
                                                       "fibreZ1", "fibreZ2", "fibreY1", "fibreY2"};
constexpr double PROF_ProfData::*kProfileFields[kQuantityCount] = {
    &PROF_ProfData::Area,    &PROF_ProfData::Iy,      &PROF_ProfData::Iz,      &PROF_ProfData::It,
    &PROF_ProfData::WplY,    &PROF_ProfData::WplZ,    &PROF_ProfData::FibreZ1, &PROF_ProfData::FibreZ2,
    &PROF_ProfData::FibreY1, &PROF_ProfData::FibreY2,
};

// One view of a section as the file gives it; a value it does not give is 0.
struct SectionView {
    std::string path;  // "section.properties."
    const char* const* names;
    std::array<double, kQuantityCount> values{};
};

std::string Unit(const char* symbol, std::size_t quantity)
{
    return symbol + std::string(kPowerSigns[kPowerOfMetre[quantity]]);
}

// Zero, negative and values that are not finite go to the module, whose check of them is not
// checkable.
bool Usable(double value) { return std::isfinite(value) && value > 0.0; }

bool Given(const SectionView& view, const Term& term)
{
    return Usable(view.values[term.first]) && (term.second == kNone || Usable(view.values[term.second]));
}

std::size_t TermCount(const SectionBound& bound) { return bound.terms[1].first == kNone ? 1 : 2; }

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

// "A·(ez1 + ez2)²", "(ey1 + ey2)·(ez1 + ez2)", "Iy + Iz", "A·(ez1 + ez2)/2".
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
        if (term.power > 1) formula += kPowerSigns[term.power];
    }
    if (bound.scale == 0.5) formula += "/2";
    return formula;
}

// "section.properties.A = 0.004678 m², section.properties.ez1 = 0.15 m and section.properties.ez2
// = 0.15 m": each by its field, as a change to any of them may be the slip.
std::string ValuesRead(const SectionView& view, const SectionBound& bound)
{
    std::vector<std::size_t> read;
    for (std::size_t i = 0; i < TermCount(bound); ++i)
        for (std::size_t quantity : {bound.terms[i].first, bound.terms[i].second})
            if (quantity != kNone) read.push_back(quantity);
    std::string text;
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (i > 0) text += i + 1 == read.size() ? " and " : ", ";
        text += platform::text::Format("%s%s = %g %s", view.path.c_str(), view.names[read[i]], view.values[read[i]],
                                       Unit("m", read[i]).c_str());
    }
    return text;
}

// "written in mm⁴? 7.21e+07 mm⁴ is 7.21e-05 m⁴; " for a value far beyond its bound that a smaller
// unit brings within it; else the unit the file takes, "the file takes m⁴; ".
std::string SlipGuess(double value, double bound, std::size_t quantity)
{
    const std::string fileUnit = "the file takes " + Unit("m", quantity) + "; ";
    if (value <= bound * kSlipExcess) return fileUnit;
    for (const SmallerUnit& unit : kSmallerUnits) {
        const double inMetres = value / std::pow(unit.perMetre, kPowerOfMetre[quantity]);
        if (inMetres > bound * kRoundingRoom) continue;
        const std::string symbol = Unit(unit.symbol, quantity);
        return platform::text::Format("written in %s? %g %s is %g %s; ", symbol.c_str(), value, symbol.c_str(),
                                      inMetres, Unit("m", quantity).c_str());
    }
    return fileUnit;
}

void AddRefusals(const SectionView& view, std::vector<std::string>& refusals)
{
    for (const SectionBound& bound : kBounds) {
        const double value = view.values[bound.value];
        const std::optional<double> most = BoundOf(view, bound);
        if (!Usable(value) || !most || value <= *most * kRoundingRoom) continue;
        const std::string unit = Unit("m", bound.value);
        refusals.push_back(platform::text::Format(
            "%s%s = %g %s cannot belong with %s: no cross-section has %s above %s = %g %s; %s--trust-units checks it "
            "as written",
            view.path.c_str(), view.names[bound.value], value, unit.c_str(), ValuesRead(view, bound).c_str(),
            bound.what, Formula(view, bound).c_str(), *most, unit.c_str(), SlipGuess(value, *most, bound.value).c_str()));
    }
}

// Each view of a section of the COM path: the constant section's, and a variable section's.
std::vector<SectionView> PropertyViews(const host::SectionValues& section)
{
    std::vector<SectionView> views;
    for (const auto& [mode, properties] : section.properties) {
        const std::string path =
            mode == 1 ? "section.properties."
                      : platform::text::Format("section.variableProperties.%ld.", static_cast<long>(mode));
        SectionView view{path, kPropertyNames};
        for (std::size_t q = 0; q < kQuantityCount; ++q) {
            const auto found = properties.find(kPropertyCodes[q]);
            if (found != properties.end()) view.values[q] = found->second;
        }
        views.push_back(std::move(view));
    }
    return views;
}

SectionView ProfileView(const PROF_ProfData& profile)
{
    SectionView view{"profile.", kProfileNames};
    for (std::size_t q = 0; q < kQuantityCount; ++q) view.values[q] = profile.*kProfileFields[q];
    return view;
}

}  // namespace

std::vector<std::string> SectionRefusals(const host::MemberModel& model)
{
    std::vector<std::string> refusals;
    if (model.calcMember) {
        AddRefusals(ProfileView(model.calcMember->profile), refusals);
        return refusals;
    }
    for (const SectionView& view : PropertyViews(model.section)) AddRefusals(view, refusals);
    return refusals;
}

}  // namespace codecheck
