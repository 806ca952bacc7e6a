/*
 * Picks flange and web ratio formulas by section shape code and scales the ratios by the square
 * root of ryOverE. Most shapes find a pair of formulas in a table of code runs, while shape 55 and
 * the two-part shapes branch off first because they read other plate values. The divisions all go
 * through one helper that notes a bad divisor instead of dividing, so a routine works out all its
 * ratios, tests once and only then writes. That order keeps the record untouched on failure.
 */
#include "modules/steelru/calc/plate_slenderness.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "modules/steelru/calc/section_tables.h"
#include "modules/steelru/formulas/flange_pair.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {
namespace {

// The plate values the ratios are made of, and whether every thickness divided by could divide.
struct PlateSlendernessDims {
    // PlateSlendernessDimsOf fills these by position, so a field moved or inserted here must be
    // moved there too.
    double h, b, b2, tw, tf, tf2, c, r, gap1, gap2;
    // Mutable so that formulas taking a const reference can still report. It only goes from true
    // to false, so one bad thickness among several is not lost.
    mutable bool divisible = true;

    double Over(double width, double thickness) const
    {
        // The 0.0 is a placeholder, not a ratio: callers test divisible before they use any
        // result.
        if (!formulas::IsDivisor(thickness)) {
            divisible = false;
            return 0.0;
        }
        return width / thickness;
    }
};

using PlateSlendernessFormula = double (*)(const PlateSlendernessDims&);

// Flange overhang ratios.
double PlateFlangeRolled(const PlateSlendernessDims& d) { return d.Over(d.b - d.tw - d.r, d.tf); }
// Divides by tw, not tf. With b 210, c 10, tw 10 and r 10 the overhang is 100 - 10 - 10 = 80 and
// the ratio 8.
double PlateFlangeAngle(const PlateSlendernessDims& d) { return d.Over((d.b - d.c) / 2 - d.tw - d.r, d.tw); }
double PlateFlangeHalf(const PlateSlendernessDims& d) { return d.Over((d.b - d.tw) / 2 - d.r, d.tf); }
// The width outside c is split in four, less half a web and the radius: b 410, c 10, tw 10, r 15
// and tf 10 give (100 - 5 - 15) / 10 = 8.
double PlateFlangeQuarter(const PlateSlendernessDims& d) { return d.Over((d.b - d.c) / 4 - d.tw / 2 - d.r, d.tf); }
// The 2 in the divisor halves the overhang, since b - tw spans both sides: b 200, tw 10 and tf 10
// give 190 / 20 = 9.5. No radius is taken off.
double PlateFlangeWelded(const PlateSlendernessDims& d) { return d.Over(d.b - d.tw, 2 * d.tf); }
double PlateFlangeBox(const PlateSlendernessDims& d) { return d.Over(d.b - 2 * d.tw - 2 * d.r, d.tf); }
// Tube rows use this for both flange and web, so their two ratios are equal.
double PlateWallTube(const PlateSlendernessDims& d) { return d.Over(d.h, d.tw); }
double PlateFlangeChannelPair(const PlateSlendernessDims& d) { return d.Over((d.b - d.c) / 2 - d.tw - d.r, d.tf); }
double PlateFlangeGapPair(const PlateSlendernessDims& d) { return d.Over((d.b - d.gap1) / 2 - d.tw - d.r, d.tf); }
double PlateFlangeGapAngles(const PlateSlendernessDims& d) { return d.Over((d.b - d.gap1) / 2 - d.tw - d.r, d.tw); }
double PlateFlangeTeeAngles(const PlateSlendernessDims& d) { return d.Over(d.b / 2 - d.tw - d.r, d.tw); }

// Web ratios.
double PlateWebOneFlange(const PlateSlendernessDims& d) { return d.Over(d.h - d.tf - d.r, d.tw); }
double PlateWebAngle(const PlateSlendernessDims& d) { return d.Over((d.h - d.c) / 2 - d.tf - d.r, d.tw); }
double PlateWebTwoFlanges(const PlateSlendernessDims& d) { return d.Over(d.h - 2 * d.tf - 2 * d.r, d.tw); }
double PlateWebWelded(const PlateSlendernessDims& d) { return d.Over(d.h - 2 * d.tf, d.tw); }
double PlateWebUnequal(const PlateSlendernessDims& d) { return d.Over(d.h - d.tf - d.tf2, d.tw); }
// Takes off tw where PlateWebGapAngles takes off tf; otherwise the two are the same.
double PlateWebCrossAngles(const PlateSlendernessDims& d) { return d.Over((d.h - d.gap2) / 2 - d.tw - d.r, d.tw); }
double PlateWebGapAngles(const PlateSlendernessDims& d) { return d.Over((d.h - d.gap2) / 2 - d.tf - d.r, d.tw); }

// Both ends of a run are inclusive, as FindShapeRun compares them.
struct PlateSlendernessRow {
    int first;
    int last;
    PlateSlendernessFormula flange;
    PlateSlendernessFormula web;
};

// Grouped by formula pair, not sorted by code. The runs do not overlap, and a new one must not
// either, because the lookup stops at the first match.
constexpr PlateSlendernessRow kPlateSlendernessRows[] = {
    {1, 4, PlateFlangeRolled, PlateWebOneFlange},
    {5, 5, PlateFlangeAngle, PlateWebAngle}, {7, 7, PlateFlangeAngle, PlateWebAngle},
    {6, 6, PlateFlangeAngle, PlateWebOneFlange}, {8, 9, PlateFlangeAngle, PlateWebOneFlange},
    {82, 83, PlateFlangeAngle, PlateWebOneFlange},
    {10, 15, PlateFlangeHalf, PlateWebTwoFlanges}, {20, 25, PlateFlangeHalf, PlateWebTwoFlanges},
    {16, 19, PlateFlangeQuarter, PlateWebTwoFlanges}, {77, 77, PlateFlangeQuarter, PlateWebTwoFlanges},
    {26, 29, PlateFlangeHalf, PlateWebOneFlange}, {32, 33, PlateFlangeHalf, PlateWebOneFlange},
    {49, 49, PlateFlangeHalf, PlateWebOneFlange},
    {30, 30, PlateFlangeWelded, PlateWebWelded}, {47, 47, PlateFlangeWelded, PlateWebWelded},
    {31, 31, PlateFlangeBox, PlateWebTwoFlanges}, {35, 35, PlateFlangeBox, PlateWebTwoFlanges},
    {42, 42, PlateFlangeBox, PlateWebTwoFlanges}, {44, 44, PlateFlangeBox, PlateWebTwoFlanges},
    {53, 53, PlateFlangeBox, PlateWebTwoFlanges}, {60, 60, PlateFlangeBox, PlateWebTwoFlanges},
    {75, 75, PlateFlangeBox, PlateWebTwoFlanges}, {80, 80, PlateFlangeBox, PlateWebTwoFlanges},
    {34, 34, PlateWallTube, PlateWallTube}, {36, 36, PlateWallTube, PlateWallTube},
    {46, 46, PlateWallTube, PlateWallTube}, {54, 54, PlateWallTube, PlateWallTube},
    {57, 57, PlateWallTube, PlateWallTube}, {61, 61, PlateWallTube, PlateWallTube},
    {37, 38, PlateFlangeRolled, PlateWebTwoFlanges}, {50, 50, PlateFlangeRolled, PlateWebTwoFlanges},
    {52, 52, PlateFlangeRolled, PlateWebTwoFlanges}, {58, 59, PlateFlangeRolled, PlateWebTwoFlanges},
    {39, 40, PlateFlangeChannelPair, PlateWebTwoFlanges},
    {48, 48, PlateFlangeWelded, PlateWebUnequal},
    {63, 63, PlateFlangeGapPair, PlateWebTwoFlanges}, {76, 76, PlateFlangeGapPair, PlateWebTwoFlanges},
    {68, 68, PlateFlangeGapAngles, PlateWebCrossAngles}, {81, 81, PlateFlangeGapAngles, PlateWebCrossAngles},
    {69, 70, PlateFlangeGapAngles, PlateWebOneFlange},
    {71, 71, PlateFlangeGapAngles, PlateWebGapAngles}, {84, 84, PlateFlangeGapAngles, PlateWebGapAngles},
    {85, 86, PlateFlangeTeeAngles, PlateWebOneFlange},
};

PlateSlendernessDims PlateSlendernessDimsOf(const SectionValues& s)
{
    return {s[kSecHeight], s[kSecWidth], s[kSecWidth2], s[kSecWeb], s[kSecFlange], s[kSecFlange2],
            s[kSecInner],  s[kSecRoot],  s[kSecGap1],   s[kSecGap2]};
}

// Shape 55: plates 28..35 of the built-up section.
bool PlateSlendernessBuiltUp(const SectionValues& s, CODE_Result& r)
{
    // Only Over and its flag are used here; the plate sizes come straight from s.
    PlateSlendernessDims d = PlateSlendernessDimsOf(s);
    const double flange = d.Over((s[33] - s[28]) * 0.5, s[29]);
    const double flange2 = d.Over((s[35] - s[30]) * 0.5, s[31]);
    const double web = d.Over((s[32] - s[30]) * 0.5, s[28]);
    const double web2 = d.Over(s[34], s[30]);
    // FlangeRatio3 is not written for this shape, so it keeps what the record held.
    if (!d.divisible) return false;
    r.FlangeRatio = flange;
    r.FlangeRatio2 = flange2;
    r.WebRatio = web;
    r.WebRatio2 = web2;
    return true;
}

// Shapes 78, 79, 87: the larger ratio of the two parts.
bool PlateSlendernessTwoParts(const SectionValues& s, const SectionParts& parts, CODE_Result& r)
{
    PlateSlendernessDims d = PlateSlendernessDimsOf(s);
    const SectionPart& p0 = parts[0];
    const SectionPart& p1 = parts[1];
    // The first part has its whole width less one web as overhang, the second only half of it. For
    // example 84 / 12 = 7 against 84 / 8 = 10.5 gives 10.5.
    const double flange = std::max(d.Over(p0.b - p0.tw - p0.r, p0.tf), d.Over(p1.b / 2 - p1.tw / 2 - p1.r, p1.tf));
    const double web = std::max(d.Over(p0.h - 2 * p0.tf - 2 * p0.r, p0.tw), d.Over(p1.h - 2 * p1.tf - 2 * p1.r, p1.tw));
    // Needed even after std::max: the placeholder 0.0 of a bad divisor would be hidden behind the
    // other part's ratio.
    if (!d.divisible) return false;
    r.FlangeRatio = flange;
    r.WebRatio = web;
    return true;
}

bool PlateSlendernessRatios(int shape, const SectionValues& s, const SectionParts& parts, CODE_Result& r)
{
    if (shape == 55) return PlateSlendernessBuiltUp(s, r);
    if (IsTwoPartShape(shape)) return PlateSlendernessTwoParts(s, parts, r);
    const PlateSlendernessRow* row = FindShapeRun<PlateSlendernessRow>(kPlateSlendernessRows, shape);
    // A shape without a row is no failure; the caller goes on with the ratios already in the
    // record.
    if (row == nullptr) return true;
    const PlateSlendernessDims d = PlateSlendernessDimsOf(s);
    const double flange = row->flange(d);
    const double web = row->web(d);
    // The second flange of the unequal I section.
    const double flange3 = shape == formulas::kUnequalFlangeI ? d.Over(d.b2 - d.tw, 2 * d.tf2) : r.FlangeRatio3;
    if (!d.divisible) return false;
    r.FlangeRatio = flange;
    r.WebRatio = web;
    r.FlangeRatio3 = flange3;
    return true;
}

}  // namespace

bool PlateSlenderness(int shape, const SectionValues& section, const SectionParts& parts, double ryOverE,
                      CODE_Result& result)
{
    if (!PlateSlendernessRatios(shape, section, parts, result)) return false;
    // A negative ryOverE counts as 0, which keeps the root real. With 0.0016 the root is 0.04, so
    // a web ratio of 50 gives 2.0.
    const double root = std::sqrt(std::max(ryOverE, 0.0));
    result.WebLimits[2] = root * result.WebRatio;
    result.WebLimits[3] = root * std::max(result.FlangeRatio, result.FlangeRatio3);
    return true;
}

}  // namespace steelru
