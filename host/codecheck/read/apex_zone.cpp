#include "host/codecheck/read/apex_zone.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/codecheck/read/section_view.h"

namespace codecheck {
namespace {

// No apex zone is smaller: a curve of 5° (β 0.087) whose inner radius is the apex depth stresses
// b·β·hap·(r_in + hap/2) = 0.13·b·hap², any real curve more.
constexpr double kLeastApexShare = 0.1;
// A double-tapered apex of any slope up to 45° (tan α 1) stresses at least b·hap²·(1 − 1/4).
constexpr double kLeastDoubleTaperedShare = 0.75;
// V is taken as at most two thirds of the beam's volume (EN 1995-1-1 6.4.3).
constexpr double kBeamShare = 2.0 / 3.0;

ApexVolume Floor(const ApexGeometry& a) { return {kLeastApexShare * a.b * a.hap * a.hap, "a tenth of b·hap²"}; }

// The smaller of the zone and two thirds of the beam, by the values both read.
ApexVolume Capped(ApexVolume zone, double beam, const char* beamHow)
{
    const double capped = kBeamShare * beam;
    if (!(capped < zone.volume)) return zone;
    zone.volume = capped;
    zone.how = beamHow;
    zone.readsSpan = true;
    return zone;
}

// Figure 6.9 a: the zone hap long about the apex, b·hap²·(1 − tan α/4). The beam's depth falls from
// hap to a depth at its supports of 0 or more, so it holds b·L·hap/2 at least.
ApexVolume DoubleTapered(const ApexGeometry& a)
{
    if (!(a.span > 0.0)) return Floor(a);
    const double square = a.b * a.hap * a.hap;
    ApexVolume zone{kLeastDoubleTaperedShare * square, "the double-tapered zone of any slope up to 45°, 0.75·b·hap²"};
    if (a.alpha > 0.0)
        zone = {square * (1.0 - std::tan(a.alpha) / 4.0), "the double-tapered zone b·hap²·(1 − tan α/4)", true};
    return Capped(std::move(zone), a.b * a.span * a.hap / 2.0,
                  "two thirds of the least double-tapered beam of its span, 2/3·b·L·hap/2");
}

// The beam of Figure 6.9 c over its span L about its apex, the centre of its curve at 0: over its
// curved inner edge, |x| ≤ r_in·sin α, it reaches from the arc √(r_in² − x²) up to the upper edge
// r − |x|·tan α (r = r_in + hap); beyond, its straight parts are r − r_in/cos α deep.
double PitchedCamberedBeam(const ApexGeometry& a, double r)
{
    const double half = a.span / 2.0;
    const double curvedEnd = std::min(half, a.rin * std::sin(a.alpha));
    const double underArc = (curvedEnd * std::sqrt(a.rin * a.rin - curvedEnd * curvedEnd) +
                             a.rin * a.rin * std::asin(std::min(curvedEnd / a.rin, 1.0))) /
                            2.0;
    const double overCurve = r * curvedEnd - curvedEnd * curvedEnd * std::tan(a.alpha) / 2.0 - underArc;
    const double straight = std::max(half - curvedEnd, 0.0) * (r - a.rin / std::cos(a.alpha));
    return 2.0 * a.b * (overCurve + straight);
}

// Figure 6.9 c: the inner edge curved over 2α, its straight parts parallel to the upper edge, the
// zone between the radii at the curve's ends, b·(r²·sin α·cos α − r_in²·α). Where the upper edge
// at those radii, r·cos α from the centre, lies within r_in, the beam is none the figure draws.
ApexVolume PitchedCambered(const ApexGeometry& a)
{
    const double r = a.rin + a.hap;
    if (!(a.alpha > 0.0 && a.rin > 0.0 && a.span > 0.0) || !(r * std::cos(a.alpha) > a.rin)) return Floor(a);
    ApexVolume zone{a.b * (r * r * std::sin(a.alpha) * std::cos(a.alpha) - a.rin * a.rin * a.alpha),
                    "the pitched cambered zone b·((r_in + hap)²·sin α·cos α − r_in²·α)", true, true};
    return Capped(std::move(zone), PitchedCamberedBeam(a, r), "two thirds of the pitched cambered beam over its span");
}

}  // namespace

ApexVolume LeastApexVolume(const ApexGeometry& apex)
{
    ApexVolume least = apex.kind == ApexKind::DoubleTapered     ? DoubleTapered(apex)
                       : apex.kind == ApexKind::PitchedCambered ? PitchedCambered(apex)
                                                                : Floor(apex);
    if (!Usable(least.volume)) return Floor(apex);
    return least;
}

ApexVolume LargestApexVolume(const ApexGeometry& a, double depth)
{
    ApexVolume largest;
    const auto take = [&](double volume, const char* how) {
        if (!Usable(volume) || (largest.volume > 0.0 && volume >= largest.volume)) return;
        largest = {volume, how};
    };
    if (a.kind == ApexKind::DoubleTapered) take(a.b * a.hap * a.hap, "the double-tapered apex b·hap²");
    if (a.kind == ApexKind::PitchedCambered && a.alpha > 0.0 && a.rin > 0.0)
        take(a.b * 2.0 * a.alpha * a.hap * (a.rin + a.hap / 2.0), "the curved zone b·2α·hap·(r_in + hap/2)");
    if (a.span > 0.0) take(kBeamShare * a.b * std::max(a.hap, depth) * a.span, "two thirds of the beam, 2/3·b·h·L");
    return largest;
}

double VolumeFactor(double volume) { return std::pow(kReferenceVolume / volume, 0.2); }

bool AboveLeastZone(double kvol, const ApexVolume& least, double room)
{
    return Usable(least.volume) && kvol > VolumeFactor(least.volume) * room;
}

}  // namespace codecheck
