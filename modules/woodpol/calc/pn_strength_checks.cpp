/*
 * Turns the stresses, strengths and buckling factors of one point into utilisation ratios.
 * CheckStressCase looks up the steps for the stress case in a table, runs them in order on one
 * shared result and then adds shear. The combined checks differ only in constant descriptions:
 * RunCombined computes two or eight candidates from such a description and PickGoverning keeps the
 * largest. Because the result is shared, a later step may replace the governing bending stresses
 * that an earlier one left, so the order within a table row matters.
 */
#include "modules/woodpol/calc/pn_strength_checks.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/timbercommon/match_sign.h"

namespace woodpol {

namespace {

using CheckStep = void (*)(const PnCaseInput& in, PnStrengthRatios& out);

// The factor of a bending term, and the axial term added to a candidate.
enum class Term : unsigned char { kNone, kOne, kKm };
enum class Axial : unsigned char { kNone, kT, kDy, kDz };

// Describes one candidate as |y * my / FmYD + z * mz / FmZD + axial|, where y and z are each 0, 1
// or Km.
struct CandidateForm {
    Term y;
    Term z;
    Axial axial;
};

// A combined check: even and odd candidates over the fibre pairs of its n entries.
struct CombinedCheck {
    // Either 2, where the candidates are the two fibres, or 8, where they are fibre pairs; the
    // value also selects the stress lists that are read.
    int n;
    int mask;
    PnTarget target;
    CandidateForm even;
    CandidateForm odd;
    bool memberCheck;  // made only when the member buckles in compression
};

constexpr double kMemberSlenderness = 0.5;

// With two entries the index is the fibre itself, so the even and odd forms have to be equal;
// otherwise the fibres would be judged by different rules.
constexpr CombinedCheck kBendingZ{2, kPnMaskMz, PnTarget::kSection, {Term::kNone, Term::kOne, Axial::kNone},
                                  {Term::kNone, Term::kOne, Axial::kNone}, false};
// Even candidates take bending about y in full and reduce z by Km, odd ones the reverse, so each
// fibre pair is tried both ways.
constexpr CombinedCheck kBiaxial{8, kPnMaskMy | kPnMaskMz, PnTarget::kSection, {Term::kOne, Term::kKm, Axial::kNone},
                                 {Term::kKm, Term::kOne, Axial::kNone}, false};
constexpr CombinedCheck kSectionNMy{2, kPnMaskMy, PnTarget::kSection, {Term::kOne, Term::kNone, Axial::kT},
                                    {Term::kOne, Term::kNone, Axial::kT}, false};
// Even candidates join full bending with the KcY term, odd ones join bending reduced by Km with
// the KcZ term. The z term is absent, so candidates 0 and 2 are equal, and the lower index is
// reported on a tie.
constexpr CombinedCheck kMemberNMy{8, kPnMaskMy, PnTarget::kMember, {Term::kOne, Term::kNone, Axial::kDy},
                                   {Term::kKm, Term::kNone, Axial::kDz}, true};
constexpr CombinedCheck kSectionNMz{2, kPnMaskMz, PnTarget::kSection, {Term::kNone, Term::kOne, Axial::kT},
                                    {Term::kNone, Term::kOne, Axial::kT}, false};
// The mirror of the y case: here Km goes with the KcY term and full bending about z with the KcZ
// term.
constexpr CombinedCheck kMemberNMz{8, kPnMaskMz, PnTarget::kMember, {Term::kNone, Term::kKm, Axial::kDy},
                                   {Term::kNone, Term::kOne, Axial::kDz}, true};
constexpr CombinedCheck kSectionNMyMz{8, kPnMaskMy | kPnMaskMz, PnTarget::kSection,
                                      {Term::kOne, Term::kKm, Axial::kT}, {Term::kKm, Term::kOne, Axial::kT}, false};
constexpr CombinedCheck kMemberNMyMz{8, kPnMaskMy | kPnMaskMz, PnTarget::kMember,
                                     {Term::kOne, Term::kKm, Axial::kDy}, {Term::kKm, Term::kOne, Axial::kDz}, true};

double Factor(Term term, double km)
{
    switch (term) {
    case Term::kOne: return 1.0;
    case Term::kKm: return km;
    default: return 0.0;
    }
}

// t: tension over ft,0,d, or compression over fc,0,d squared; dy, dz: compression over kc fc,0,d.
double AxialTerm(Axial axial, const PnCaseInput& in)
{
    const double sc = in.Stress.SigmaC;
    const PnDesignStrengths& f = in.Strength;
    switch (axial) {
    // N selects the formula while the stress is SigmaC in both branches; N of exactly 0 takes the
    // linear one. With SigmaC 5 and FcD 10 compression gives 0.5 squared, 0.25, whereas the kDy
    // term with KcY 0.5 gives 5 / 5 = 1.0.
    case Axial::kT: return in.N <= 0.0 ? sc / f.FtD : (sc / f.FcD) * (sc / f.FcD);
    case Axial::kDy: return sc / (in.Stability.KcY * f.FcD);
    case Axial::kDz: return sc / (in.Stability.KcZ * f.FcD);
    default: return 0.0;
    }
}

// Compression with buckling about an axis whose relative slenderness is above 0.5.
bool MemberCheckApplies(const PnCaseInput& in)
{
    // The slenderness limit is strict: a relative slenderness of exactly 0.5 does not call for the
    // member check.
    const PnStabilityFactors& k = in.Stability;
    return timbercommon::MatchSign(in.N, timbercommon::kPatternPositive) && (k.BucklingY == 1 || k.BucklingZ == 1) &&
           (k.LambdaRelY > kMemberSlenderness || k.LambdaRelZ > kMemberSlenderness);
}

// The index of the first largest value; the first that is no number wins.
int FirstLargest(std::span<const double> values)
{
    int index = 0;
    for (int i = 1; i < static_cast<int>(values.size()); ++i) {
        if (std::isnan(values[static_cast<size_t>(index)])) break;
        // Written as a negated <= so that NaN, for which each comparison is false, is taken as the
        // new largest; the test above then stops the loop on it. {0.4, NaN, 0.9} gives 1, and
        // {0.7, 0.7} gives 0 because a tie does not move the index.
        if (!(values[static_cast<size_t>(i)] <= values[static_cast<size_t>(index)])) index = i;
    }
    return index;
}

void RunCombined(const CombinedCheck& check, const PnCaseInput& in, PnStrengthRatios& out)
{
    // Leaving here keeps the result untouched, so RatioMember stays 0 and the bending stresses of
    // the section check remain the governing ones.
    if (check.memberCheck && !MemberCheckApplies(in)) return;
    const PnCandidateStresses s = FillCandidateStresses(in.Stress);
    const std::span<const double> my = check.n == 2 ? std::span<const double>(s.My2) : std::span<const double>(s.My8);
    const std::span<const double> mz = check.n == 2 ? std::span<const double>(s.Mz2) : std::span<const double>(s.Mz8);
    PnCandidates c{};
    for (size_t i = 0; i < static_cast<size_t>(check.n); ++i) {
        const CandidateForm& form = i % 2 == 0 ? check.even : check.odd;
        // The absolute value is taken of the sum, so terms of opposite sign offset each other
        // within a candidate. With my / FmYD = 0.6, mz / FmZD = 0.4, Km = 0.7 and no axial term,
        // the even form gives 0.6 + 0.28 = 0.88 and the odd form 0.42 + 0.4 = 0.82.
        c[i] = std::fabs(Factor(form.y, in.Km) * my[i] / in.Strength.FmYD +
                         Factor(form.z, in.Km) * mz[i] / in.Strength.FmZD + AxialTerm(form.axial, in));
    }
    PickGoverning(c, check.n, check.mask, check.target, s, out);
}

void CheckTension(const PnCaseInput& in, PnStrengthRatios& out)
{
    out.RatioAxial = std::fabs(in.Stress.SigmaT / in.Strength.FtD);
}

void CheckCompression(const PnCaseInput& in, PnStrengthRatios& out)
{
    // Kc reduces the strength, so a smaller factor raises the ratio: stress 4, FcD 10 and Kc 0.5
    // give 0.8.
    out.RatioAxial = std::fabs(in.Stress.SigmaC / (in.Stability.Kc * in.Strength.FcD));
}

// Both fibres against fm,y,d kcrit; the governing fibre's stress goes with the ratio.
void CheckBendingY(const PnCaseInput& in, PnStrengthRatios& out)
{
    const double f = in.Strength.FmYD * in.Stability.Kcrit;
    const std::array<double, 2> r = {std::fabs(in.Stress.SigmaMy1 / f), std::fabs(in.Stress.SigmaMy2 / f)};
    const int i = FirstLargest(r);
    out.RatioBendingY = r[static_cast<size_t>(i)];
    // This is provisional where a combined check follows: one whose mask includes My overwrites it
    // with the stress of its own governing candidate.
    out.GovSigmaMy = i == 0 ? in.Stress.SigmaMy1 : in.Stress.SigmaMy2;
}

// These wrappers bind each description to the CheckStep signature, so that the case table can hold
// plain function pointers.
void CheckBendingZ(const PnCaseInput& in, PnStrengthRatios& out) { RunCombined(kBendingZ, in, out); }
void CheckBiaxial(const PnCaseInput& in, PnStrengthRatios& out) { RunCombined(kBiaxial, in, out); }
void CheckSectionNMy(const PnCaseInput& in, PnStrengthRatios& out) { RunCombined(kSectionNMy, in, out); }
void CheckMemberNMy(const PnCaseInput& in, PnStrengthRatios& out) { RunCombined(kMemberNMy, in, out); }
void CheckSectionNMz(const PnCaseInput& in, PnStrengthRatios& out) { RunCombined(kSectionNMz, in, out); }
void CheckMemberNMz(const PnCaseInput& in, PnStrengthRatios& out) { RunCombined(kMemberNMz, in, out); }
void CheckSectionNMyMz(const PnCaseInput& in, PnStrengthRatios& out) { RunCombined(kSectionNMyMz, in, out); }
void CheckMemberNMyMz(const PnCaseInput& in, PnStrengthRatios& out) { RunCombined(kMemberNMyMz, in, out); }

void ShearChecks(const PnCaseInput& in, PnStrengthRatios& out)
{
    out.RatioShearZ = std::fabs(in.Stress.TauZ / in.Strength.FvD);
    out.RatioShearY = std::fabs(in.Stress.TauY / in.Strength.FvD);
}

// Has to agree with the number of rows below: it is also the bound that CheckStressCase tests
// before it indexes the table. Rows with fewer than three steps are filled up with null pointers.
constexpr int kStressCases = 9;
using CaseSteps = std::array<CheckStep, 3>;

// By stress case 0 to 8; bending about y with kcrit runs first.
constexpr std::array<CaseSteps, kStressCases> kCaseSteps = {{
    {CheckTension},
    {CheckBendingY},
    {CheckBendingZ},
    {CheckBendingY, CheckBiaxial},
    {CheckCompression},
    {CheckBendingY, CheckSectionNMy, CheckMemberNMy},
    {CheckSectionNMz, CheckMemberNMz},
    {CheckBendingY, CheckSectionNMyMz, CheckMemberNMyMz},
    {},
}};

}  // namespace

PnCandidateStresses FillCandidateStresses(const PnStresses& s)
{
    const double y1 = s.SigmaMy1, y2 = s.SigmaMy2, z1 = s.SigmaMz1, z2 = s.SigmaMz2;
    // In the lists of eight, indices 0 to 3 carry the first y fibre and 4 to 7 the second, while z
    // changes every two. Each pair thus fills an even and an odd index, as RunCombined needs for
    // its two forms: index 5 is y2 with z1 in the odd form.
    return {{y1, y2}, {z1, z2}, {y1, y1, y1, y1, y2, y2, y2, y2}, {z1, z1, z2, z2, z1, z1, z2, z2}};
}

void PickGoverning(const PnCandidates& candidates, int n, int stressMask, PnTarget target,
                   const PnCandidateStresses& stresses, PnStrengthRatios& out)
{
    // At least one candidate is needed because FirstLargest returns 0 even for an empty span, and
    // more than eight would read past the array.
    n = std::clamp(n, 1, kPnCandidateCount);
    const int i = FirstLargest(std::span<const double>(candidates.data(), static_cast<size_t>(n)));
    const auto at = static_cast<size_t>(i);
    // Overwritten by each pick, so after a section and a member check it holds the member's index;
    // the two candidate fields below keep them apart.
    out.LastPickIndex = static_cast<short>(i);
    if (target == PnTarget::kSection) {
        out.RatioSection = candidates[at];
        out.SectionCandidate = static_cast<short>(i);
    } else {
        out.RatioMember = candidates[at];
        out.MemberCandidate = static_cast<short>(i);
    }
    // An axis outside the mask keeps its earlier value, so a check of N with My does not touch
    // GovSigmaMz.
    if (stressMask & kPnMaskMy) out.GovSigmaMy = n == 2 ? stresses.My2[at] : stresses.My8[at];
    if (stressMask & kPnMaskMz) out.GovSigmaMz = n == 2 ? stresses.Mz2[at] : stresses.Mz8[at];
}

PnStrengthRatios CheckStressCase(const PnCaseInput& in)
{
    PnStrengthRatios out;
    // A case outside the table is none of the patterns: no check but shear.
    if (in.StressCase >= 0 && in.StressCase < kStressCases) {
        // Unused slots of a row are null and are skipped; the last case has no steps at all and
        // gets shear only.
        for (const CheckStep step : kCaseSteps[static_cast<size_t>(in.StressCase)])
            if (step != nullptr) step(in, out);
    }
    ShearChecks(in, out);
    return out;
}

// Ratios of checks that were not made are still 0 and count as finite, so only a computed NaN or
// infinity gives false.
bool RatiosFinite(const PnStrengthRatios& r)
{
    const std::array ratios = {r.RatioAxial,    r.RatioSection, r.RatioMember,
                               r.RatioBendingY, r.RatioShearZ,  r.RatioShearY};
    for (const double x : ratios)
        if (!std::isfinite(x)) return false;
    return true;
}

}  // namespace woodpol
