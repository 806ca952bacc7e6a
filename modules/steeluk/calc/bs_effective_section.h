// The effective section of a slender BS section: the widths its slender plates lose and the
// effective area, centroid shifts and elastic moduli that remain.
#pragma once

#include <optional>

#include "modules/steeluk/calc/bs_point.h"

namespace steeluk {

// Removed widths: a1, a2 at the upper flange's tips, b1, b2 at the lower flange's, dw of the web
// with its centre zw above the bottom fibre (and yb from side 17 where a rule gives it).
struct RemovedWidths {
    double a1 = 0.0;
    double a2 = 0.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double dw = 0.0;
    double zw = 0.0;

    bool Any() const { return a1 != 0.0 || a2 != 0.0 || b1 != 0.0 || b2 != 0.0 || dw != 0.0; }
    void ClearUpper() { a1 = a2 = 0.0; }
    void ClearLower() { b1 = b2 = 0.0; }
};

// The plates of the point the effective-width rules measure: the lower flange of a section with
// one flange thickness is the upper one.
struct EffectivePlates {
    double T2 = 0.0;  // lower flange thickness
    double B2 = 0.0;  // lower flange width
};

EffectivePlates EffectivePlatesOf(const BsPoint& p);

// Modes of the widths and kinds of the properties: axial force, bending about y, about z.
enum EffectiveMode : int { kModeAxial = 0, kModeMy = 1, kModeMz = 2 };

// Families whose effective section this module builds by effective widths: rolled and welded I
// and H sections with one web.
bool HasEffectiveWidthRule(SHORT family);

// The flange tips a slender flange loses (all four; the caller keeps those of the slender
// flanges and of the compressed side).
RemovedWidths FlangeIneffectiveWidths(const BsPoint& p, int mode);

// The web depth a slender web loses: in uniform compression (mode 0), or under the edge stresses
// f1 (top) and f2 (bottom, Pa) with psi their ratio; none when no edge is compressed. False when
// the web plate's depth (section value 3) a stress gradient needs is not above 0: the web would
// lose nothing.
bool WebIneffectiveDepth(const BsPoint& p, int mode, double psi, double f1, double f2, RemovedWidths& w);

struct EffectiveResult {
    double Aeff = 0.0;
    double eNy = 0.0;
    double eNz = 0.0;
    double Zeff = 0.0;  // ZeffY for the kinds 0 and 1, ZeffZ for kind 2
    double f1 = 0.0;    // web edge stresses (kinds 0 and 1)
    double f2 = 0.0;
    double psi = 1.0;
};

// The properties of the section less the removed widths; none when what remains has no area,
// no second moment or no fibre distance to divide by. eNyAxial is the shift found under the
// axial force, which the web stresses under My take with N.
std::optional<EffectiveResult> EffectiveProperties(const BsPoint& p, int kind, const RemovedWidths& w,
                                                   double eNyAxial);

}  // namespace steeluk
