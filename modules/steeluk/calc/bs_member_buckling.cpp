// The member-buckling ratios UFB of a point: the interactions of the axial force with the moments
// through Pcy, Pcz, Mb, the moment capacities and the equivalent uniform moment factors, by force
// case and section family (I and H sections, hollow sections, all others), and the governing
// flexural and lateral-torsional ratios.
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>

#include "common/codefw/calc/check_arithmetic.h"
#include "modules/steeluk/calc/bs_corner_rule.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_steps.h"
#include "modules/steeluk/definition/bs59_memb_params.h"

namespace steeluk {
namespace member_buckling {

enum class Family { IH, Hollow, Other };

Family FamilyOf(SHORT family)
{
    if (family == 4 || family == 10 || family == 17) return Family::IH;
    if (family >= 11 && family <= 16) return Family::Hollow;
    return Family::Other;
}

// The elastic capacities of the point as the section resistances left them. Both general rules
// take their terms from these: the record's fields show the governing corner's afterwards, which
// a later rule must not read as the capacities of the other fibre.
struct ElasticCapacities {
    double y1, y2, z1, z2;
};

// The shape whose general interaction takes the moment capacities about z.
constexpr SHORT kShapeOwnCapacitiesZ = 5;

// The terms the interactions share. A quotient with a demand over a divisor that is none makes
// the point not checkable: a vanished capacity never shrinks a ratio.
class Terms {
public:
    explicit Terms(BsPoint& point)
        : p(point), r(point.r), Fc(point.forces.N), me{r.PyZy1, r.PyZy2, r.PyZz1, r.PyZz2}
    {
    }

    BsPoint& p;
    CODE_Result& r;
    const double Fc;
    const ElasticCapacities me;

    bool Compressed() const { return Fc > codefw::kPresentMagnitude; }
    bool LtOff() const { return p.def.LaterBuck == kLaterBuckNotChecked || (r.Flags & kFlagNoLateralBuckling) != 0; }
    bool ActiveY() const { return r.BucklingY != 0; }
    bool ActiveZ() const { return r.BucklingZ != 0; }

    double Over(double demand, double divisor)
    {
        if (demand == 0.0) return 0.0;
        if (!(divisor > codefw::kMinDivisor) || !std::isfinite(divisor) || !std::isfinite(demand)) {
            p.Refuse(kReasonBucklingNotEvaluable);
            return 0.0;
        }
        return demand / divisor;
    }

    // min(Pcy, Pcz); no number when either is none (fmin would pass over it).
    double SmallerResistance() const
    {
        const double y = r.PcyResistance;
        const double z = r.PczResistance;
        return std::isnan(y) || std::isnan(z) ? std::numeric_limits<double>::quiet_NaN() : std::fmin(y, z);
    }

    double A() { return Over(Fc, r.PcyResistance); }
    double C() { return Over(Fc, r.PczResistance); }
    // Mb as the lateral-torsional ratios divide by it: none where no lambdaLT could be formed.
    double BucklingMoment() const { return p.noBucklingMoment ? 0.0 : r.Mb; }
    // mLT |MLT| / Mb, my |MyMax| / McY1, mz |MzMax| / McZ1, myz |MzMax| / McZ1.
    double LateralTerm() { return Over(r.FactorMLT * std::fabs(r.MomentLT), BucklingMoment()); }
    double MyTerm() { return Over(r.FactorMy * std::fabs(r.MyMax), r.McY1); }
    double MzTerm() { return Over(r.FactorMz * std::fabs(r.MzMax), r.McZ1); }
    double MyzTerm() { return Over(r.FactorMyz * std::fabs(r.MzMax), r.McZ1); }
};

// The amplification of the minor-axis moment: (1 + c) for I and H sections, (1 + 0.5 c) hollow.
double MinorAmplification(Family f, double c) { return f == Family::Hollow ? 1.0 + 0.5 * c : 1.0 + c; }

double LateralRatio(Terms& t) { return t.LtOff() ? 0.0 : t.LateralTerm(); }

double AxialRatio(Terms& t)
{
    if (!t.Compressed() || !(t.ActiveY() || t.ActiveZ())) return 0.0;
    return std::fabs(t.Over(t.Fc, t.SmallerResistance()));
}

double NyMy(Terms& t)
{
    if (!t.Compressed() || !t.ActiveY()) return 0.0;
    const double a = t.A();
    return a + (1.0 + 0.5 * a) * t.MyTerm();
}

double NzMy(Terms& t, Family f)
{
    if (!t.Compressed() || !t.ActiveZ()) return 0.0;
    if (f == Family::Hollow && t.LtOff()) return t.C() + 0.5 * t.Over(t.r.FactorMLT * std::fabs(t.r.MomentLT), t.r.McY1);
    return t.C() + t.LateralTerm();
}

double NzMz(Terms& t, Family f)
{
    if (!t.Compressed() || !t.ActiveZ()) return 0.0;
    const double c = t.C();
    return c + MinorAmplification(f, c) * t.MzTerm();
}

double NyMz(Terms& t)
{
    if (!t.Compressed() || !t.ActiveY()) return 0.0;
    return t.A() + 0.5 * t.MyzTerm();
}

double NyMyMz(Terms& t)
{
    if (!t.Compressed() || !(t.ActiveY() || t.ActiveZ())) return 0.0;
    const double a = t.A();
    return a + (1.0 + 0.5 * a) * t.MyTerm() + 0.5 * t.MyzTerm();
}

double NzMyMz(Terms& t, Family f)
{
    if (!t.Compressed() || t.LtOff()) return 0.0;
    const double c = t.C();
    return c + t.LateralTerm() + MinorAmplification(f, c) * t.MzTerm();
}

// The amplified interaction; formed only below both compression resistances (at a or c of 1 it
// has no value, above them the other ratios exceed 1 and govern).
double NMyMz(Terms& t, Family f)
{
    if (!t.Compressed() || !(t.ActiveY() || t.ActiveZ())) return 0.0;
    const double a = t.A();
    const double c = t.C();
    if (!(a < 1.0) || !(c < 1.0)) return 0.0;
    return (1.0 + 0.5 * a) / (1.0 - a) * t.MyTerm() + MinorAmplification(f, c) / (1.0 - c) * t.MzTerm();
}

// The general interactions: the corner rule of the section strength over the elastic capacities
// (the shape with code 5 takes its moment capacities about z), with the axial term over Pc. A
// tension is no buckling load: its axial term is 0.
struct GeneralTerms {
    double P;
    double yDemand;
    double capY1, capY2;
};

double GeneralCornerRatio(Terms& t, const GeneralTerms& g)
{
    const ElasticCapacities& me = t.me;
    CODE_Result& r = t.r;
    const bool ownZ = t.p.shape == kShapeOwnCapacitiesZ;
    const double axial = t.Compressed() ? t.Fc : 0.0;
    const CornerDivisors divisors{g.P, g.capY1, g.capY2, ownZ ? r.McZ1 : me.z1, ownZ ? r.McZ2 : me.z2};
    const std::optional<Corner> corner = GoverningCorner(t.p.shape, StemTipOf(t.p.shape, r.SectionFamily, t.p.sec),
                                                         {axial, g.yDemand, r.FactorMz * r.MzMax}, divisors);
    if (!corner) {
        t.p.Refuse(kReasonBucklingNotEvaluable);
        return 0.0;
    }
    // The record shows the elastic capacities of the governing corner.
    KeepCornerCapacities(corner->index, r.PyZy1, r.PyZy2, r.PyZz1, r.PyZz2);
    return corner->ratio;
}

// my MyMax over MeY1, MeY2 with Fc / min(Pcy, Pcz).
double GeneralRatio(Terms& t)
{
    if (!(t.ActiveY() || t.ActiveZ())) return 0.0;
    const CODE_Result& r = t.r;
    return GeneralCornerRatio(t, {t.SmallerResistance(), r.FactorMy * r.MyMax, t.me.y1, t.me.y2});
}

// mLT MLT / Mb at both fibres with Fc / Pcz (Pc of the section about an axis that does not
// buckle). Formed whenever lateral buckling is checked: a beam marked as not buckling about z
// still buckles laterally, and without this its moment about z would meet Mb nowhere.
double GeneralLateralRatio(Terms& t)
{
    if (t.LtOff()) return 0.0;
    const CODE_Result& r = t.r;
    const double mb = t.BucklingMoment();
    return GeneralCornerRatio(t, {r.PczResistance, r.FactorMLT * r.MomentLT, mb, mb});
}

void ForceCase5(Terms& t, Family f)
{
    CODE_Result& r = t.r;
    r.UfbMy = LateralRatio(t);
    if (f == Family::IH) {
        r.UfbNyMyA = NyMy(t);
        r.UfbNzMyA = NzMy(t, f);
    } else if (f == Family::Hollow) {
        r.UfbNyMyB = NyMy(t);
        r.UfbNzMyB = NzMy(t, f);
    } else {
        r.UfbNMyMz = GeneralRatio(t);
        r.UfbNMyMzLT = GeneralLateralRatio(t);
    }
}

void ForceCase6(Terms& t, Family f)
{
    CODE_Result& r = t.r;
    r.UfbMy = LateralRatio(t);
    if (f == Family::IH) {
        r.UfbNzMzA = NzMz(t, f);
        r.UfbNyMzA = NyMz(t);
    } else if (f == Family::Hollow) {
        r.UfbNzMzB = NzMz(t, f);
        r.UfbNyMzB = NyMz(t);
    } else {
        r.UfbNMyMz = GeneralRatio(t);
    }
}

void ForceCase7(Terms& t, Family f)
{
    CODE_Result& r = t.r;
    r.UfbMy = LateralRatio(t);
    if (f == Family::IH) {
        r.UfbNyMyMzA = NyMyMz(t);
        r.UfbNzMyMzA = NzMyMz(t, f);
        r.UfbNMyMzA = NMyMz(t, f);
    } else if (f == Family::Hollow) {
        r.UfbNyMyMzB = NyMyMz(t);
        r.UfbNzMyMzB = NzMyMz(t, f);
        r.UfbNMyMzB = NMyMz(t, f);
    } else {
        r.UfbNMyMz = GeneralRatio(t);
        r.UfbNMyMzLT = GeneralLateralRatio(t);
    }
}

void ComputeRatios(Terms& t)
{
    CODE_Result& r = t.r;
    const Family f = FamilyOf(r.SectionFamily);
    switch (r.ForceCase) {
    case 1: r.UfbMy = LateralRatio(t); break;
    case 3:
        r.UfbMy = LateralRatio(t);
        r.UfbNMyMz = GeneralRatio(t);
        r.UfbNMyMzLT = GeneralLateralRatio(t);
        break;
    case 4: r.UfbN = AxialRatio(t); break;
    case 5: ForceCase5(t, f); break;
    case 6: ForceCase6(t, f); break;
    case 7: ForceCase7(t, f); break;
    default: break;  // tension, Mz alone, shear alone: no member buckling
    }
}

// The largest of the ratios in their order, with its index (1 on); a later one replaces the
// current only when strictly larger. The first counts only when positive.
double Governing(std::initializer_list<double> ratios, SHORT& index)
{
    double best = 0.0;
    index = 0;
    SHORT i = 0;
    for (double v : ratios) {
        ++i;
        if (v > best) {
            best = v;
            index = i;
        }
    }
    return best;
}

}  // namespace member_buckling

double MemberBucklingRatio(BsPoint& p)
{
    member_buckling::Terms t(p);
    member_buckling::ComputeRatios(t);
    CODE_Result& r = p.r;
    if (p.Refused()) return 0.0;
    const double b = member_buckling::Governing({r.UfbN, r.UfbNyMyA, r.UfbNzMzA, r.UfbNyMzA, r.UfbNyMyMzA,
                                                 r.UfbNMyMzA, r.UfbNyMyB, r.UfbNzMzB, r.UfbNyMzB, r.UfbNyMyMzB,
                                                 r.UfbNMyMzB, r.UfbNMyMz},
                                                r.GoverningUFB);
    const double u = member_buckling::Governing(
        {r.UfbMy, r.UfbNzMyA, r.UfbNzMyMzA, r.UfbNzMyB, r.UfbNzMyMzB, r.UfbNMyMzLT}, r.GoverningLTB);
    return b > u ? b : u;
}

}  // namespace steeluk
