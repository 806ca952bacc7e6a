// The eight candidates of the stability combinations of compression with bending, per force
// case: which fibre's bending stress about y and about z enters, and the axis of the buckling
// term sigma_c / (kc * fc0d). The bending term about the other axis than the buckling axis
// carries km.
#pragma once

#include <array>

namespace timberfw {

enum EC5_Fibre : int { kNoFibre = -1, kFibre1 = 0, kFibre2 = 1 };
enum EC5_BucklingAxis : int { kBucklingY = 0, kBucklingZ = 1 };

struct EC5_StabilityCandidate {
    EC5_Fibre y;
    EC5_Fibre z;
    EC5_BucklingAxis axis;
};

using EC5_StabilityCandidates = std::array<EC5_StabilityCandidate, 8>;

// Axial force and bending about y: km * sy1/fmy + dz, sy1/fmy + dy, twice, then fibre 2.
inline constexpr EC5_StabilityCandidates kStabilityCandidatesY = {{
    {kFibre1, kNoFibre, kBucklingZ},
    {kFibre1, kNoFibre, kBucklingY},
    {kFibre1, kNoFibre, kBucklingZ},
    {kFibre1, kNoFibre, kBucklingY},
    {kFibre2, kNoFibre, kBucklingZ},
    {kFibre2, kNoFibre, kBucklingY},
    {kFibre2, kNoFibre, kBucklingZ},
    {kFibre2, kNoFibre, kBucklingY},
}};

// Axial force and bending about z: sz1/fmz + dz, km * sz1/fmz + dy, the same of fibre 2, twice.
inline constexpr EC5_StabilityCandidates kStabilityCandidatesZ = {{
    {kNoFibre, kFibre1, kBucklingZ},
    {kNoFibre, kFibre1, kBucklingY},
    {kNoFibre, kFibre2, kBucklingZ},
    {kNoFibre, kFibre2, kBucklingY},
    {kNoFibre, kFibre1, kBucklingZ},
    {kNoFibre, kFibre1, kBucklingY},
    {kNoFibre, kFibre2, kBucklingZ},
    {kNoFibre, kFibre2, kBucklingY},
}};

// Axial force and biaxial bending: every pair of fibres, each with both buckling axes.
inline constexpr EC5_StabilityCandidates kStabilityCandidatesBiaxial = {{
    {kFibre1, kFibre1, kBucklingZ},
    {kFibre1, kFibre1, kBucklingY},
    {kFibre1, kFibre2, kBucklingZ},
    {kFibre1, kFibre2, kBucklingY},
    {kFibre2, kFibre1, kBucklingZ},
    {kFibre2, kFibre1, kBucklingY},
    {kFibre2, kFibre2, kBucklingZ},
    {kFibre2, kFibre2, kBucklingY},
}};

}  // namespace timberfw
