// The effective section of a slender BS section: the widths its slender plates lose and the
// effective area, centroid shifts and elastic moduli that remain.
#pragma once

#include <optional>

#include "modules/steeluk/calc/bs_point.h"

namespace steeluk {

// How the effective widths of a family lie in its section.
enum class EffectiveLayout {
    IShape,   // flanges centred on one web (or on two webs back to back)
    TwoIs,    // two I sections side by side: each flange has four outstands
    Tee,      // one flange and a stem
    Channel,  // the web on side 17, the flange tips towards side 16
    Box,      // two flanges between two webs
};

struct EffectiveFamily {
    EffectiveLayout layout;
    double outstand;  // effective outstand of a flange in T eps: 15 rolled, 13 welded
    bool welded;      // a welded outstand is measured from the web's face
    int webs;         // the webs a uniform compression removes the web depth from
};

// The family's effective-width rule; none for a family the rules do not cover.
std::optional<EffectiveFamily> EffectiveFamilyOf(SHORT family);

// Removed widths: a1, a2 at the upper flange's tips, b1, b2 at the lower flange's (a1, b1 on
// side 17 and a2, b2 on side 16 where the flanges are centred; a1, b1 the tips of a channel and
// the removed widths of a box's flanges), dw of the web (for the layouts of two webs: of both)
// with its centre zw above the bottom fibre, and yb the centre of the removed flange widths from
// side 17 (channels and boxes).
struct RemovedWidths {
    double a1 = 0.0;
    double a2 = 0.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double dw = 0.0;
    double zw = 0.0;
    double yb = 0.0;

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

// A tee's flange is on the side of the nearer extreme fibre (steelsect::TeeFlangeOnTop).
bool TeeFlangeOnTop(const BsPoint& p);

// Modes of the widths and kinds of the properties: axial force, bending about y, about z.
enum EffectiveMode : int { kModeAxial = 0, kModeMy = 1, kModeMz = 2 };

// The flange widths a slender flange loses (the caller keeps those of the slender flanges and of
// the compressed side); for a box in mode 2 the depth dw its compressed web loses instead.
RemovedWidths FlangeIneffectiveWidths(const BsPoint& p, const EffectiveFamily& f, int mode);

// The depth a slender web loses: in uniform compression (mode 0, of every web), or under the
// edge stresses f1 (top, or side 16 in mode 2) and f2 (bottom, or side 17, Pa) with psi their
// ratio; none when no edge is compressed. A tee's stem loses its compressed depth beyond the
// effective outstand. False when the plate's depth (section value 3, or 8 in mode 2) a stress
// gradient needs is not above 0.
bool WebIneffectiveDepth(const BsPoint& p, const EffectiveFamily& f, int mode, double psi, double f1, double f2,
                         RemovedWidths& w);

struct EffectiveResult {
    double Aeff = 0.0;
    double eNy = 0.0;   // shift of the effective centroid towards the top
    double eNz = 0.0;   // ... towards side 16
    double Zeff = 0.0;  // ZeffY for the kinds 0 and 1, ZeffZ for kind 2
    double f1 = 0.0;    // edge stresses: top and bottom (kinds 0, 1), sides 16 and 17 (kind 2)
    double f2 = 0.0;
    double psi = 1.0;
};

// The properties of the section less the removed widths; none when what remains has no area,
// no second moment or no fibre distance to divide by. eNAxial is the shift found under the axial
// force (eNy for kind 1, eNz for kind 2), which the edge stresses take with N.
std::optional<EffectiveResult> EffectiveProperties(const BsPoint& p, const EffectiveFamily& f, int kind,
                                                   const RemovedWidths& w, double eNAxial);

}  // namespace steeluk
