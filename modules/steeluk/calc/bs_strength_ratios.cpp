// The section-strength ratios UFS of the point: the corner rule by force case, the shear ratios,
// and the governing strength and shear ratios.
#include <array>
#include <cmath>
#include <optional>

#include "common/codefw/calc/check_arithmetic.h"
#include "modules/steeluk/calc/bs_corner_rule.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_steps.h"

namespace steeluk {
namespace {

constexpr SHORT kShearOnlyCase = 8;

// The ratio field of each force case 0..7.
constexpr std::array<double CODE_Result::*, 8> kCaseRatios{
    &CODE_Result::UfsNt,  &CODE_Result::UfsMy,  &CODE_Result::UfsMz,  &CODE_Result::UfsMyMz,
    &CODE_Result::UfsNc,  &CODE_Result::UfsNMy, &CODE_Result::UfsNMz, &CODE_Result::UfsNMyMz};

// The strength ratios in the order of their governing index 1..8.
constexpr std::array<double CODE_Result::*, 8> kGoverningOrder{
    &CODE_Result::UfsNt,  &CODE_Result::UfsNc,  &CODE_Result::UfsMy,  &CODE_Result::UfsMz,
    &CODE_Result::UfsMyMz, &CODE_Result::UfsNMy, &CODE_Result::UfsNMz, &CODE_Result::UfsNMyMz};

// |F / capacity|; 0 without a force; none for a force on a capacity not above 0.
std::optional<double> ShearQuotient(double force, double capacity)
{
    if (capacity > codefw::kMinDivisor) return std::fabs(force / capacity);
    if (!codefw::IsPresent(force)) return 0.0;
    return std::nullopt;
}

// The first largest of the fields, with its index from 1; index 0 when none is above 0.
template <std::size_t Count>
double Governing(const CODE_Result& r, const std::array<double CODE_Result::*, Count>& fields, SHORT& index)
{
    double best = r.*fields[0];
    index = best > 0.0 ? 1 : 0;
    for (std::size_t i = 1; i < Count; ++i) {
        if (r.*fields[i] > best) {
            best = r.*fields[i];
            index = static_cast<SHORT>(i + 1);
        }
    }
    return best;
}

}  // namespace

std::optional<double> ShearRatio(const CODE_Result& r, double force, ShearAxis axis)
{
    if (axis == ShearAxis::Y) return ShearQuotient(force, r.PvY);
    // A slender web's shear buckling resistance, where there is one, governs the shear along z.
    if (std::fabs(r.Vb) > codefw::kPresentMagnitude) return ShearQuotient(force, r.Vb);
    return ShearQuotient(force, r.PvZ);
}

double SectionStrengthRatio(BsPoint& p)
{
    if (p.Refused()) return 0.0;
    CODE_Result& r = p.r;
    const SHORT fc = r.ForceCase;
    if (fc < 0 || fc > kShearOnlyCase) {
        p.Refuse(kReasonNotEvaluable);
        return 0.0;
    }
    const BsForces& f = p.forces;
    // Shear first, pure tension too: a shear force left unchecked would read as a ratio of 0, and a
    // shear beyond its capacity fails the section whether or not the moment capacity it leaves
    // lets the corner rule be formed.
    const std::optional<double> vy = ShearRatio(r, f.Fvy, ShearAxis::Y);
    const std::optional<double> vz = ShearRatio(r, f.Fvz, ShearAxis::Z);
    if (!vy || !vz) {
        p.Refuse(kReasonShearNotEvaluable);
        return 0.0;
    }
    r.UfsVy = *vy;
    r.UfsVz = *vz;
    const std::array<double CODE_Result::*, 2> shear{&CODE_Result::UfsVy, &CODE_Result::UfsVz};
    const double s = Governing(r, shear, r.GoverningShear);
    if (fc < kShearOnlyCase) {
        const double P = f.N > 0.0 ? r.Pc : r.Pt;
        const std::optional<double> ratio =
            CornerRatio(p.shape, StemTipOf(p.shape, r.SectionFamily, p.sec), {f.N, f.My, f.Mz},
                        {P, r.McY1, r.McY2, r.McZ1, r.McZ2});
        if (!ratio) {
            p.Refuse(kReasonSectionStrengthNotEvaluable);
            return 0.0;
        }
        r.*kCaseRatios[static_cast<std::size_t>(fc)] = *ratio;
    }
    const double b = Governing(r, kGoverningOrder, r.GoverningUFS);
    return b > s ? b : s;
}

}  // namespace steeluk
