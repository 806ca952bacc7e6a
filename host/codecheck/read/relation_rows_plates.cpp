// A section's values held to the section its plates describe (described_section.h): its area,
// the fibre distances of its centroid, each on its side (or a pair as a set where the modules
// read no one side), its second moments (of an angle their sum, whatever axes its legs lie
// along) and its plastic moduli within its plates' bound. A plate slipped by a power of ten, a
// thickness or a width swapped with another, two fibre distances swapped, break them though no
// single span sees it.
#include <algorithm>
#include <cmath>

#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/read/unit_guess.h"
#include "platform/text/text.h"

namespace codecheck::relation_rows {
namespace {

using platform::text::Format;

bool WithinSpan(double value, const Interval& span, double margin)
{
    return value * (1.0 + margin) >= span.low && value <= span.high * (1.0 + margin);
}

// "0.0325 m²", "0.0325 to 0.0335 m²".
std::string SpanText(const Interval& span, const std::string& unit)
{
    if (span.high - span.low <= 1e-9 * span.high) return Format("%g %s", span.low, unit.c_str());
    return Format("%g to %g %s", span.low, span.high, unit.c_str());
}

std::vector<std::size_t> PlatesOf(const DescribedSection& d)
{
    return {d.plates.begin(), d.plates.begin() + static_cast<std::ptrdiff_t>(d.plateCount)};
}

// "rolled I of these plates": what the section is, and how what the file leaves out was taken.
std::string Described(const RelationInput& in)
{
    return Format("%s of these plates", FamilyWord(in.view.kind.family));
}

std::string SpanWords(const RelationInput& in)
{
    const char* words = in.described.spanWords;
    return *words == '\0' ? std::string() : Format(" (%s)", words);
}

// A value far beyond its span seems written in a smaller unit; one just above it, with a plate
// written so.
std::string Hint(double value, const Interval& span, std::size_t quantity)
{
    if (value > span.high * kSlipExcess) return UnitGuess(value, PowerOfMetre(quantity), span.low, span.high, 1);
    if (value > span.high) return "a plate written in mm or cm? the file takes " + Unit("m", quantity) + "; ";
    return "the file takes " + Unit("m", quantity) + "; ";
}

// "Iy + Iz (0.01 m⁴, the same about any axes through its centroid)": what a row holds, and the value
// it works out where the row says it.
std::string WhatText(const DescribedBound& kind, double value)
{
    if (!kind.note) return kind.what;
    return Format("%s (%g %s, %s)", kind.what, value, Unit("m", kind.value).c_str(), kind.note);
}

// "outside 0.0052 to 0.0056 m²", "above ∫ |z − zc| dA about its centroid, 0.1 m³,".
std::string RelationText(const DescribedBound& kind, const Interval& span)
{
    const std::string unit = Unit("m", kind.value);
    if (kind.above) return Format("above %s, %g %s,", kind.above, span.high, unit.c_str());
    return "outside " + SpanText(span, unit);
}

}  // namespace

bool Breaks(const DescribedBound& kind, const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const std::optional<Interval>& span = in.described.*kind.span;
    const auto& v = in.view.values;
    if (!span || !Usable(v[kind.value]) || (kind.plus != kNone && !Usable(v[kind.plus]))) return false;
    const double value = v[kind.value] + (kind.plus == kNone ? 0.0 : v[kind.plus]);
    if (!std::isfinite(value)) return false;
    if (kind.above ? value <= span->high * (1.0 + row.margin) : WithinSpan(value, *span, row.margin)) return false;
    if (breaches) {
        const std::vector<std::size_t> named =
            kind.plus == kNone ? std::vector<std::size_t>{kind.value} : std::vector<std::size_t>{kind.value, kind.plus};
        breaches->push_back({Format("%s cannot belong with %s: no %s has %s %s with %s room%s",
                                    ValuesText(in.view, named).c_str(),
                                    ValuesText(in.view, PlatesOf(in.described)).c_str(), Described(in).c_str(),
                                    WhatText(kind, value).c_str(), RelationText(kind, *span).c_str(),
                                    RoomText(row.margin).c_str(), SpanWords(in).c_str()),
                             Hint(value, *span, kind.value)});
    }
    return true;
}

namespace {

// Each given fibre within its described span (crossed: the other's), the room a share of the
// section's extent.
bool FibresFit(const SectionView& view, const DescribedSection& d, const FibreAxis& axis, bool crossed, double room)
{
    const std::size_t fibres[] = {axis.first, axis.second};
    for (std::size_t i = 0; i < 2; ++i) {
        const double value = view.values[fibres[i]];
        const Interval& span = *d.Fibre(fibres[crossed ? 1 - i : i]);
        if (Usable(value) && (value < span.low - room || value > span.high + room)) return false;
    }
    return true;
}

// "its flange b × tf at ez1", "its web's back at ey2": where its asymmetric part lies.
std::string SideWords(const SectionView& view, bool set)
{
    if (set) return ", either way round,";
    const bool second = view.kind.side == Side::Fibre2;
    switch (view.kind.family) {
    case Family::RolledI:
    case Family::WeldedI: return Format(", its flange %s × %s at %s,", view.names[kB], view.names[kTf], view.names[kZ1]);
    case Family::Tee: return Format(", its flange at %s,", view.names[second ? kZ2 : kZ1]);
    case Family::Channel: return Format(", its web's back at %s,", view.names[second ? kY2 : kY1]);
    default: return "";
    }
}

}  // namespace

bool Breaks(const FibreAxis& axis, const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    const DescribedSection& d = in.described;
    if (!d.Fibre(axis.first) || !d.Fibre(axis.second)) return false;
    const std::size_t q1 = axis.first, q2 = axis.second;
    if (!Usable(in.view.values[q1]) && !Usable(in.view.values[q2])) return false;
    const Interval& f1 = *d.Fibre(q1);
    const Interval& f2 = *d.Fibre(q2);
    const double room = row.margin * (f1.high + f2.high);
    const bool set = d.*axis.set;
    if (FibresFit(in.view, d, axis, false, room) || (set && FibresFit(in.view, d, axis, true, room))) return false;
    if (breaches) {
        const char* const* n = in.view.names;
        breaches->push_back(
            {Format("%s cannot belong with %s: no %s%s has its fibres along %s other than %s %s and %s %s with %s of "
                    "its extent %s room (its centroid from its plates%s%s)",
                    ValuesText(in.view, GivenOf(in.view, {q1, q2})).c_str(), ValuesText(in.view, PlatesOf(d)).c_str(),
                    Described(in).c_str(), SideWords(in.view, set).c_str(), axis.axis, set ? "" : n[q1],
                    SpanText(f1, "m").c_str(), set ? "" : n[q2], SpanText(f2, "m").c_str(),
                    RoomText(row.margin).c_str(), Format("%s + %s", n[q1], n[q2]).c_str(), *d.spanWords ? "; " : "",
                    d.spanWords)});
    }
    return true;
}

namespace {

// Plates that fit their section: an I's, a channel's or a tee's flanges thinner together than it
// is deep, its web than it is wide, an angle's legs than each other's length, a box's webs and
// flanges leaving it hollow (walls that meet are a solid bar's, no box's); a tube's walls at most
// meeting across its depth and width (a round bar is checked as a tube whose wall is its radius).
// A second plate is the first's where not given; a box's second web is its first (t12 sets only
// the design strength).
struct Fit {
    FamilySet families;
    std::size_t first;
    std::size_t second;  // kNone: the first alone
    std::size_t extent;
    const char* plates;
    bool meet = false;   // the plates may fill the section
};

constexpr Fit kFits[] = {
    {kIFamilies | Bit(Family::Channel), kTf, kTf2, kH, "its flanges"},
    {kIFamilies | FamiliesOf(Family::Tee, Family::Channel), kTw, kNone, kB, "its web"},
    {Bit(Family::Tee), kTf, kNone, kH, "its flange"},
    {Bit(Family::Angle), kTw, kNone, kB, "its leg along z"},
    {Bit(Family::Angle), kTf, kNone, kH, "its leg along y"},
    {kBoxFamilies, kTf, kTf2, kH, "its flanges"},
    {Bit(Family::Box), kTw, kTw, kB, "its webs"},
    {Bit(Family::Tube), kTw, kTw, kH, "its walls", true},
    {Bit(Family::Tube), kTw, kTw, kB, "its walls", true},
};

// The fallback of a second plate not given.
std::size_t OrFirst(const SectionView& view, std::size_t second, std::size_t first)
{
    return Usable(view.values[second]) ? second : first;
}

bool CheckFit(const RelationInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    const auto& v = view.values;
    bool broken = false;
    for (const Fit& fit : kFits) {
        if (!view.Is(fit.families) || !Usable(v[fit.extent]) || !Usable(v[fit.first])) continue;
        const std::size_t second = fit.second == kNone ? kNone : OrFirst(view, fit.second, fit.first);
        const double plates = v[fit.first] + (second == kNone ? 0.0 : v[second]);
        if (plates < v[fit.extent] || (fit.meet && plates <= v[fit.extent])) continue;
        broken = true;
        if (!breaches) break;
        const std::vector<std::size_t> named = second == kNone || second == fit.first
                                                   ? std::vector<std::size_t>{fit.first}
                                                   : std::vector<std::size_t>{fit.first, second};
        const std::string sum = second == kNone ? std::string(view.names[fit.first])
                                : second == fit.first ? Format("2·%s", view.names[fit.first])
                                                      : Format("%s + %s", view.names[fit.first], view.names[second]);
        breaches->push_back({Format("%s cannot belong with %s: no %s has %s, %s = %g m, across all of its %s %s",
                                    ValuesText(view, named).c_str(), ValueText(view, fit.extent).c_str(),
                                    FamilyWord(view.kind.family), fit.plates, sum.c_str(), plates,
                                    fit.extent == kH ? "depth" : "width", view.names[fit.extent])});
    }
    return broken;
}

// Plates given that fit no section of their family, where no plate bound above says why (a pair's
// legs beyond its width, an overhanging box's webs beyond its flanges, a tube's wall beyond half
// of its width): nothing is described of them, so they are refused, never left unheld.
bool CheckDescribes(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    if (!in.described.noSection || CheckFit(in, row, nullptr)) return false;
    if (breaches)
        breaches->push_back({Format("%s describe no %s: its plates do not fit together (a web or wall across all of "
                                    "the section, flanges deeper than it, a leg beyond its pair's width)",
                                    ValuesText(in.view, PlatesOf(in.described)).c_str(),
                                    FamilyWord(in.view.kind.family))});
    return true;
}

constexpr FamilySet kPairs = FamiliesOf(Family::AnglePairAsTee, Family::ChannelPair);
constexpr FamilySet kDescribed = kIFamilies | kBoxFamilies | kPairs |
                                 FamiliesOf(Family::Tee, Family::Channel, Family::Angle, Family::Tube, Family::Cruciform);
constexpr FamilySet kAxesDescribed =
    kIFamilies | kBoxFamilies | kPairs | FamiliesOf(Family::Tee, Family::Channel, Family::Tube);

constexpr RelationRow kPlateRelations[] = {
    {"its plates within its depth and width", kDescribed, kNotTimber, 0.0,
     "flanges together thinner than the section is deep, webs than it is wide, an angle's legs than each other, "
     "a tube's walls than its diameter",
     "a solid rectangle is no I", OwnCheck{CheckFit}},
    {"A within the plates' area", kDescribed, kNotTimber, 0.02,
     "its plates, with the root radii, tapers, welds or corners real sections of the family take where r is "
     "left out",
     "HE 260 A written without r: 0.7 % beyond its plates'",
     DescribedBound{kArea, kNone, &DescribedSection::area, "an area"}},
    {"ez1, ez2 of the plates' centroid", kDescribed, kNotTimber, 0.02,
     "the centroid of its plates; a flange, stem or web back on its side where the modules read one",
     "T 30 × 30 × 4 (EN 10055): 0.4 % of its depth from its plates'",
     FibreAxis{kZ1, kZ2, &DescribedSection::setAlongZ, "z"}},
    {"ey1, ey2 of the plates' centroid", kDescribed, kNotTimber, 0.02, "as ez1, ez2, along y",
     "C 15 × 33.9 (AISC), its web's back at ey2: 0.15 % of its width",
     FibreAxis{kY1, kY2, &DescribedSection::setAlongY, "y"}},
    {"Iy within the plates'", kAxesDescribed, kNotTimber, 0.045, "the second moment of its plates",
     "T 30 × 30 × 4 (EN 10055): 2.9 % beyond its plates'",
     DescribedBound{kIy, kNone, &DescribedSection::iy, "a second moment about y"}},
    {"Iz within the plates'", kAxesDescribed, kNotTimber, 0.045,
     "the second moment of its plates; tapered flanges lower it (a channel's up to 2 in 12)",
     "C 15 × 50 (AISC Manual's Iy, r 0.4 in): 1.5 %",
     DescribedBound{kIz, kNone, &DescribedSection::iz, "a second moment about z"}},
    {"Iy + Iz of an angle within its plates'", Bit(Family::Angle), kNotTimber, 0.03,
     "the polar moment, the same about any axes through the centroid", "L 30 × 30 × 3: 0.04 %",
     DescribedBound{kIy, kIz, &DescribedSection::polar, "Iy + Iz", nullptr,
                    "the same about any axes through its centroid"}},
    {"Wply ≤ ∫ |z − zc| dA of the plates", kAxesDescribed, kNotTimber, 0.03,
     "the plastic neutral axis is where ∫ |z − a| dA is least", "HE 260 A written without r: 0.7 %",
     DescribedBound{kWply, kNone, &DescribedSection::wplyBound, "a plastic modulus",
                    "∫ |z − zc| dA about its centroid"}},
    {"Wplz ≤ ∫ |y − yc| dA of the plates", kAxesDescribed, kNotTimber, 0.03, "as Wply, about z",
     "welded box 400 × 400, its welds: 0.3 %",
     DescribedBound{kWplz, kNone, &DescribedSection::wplzBound, "a plastic modulus",
                    "∫ |y − yc| dA about its centroid"}},
};

// Read after the rows of the parts and boxes, whose refusals say more of the plates they hold.
constexpr RelationRow kNoSectionRelations[] = {
    {"its plates describe a section of its family", kDescribed, kNotTimber, 0.0,
     "the plates the family needs, given, build one of its sections: a pair's legs within its width, an "
     "overhanging box's webs under its flanges, a tube's wall within half of its width",
     "a round bar checked as a tube whose wall is its radius", OwnCheck{CheckDescribes}},
};

}  // namespace

std::span<const RelationRow> PlateRows() { return kPlateRelations; }

std::span<const RelationRow> NoSectionRows() { return kNoSectionRelations; }

}  // namespace codecheck::relation_rows
