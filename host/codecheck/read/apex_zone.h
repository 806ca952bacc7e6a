// The stressed volume V of the apex zone of a glued laminated beam as its geometry bounds it from
// below (EN 1995-1-1 6.4.3 and Figure 6.9): the least V from which its volume factor k_vol =
// (V0/V)^0.2, V0 = 0.01 m³, may be taken, V being at most 2/3 of the beam's volume.
#pragma once

#include <string>

namespace codecheck {

inline constexpr double kReferenceVolume = 0.01;

// A curved beam's apex zone is its curved part, whose angle no file gives.
enum class ApexKind { DoubleTapered, Curved, PitchedCambered };

// What a member file gives of a beam with an apex; 0 of a value it does not give.
struct ApexGeometry {
    ApexKind kind = ApexKind::Curved;
    double b = 0.0;      // the section's width (m)
    double hap = 0.0;    // the depth at the apex (m)
    double alpha = 0.0;  // the slope of the upper edge at the apex, α_ap (rad)
    double rin = 0.0;    // the inner radius of the curved part (m)
    double span = 0.0;   // the member's length, taken as the beam's span (m)
};

// The least V, how it was taken ("the pitched cambered zone b·((r_in + hap)²·sin α·cos α −
// r_in²·α)") and which values beside b and hap it read.
struct ApexVolume {
    double volume = 0.0;
    std::string how;
    bool readsAngle = false;
    bool readsRadius = false;
    bool readsSpan = false;
};

// The least V the geometry gives: the zone of its kind (Figure 6.9) or two thirds of the least beam
// of its span, the smaller; a tenth of b·hap² where the kind's zone cannot be told (a curved beam,
// a value left out, a pitched cambered beam whose straight parts the figure cannot fit).
ApexVolume LeastApexVolume(const ApexGeometry& apex);

// The largest V the geometry gives, the smallest k_vol: the least of a double-tapered apex's b·hap²,
// a pitched cambered one's curved zone over 2α, b·2α·hap·(r_in + hap/2), and two thirds of the beam,
// 2/3·b·h·L, h the larger of hap and depth (the section's); 0 where the file gives none of them.
ApexVolume LargestApexVolume(const ApexGeometry& apex, double depth);

// k_vol = (V0/V)^0.2.
double VolumeFactor(double volume);

// Whether k_vol lies above that of the least V, with room times its room.
bool AboveLeastZone(double kvol, const ApexVolume& least, double room);

}  // namespace codecheck
