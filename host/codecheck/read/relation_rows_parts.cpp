// The parts of an I or a tee the checks read beside its whole: its web depth, flange parts and
// shear areas. A part written in mm or cm, a hundred or a thousand times too small, lies far from
// what its section makes of it.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "host/codecheck/read/relation_table.h"
#include "platform/text/text.h"

namespace codecheck::relation_rows {
namespace {

using platform::text::Format;

constexpr FamilySet kWebbed = kFlanged | Bit(Family::AnglePairAsTee);

// The largest root radius of a family where the file leaves r out: a rolled I's or tee's up to 3
// times its thinner plate and 35 mm, a welded I's weld up to a fillet of its thinner plate, an
// angle's root up to twice its leg.
double LargestRoot(const SectionView& view)
{
    const auto& v = view.values;
    const double thinner = std::min(ValueOr(view, kTw, 0.0), v[kTf]);
    if (view.Is(Bit(Family::WeldedI))) return std::min(thinner, SecondThickness(view));
    if (view.Is(Bit(Family::AnglePairAsTee))) return std::min(2.0 * std::max(ValueOr(view, kTw, 0.0), v[kTf]), 0.03);
    return std::min(3.0 * thinner, 0.035);
}

// The web's straight part, h less the flanges and a root radius at each, and how it was taken.
struct StraightWeb {
    double depth = 0.0;
    bool twoFlanges = false;   // of an I
    bool secondPlate = false;  // tf2 read and given (a tee's with a plate b2 × tf2 at its stem's tip)
    double root = 0.0;         // the root radius taken at each flange
};

// r, or where left out the largest root of the family: the roots tables take.
double TableRoot(const SectionView& view) { return Usable(view.values[kR]) ? view.values[kR] : LargestRoot(view); }

// A rolled I's web may be measured to the largest fillet the mills roll, whatever its r (a
// detailing depth, AISC's T = d − 2·kdet: ASTM A6 leaves fillet radii to the mills).
double DetailingRoot(const SectionView& view)
{
    const double root = TableRoot(view);
    return view.Is(Bit(Family::RolledI)) ? std::max(root, LargestRoot(view)) : root;
}

std::optional<StraightWeb> StraightWebOf(const SectionView& view, double root)
{
    const auto& v = view.values;
    if (!Usable(v[kH]) || !Usable(v[kTf])) return std::nullopt;
    StraightWeb web;
    web.twoFlanges = view.Is(kIFamilies);
    web.secondPlate = web.twoFlanges ? (view.kind.reads & kReadsTf2) != 0 && Usable(v[kTf2]) : PlateAtTip(view);
    web.root = root;
    const double roots = web.twoFlanges ? 2.0 : 1.0;
    const double second = web.twoFlanges || web.secondPlate ? SecondThickness(view) : 0.0;
    web.depth = v[kH] - v[kTf] - second - roots * web.root;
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
    const bool given = Usable(view.values[kR]);
    if (given && web.root == view.values[kR]) {
        words.formula += times + std::string(n[kR]);
        words.named.push_back(kR);
        words.roots = " and root radii";
    } else if (given) {
        words.formula += Format("%s%g", times, web.root);
        words.named.push_back(kTw);
        words.named.push_back(kR);
        words.roots = Format(" and its roots (measured to the largest fillet the mills roll, up to %g m)", web.root);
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
    const std::optional<StraightWeb> web = StraightWebOf(view, DetailingRoot(view));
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

// The words of the first of subjects whose families hold the view.
const char* SubjectOf(const std::array<FamilyWords, 3>& subjects, const SectionView& view)
{
    for (const FamilyWords& subject : subjects)
        if (view.Is(subject.families)) return subject.words;
    return "section";
}

bool BreaksBetween(const Between& bound, const BetweenBounds& kind, const SectionView& view, double room,
                   std::vector<Breach>* breaches)
{
    const double value = view.values[bound.value];
    if (!view.Is(bound.families) || *view.names[bound.value] == '\0' || !Usable(value)) return false;
    const std::optional<double> least = ProductValue(view, bound.low);
    const std::optional<double> most = ProductValue(view, bound.high);
    if (!least || !most || (value * room >= *least && value <= *most * room)) return false;
    if (!breaches) return true;
    std::vector<std::size_t> named = ProductValues(view, bound.low);
    for (std::size_t read : ProductValues(view, bound.high))
        if (std::find(named.begin(), named.end(), read) == named.end()) named.push_back(read);
    const std::string unit = Unit("m", bound.value);
    breaches->push_back({Format("%s cannot belong with %s: no %s below %s = %g %s or above %s = %g %s",
                                ValueText(view, bound.value).c_str(), ValuesText(view, named).c_str(),
                                SubjectOf(kind.subjects, view), ProductFormula(view, bound.low).c_str(), *least,
                                unit.c_str(), ProductFormula(view, bound.high).c_str(), *most, unit.c_str())});
    return true;
}

}  // namespace

bool Breaks(const BetweenBounds& kind, const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    return AnyBreaks(kind.bounds, breaches, [&](const Between& bound) {
        return BreaksBetween(bound, kind, in.view, 1.0 + row.margin, breaches);
    });
}

namespace {

// The shear areas of an I or a tee: Avz (of Vz, along the web) at most the largest of h·tw, the
// rolled form A − Σ b·tf + (tw + 2r)·Σ tf/2 and η·hw·tw with η up to 1.2; Avy (of Vy, along the
// flanges) at most A − d·tw, d the web's straight part (EN 1993-1-1 6.2.6 takes A − Σ hw·tw; tables
// of rolled sections take the web between the root radii off).
struct ShearBounds {
    double depthWeb, rolled, welded, alongWeb, straightWeb, alongFlanges;
};

std::optional<ShearBounds> ShearBoundsOf(const SectionView& view)
{
    const auto& v = view.values;
    for (std::size_t needed : {kArea, kH, kB, kTw, kTf})
        if (!Usable(v[needed])) return std::nullopt;
    double flangeArea = v[kB] * v[kTf];
    double flangeThickness = v[kTf];
    if (view.Is(kIFamilies) || PlateAtTip(view)) {
        flangeArea += SecondWidth(view) * SecondThickness(view);
        flangeThickness += SecondThickness(view);
    }
    const double hw = v[kH] - flangeThickness;
    if (!(hw > 0.0)) return std::nullopt;
    ShearBounds b{};
    b.depthWeb = v[kH] * v[kTw];
    // r left out: the largest root of the family, as a table computes its rolled form with r.
    const double r = TableRoot(view);
    b.rolled = v[kArea] - flangeArea + (v[kTw] + 2.0 * r) * flangeThickness / 2.0;
    b.welded = 1.2 * hw * v[kTw];
    b.alongWeb = std::max({b.depthWeb, b.rolled, b.welded});
    const std::optional<StraightWeb> straight = StraightWebOf(view, r);
    b.straightWeb = straight ? std::min(straight->depth, hw) : hw;
    b.alongFlanges = v[kArea] - b.straightWeb * v[kTw];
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
        text += Format("%s along its flanges (Avy, of Vy) above A − d·tw = %g m² (the area less the web's straight "
                       "part, d = %g m)",
                       text.empty() ? "no I or tee has a shear area" : ", nor one", b->alongFlanges, b->straightWeb);
    std::vector<std::size_t> named{kArea, kH, kB, kTw, kTf};
    for (std::size_t taken : GivenOf(view, {kB2, kTf2, kR})) named.push_back(taken);
    breaches->push_back({Format("%s cannot belong with %s: %s", ValuesText(view, GivenOf(view, {kAvy, kAvz})).c_str(),
                                ValuesText(view, named).c_str(), text.c_str()),
                         "the file takes m²; "});
    return true;
}

constexpr RelationRow kPartRelations[] = {
    {"Avz, Avy of an I or a tee within its web's and its flanges' parts", kFlanged, kOfAny, kRounding,
     "Avz at most the largest of h·tw, the rolled form A − Σ b·tf + (tw + 2r)·Σ tf/2 and 1.2·hw·tw; Avy at most "
     "A − d·tw, d the web's straight part (EN 1993-1-1 6.2.6: A − Σ hw·tw)",
     "HE 260 A written without r: Avz 1.3 % above; IPE 300, Avy = A − d·tw: at the bound", OwnCheck{CheckShearAreas}},
    {"hw, h4 ≥ the web's straight part", kWebbed, kNotTimber, kRounding,
     "h − tf − tf2 − 2·r of an I, h − tf − r of a tee, r where left out the largest of its family; a rolled I's "
     "roots up to the largest of its family whatever its r, as a detailing depth (AISC's T) measures them",
     "welded column 500 × 500 × 40, hw between its welds' legs: 2.6 % below; W 14 x 90, hw its T = 10 in: 0.6 % "
     "above", OwnCheck{CheckWebDepth}},
    // A part of a flange the shear checks take the first moment of, |c − b8/2|·tf·b8 about the web:
    // between a quarter and a half of its flange.
    {"b/4 ≤ b8 ≤ b/2, b2/4 ≤ b9 ≤ b2/2", kWebbed, kNotTimber, kRounding,
     "the part of a flange on one side of the web: b/2 rolled, the outstand (b − tw)/2 welded, clear of the "
     "root radius above two thirds of b/2",
     "HD 400 × 1299: (b − tw)/2 − r = 149.5 of 227 mm",
     BetweenBounds{{Between{kAllFamilies, kB8, {0.25, {Term{kB}}}, {0.5, {Term{kB}}}},
                    // An I's second flange is b2 where given, else the first's.
                    Between{kIFamilies, kB9, {0.25, {Term{kB2, kNone, 1, kB}}}, {0.5, {Term{kB2, kNone, 1, kB}}}}},
                   {FamilyWords{kIFamilies, "steel I has the part of a flange on one side of its web"},
                    FamilyWords{Bit(Family::Tee), "steel tee has the part of its flange on one side of its stem"},
                    FamilyWords{kAllFamilies, "pair of angles laid as a tee has a leg along its width"}}}},
};

}  // namespace

std::span<const RelationRow> PartRows() { return kPartRelations; }

}  // namespace codecheck::relation_rows
