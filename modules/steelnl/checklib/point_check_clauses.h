// Clause triples of the cross-section checks at a point: standard, check, formula.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/point_checks.h"

namespace nenlib {

struct ClauseTriple {
    int16_t Standard;
    int16_t Check;
    int16_t Formula;
};

// A single-force check: NEN 6770 for classes 1 to 3, NEN 6771 for a class-4 section.
struct SingleForceClauses {
    ClauseTriple Sections;
    ClauseTriple Class4;
};

inline constexpr SingleForceClauses kTensionClauses{{kStandardSections, 20001, 20801},
                                                    {kStandardStability, 22103, 22301}};
inline constexpr SingleForceClauses kCompressionClauses{{kStandardSections, 20002, 20802},
                                                        {kStandardStability, 22104, 22303}};
inline constexpr SingleForceClauses kBendingClauses{{kStandardSections, 20003, 20803},
                                                    {kStandardStability, 22105, 22306}};
inline constexpr SingleForceClauses kShearClauses{{kStandardSections, 20004, 20804},
                                                  {kStandardStability, 22106, 22309}};

inline constexpr ClauseTriple kTorsionClauses{kStandardSections, 20005, 20805};

// Plastic N + M: the check per shape and its formulas.
enum : int16_t {
    kCheckInteractionUnsupported = 20006,
    kCheckInteractionI = 20007,
    kCheckInteractionTube = 20008,
    kCheckInteractionBox = 20009,
};

// Formulas of an interaction, in the order (low shear, high shear) × (no axial term, axial term).
struct InteractionFormulas {
    int16_t LowShear[2];
    int16_t HighShear[2];
};

inline constexpr InteractionFormulas kIFormulasY{{20806, 20807}, {20808, 20809}};
inline constexpr InteractionFormulas kIFormulasZ{{20810, 20811}, {20812, 20813}};
inline constexpr InteractionFormulas kBoxFormulas{{20816, 20817}, {20818, 20819}};
inline constexpr int16_t kTubeFormulaLowShear = 20814;
inline constexpr int16_t kTubeFormulaHighShear = 20815;

inline constexpr ClauseTriple kBiaxialClauses{kStandardSections, 20010, 20820};

// The general elastic stress check.
inline constexpr int16_t kCheckElasticStresses = 20014;
inline constexpr ClauseTriple kNormalStressClauses{kStandardSections, kCheckElasticStresses, 20835};
inline constexpr ClauseTriple kShearStressClauses{kStandardSections, kCheckElasticStresses, 20836};
inline constexpr ClauseTriple kComparisonStressClauses{kStandardSections, kCheckElasticStresses, 20837};
// Von Mises stress against 1.2 fy for a rolled I under small axial force.
inline constexpr ClauseTriple kComparisonStressRolledClauses{kStandardSections, kCheckElasticStresses, 20838};

}  // namespace nenlib
