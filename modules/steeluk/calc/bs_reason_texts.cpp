/*
 * Pairs each reason number of the module with the wording shown to the user. One constant table
 * serves both functions: BsReasonTexts hands out the whole of it, and BsReasonTextOf searches it
 * for a single number. Nothing is built or changed at run time, so the calls need no set-up and
 * may come in any order.
 */
#include "modules/steeluk/calc/bs_reason_texts.h"

#include <algorithm>

#include "modules/steeluk/calc/bs_reasons.h"

namespace steeluk {
namespace {

// A new reason needs a row here as well; without one the code still compiles, but the lookup
// returns an empty text. Neighbouring literals are joined as they stand, so each piece but the
// last ends in a space.
constexpr BsReasonText kReasonTexts[] = {
    {kReasonInvalidSection,
     "a section value is no number or beyond 1e12, or one the checks divide by is zero or negative"},
    {kReasonInvalidMaterial,
     "the yield strength or the modulus of the material is zero, negative, beyond 1e12 or no number, or no "
     "design strength is left after the reduction for the plate thickness"},
    {kReasonInvalidForces, "a force or moment at the point is no number or beyond 1e12"},
    {kReasonNotEvaluable, "a check could not be evaluated for the forces at the point"},
    {kReasonUnsupportedShape, "the BS 5950 checks have no rule for the shape of the section"},
    {kReasonInvalidRatioLimit,
     "the admissible ratio of the calculation case is zero, negative, beyond 1e12 or no number"},
    {kReasonInvalidBuckFactor,
     "an effective-length factor at the point is no number or beyond 1e12, or below 1e-6 about an axis checked for "
     "buckling"},
    {kReasonBucklingLength,
     "a buckling length the checks need (the segment of an axis checked for buckling, the effective length of "
     "lateral-torsional buckling or the panel of a slender web) is zero, negative or no number"},
    {kReasonNoEffectiveSection,
     "the section is slender and the BS 5950 checks have no effective section for its shape or its proportions"},
    {kReasonSectionStrengthNotEvaluable,
     "the section-strength check could not be evaluated: an axial or moment capacity it divides by is not "
     "above 0 (under high shear py (S - rho Sv) may leave none)"},
    {kReasonShearNotEvaluable,
     "the shear check could not be evaluated: a shear force acts on a shear capacity that is not above 0"},
    {kReasonBucklingNotEvaluable,
     "the member-buckling or lateral-torsional buckling check could not be evaluated: a compression "
     "resistance, moment capacity or buckling moment it divides by is not above 0 or no number"},
    {kReasonCompressionNotEvaluable,
     "the compressive strength could not be evaluated: a compression resistance is no number or beyond 1e12"},
};

}  // namespace

std::span<const BsReasonText> BsReasonTexts()
{
    // The span refers to the table itself, which lives as long as the program, so callers may keep
    // it.
    return kReasonTexts;
}

std::string_view BsReasonTextOf(LONG reason)
{
    // Compares numbers instead of indexing by them, so a number outside the table is harmless:
    // kFirstModuleReason + 5 finds the unsupported shape, + 14 finds nothing.
    const auto found = std::find_if(std::begin(kReasonTexts), std::end(kReasonTexts),
                                    [reason](const BsReasonText& entry) { return entry.reason == reason; });
    return found == std::end(kReasonTexts) ? std::string_view{} : found->text;
}

}  // namespace steeluk
