#pragma once

#include <cmath>

#include "modules/steelru/formulas/tee_flange.h"

namespace steelru::formulas {

// The welded I with unequal flanges (shape code 48): flange b x tf on fibre 1, b2 x tf2 on fibre 2.
inline constexpr int kUnequalFlangeI = 48;

// The two flanges of an I-section or tee: flange 1 (b1 x t1, extreme fibre at d18 from the
// centroid) and flange 2 (b2 x t2, at d19).
struct FlangePair {
    double b1 = 0.0;
    double t1 = 0.0;
    double b2 = 0.0;
    double t2 = 0.0;
    double d18 = 0.0;
    double d19 = 0.0;
};

// The plates as they lie: b1, t1 (properties 5, 11) are a tee's flange, which lies on fibre 2
// when flangeFibre is 2; the plates then change places, so that flange 1 stays the plate at d18.
constexpr FlangePair FlangesByFibre(const FlangePair& plates, int flangeFibre)
{
    if (flangeFibre != kFlangeOnFibre2) return plates;
    return {plates.b2, plates.t2, plates.b1, plates.t1, plates.d18, plates.d19};
}

// Section group 7, the tees.
inline constexpr int kTeeGroup = 7;

// A tee's plates as its lateral buckling and out-of-plane factor read them: its flange b1 x t1 and
// a plate b2 x t2 at its stem's tip, none where that plate repeats the flange within 0.1 % (as
// tables round it): a profile that writes every flange twice gives the tee alone so.
inline FlangePair TeePlates(FlangePair plates)
{
    const auto repeats = [](double value, double twin) { return std::fabs(value - twin) <= 1e-3 * std::fabs(twin); };
    if (repeats(plates.b2, plates.b1) && repeats(plates.t2, plates.t1)) plates.b2 = plates.t2 = 0.0;
    return plates;
}

// One flange of the pair: its width, thickness and the distance of its centre from the centroid.
struct FlangePlate {
    double b = 0.0;
    double t = 0.0;
    double arm = 0.0;
};

// The pair as lateral buckling of unequal flanges orders it: flange A the more developed one,
// whose extreme fibre lies nearer the centroid (flange 1 when d19 > d18), flange B the other,
// whichever fibre the member is written with each on.
struct FlangesAB {
    bool firstIsA = false;
    FlangePlate a;
    FlangePlate b;
};

constexpr FlangesAB OrderFlangesAB(const FlangePair& f)
{
    const FlangePlate first{f.b1, f.t1, f.d18 - f.t1 / 2.0};
    const FlangePlate second{f.b2, f.t2, f.d19 - f.t2 / 2.0};
    if (f.d19 > f.d18) return {true, first, second};
    return {false, second, first};
}

// Second moment of a flange plate about the web: width³·thickness/12.
constexpr double FlangeSecondMoment(double width, double thickness)
{
    return width * width * width * thickness / 12.0;
}

}  // namespace steelru::formulas
