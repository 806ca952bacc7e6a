// The steps of one BS point check that RunChecks calls in order, each over the point's context.
#pragma once

#include <optional>

#include "modules/steeluk/calc/bs_point.h"

namespace steeluk {

// Classification of the plates and the section: ratios, limits, the part classes, the web's
// shear-buckling class and SectionClass (bs_classification.cpp).
void ClassifySection(BsPoint& p);
// The effective plastic moduli SeffY, SeffZ of a semi-compact section under bending, between the
// elastic and the plastic moduli (bs_semi_compact.cpp).
void SemiCompactModulus(BsPoint& p);
// The effective section of a slender section, which may change the force case
// (bs_effective_section.cpp); a slender section no rule covers refuses the point.
void SlenderEffectiveSection(BsPoint& p);
// The compressed flange (LengthLTKind) and the effective length LengthLT of lateral-torsional
// buckling; no flange in compression sets flag 0x4 and leaves LengthLT 0. A LaterBuck outside
// 0..2 refuses the point.
void CompressedFlangeAndLength(BsPoint& p);
// Lateral-torsional buckling: the torsion constants, mLT, and Mb (py S, or pb S from lambdaLT).
// Refuses a length LE that is none, a section value the rule divides by that is not above 0, and
// a lambdaLT that is no number.
void LateralTorsionalBuckling(BsPoint& p);
// Section resistances: shear capacities with the net shear area, Pc and Pt, the moment
// capacities with the 1.2 cap and the reduction for high shear, shear buckling of a slender web,
// and the moment factors and governing moments. Refuses made-up areas, moduli and net factors.
void SectionResistances(BsPoint& p);
// The slendernesses, and under compression the strut curves, pc and the resistances Pcy, Pcz
// (Pc of the section for an axis that does not buckle).
void CompressiveStrength(BsPoint& p);
// The governing section-strength ratio UFS (the larger of the strength and the shear ratios);
// a demand on a capacity that is not above 0 refuses the point.
double SectionStrengthRatio(BsPoint& p);
// The shear ratio along y (PvY) or z (Vb of a slender web, else PvZ); none for a force on a
// capacity that is not above 0.
enum class ShearAxis { Y = 1, Z = 2 };
std::optional<double> ShearRatio(const CODE_Result& r, double force, ShearAxis axis);
// The member-buckling ratios and the governing UFB (bs_member_buckling.cpp): the interactions of
// the I and H and of the hollow sections, and the general ones through the corner rule; a demand
// on a divisor that is none refuses the point.
double MemberBucklingRatio(BsPoint& p);
// Whether the point, refused by a check of its moments, fails in shear all the same: a shear ratio
// beyond the ratio limit (bs_shear_failure.cpp).
bool FailsInShear(const BsPoint& p);
// The point failed in shear, the ratios of the checks the refusal left unformed cleared and its
// reason kept with flag 0x2000. The status.
int ShearFailure(BsPoint& p);

}  // namespace steeluk
