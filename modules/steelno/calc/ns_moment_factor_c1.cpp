#include <algorithm>
#include <cmath>

#include "common/codefw/calc/check_arithmetic.h"
#include "modules/steelno/calc/ns_buckling.h"
#include "modules/steelno/calc/ns_buckling_values.h"

namespace steelno {
namespace {

// A factor above this counts as free to warp (k, kw = 1); the end-moment table splits at 0.65.
constexpr double kFreeFactor = 0.95;
constexpr double kEndMomentTableSplit = 0.65;
constexpr double kMaxEndMomentC1 = 2.7;

// End moments with a restrained flange: C1 of the end-moment ratio, each row that holds
// replacing the one before.
struct EndMomentRow {
    double psiBelow;
    double c1Free;        // k above 0.65
    double c1Restrained;  // k at or below 0.65
};

constexpr EndMomentRow kEndMomentRows[] = {
    {0.76, 1.270, 1.305},  {0.51, 1.473, 1.514},  {0.26, 1.739, 1.788},  {1e-6, 2.092, 2.150},
    {-1e-6, 2.538, 2.609}, {-0.25, 3.009, 3.093}, {-0.5, 3.009, 3.093},  {-0.75, 3.063, 3.149},
};

// Transverse loads: C1 and C2 by whether kw and k are above 0.95.
struct TransverseLoadFactors {
    double c1;
    double c2;
};

struct TransverseLoadRow {
    TransverseLoadFactors freeFree;            // kw > 0.95, k > 0.95
    TransverseLoadFactors freeRestrained;      // kw > 0.95, k <= 0.95
    TransverseLoadFactors restrainedFree;      // kw <= 0.95, k > 0.95
    TransverseLoadFactors restrainedRestrained;
};

constexpr TransverseLoadRow kDistributedLoad{{1.132, 0.459}, {0.972, 0.304}, {1.285, 1.562}, {0.712, 0.652}};
constexpr TransverseLoadRow kMidSpanLoad{{1.365, 0.553}, {1.070, 0.432}, {1.565, 1.267}, {0.938, 0.715}};
constexpr TransverseLoadRow kTwoPointLoads{{1.046, 0.430}, {1.010, 0.410}, {1.046, 0.430}, {1.010, 0.410}};

double EndMomentC1(double psi, double k)
{
    if (k > kFreeFactor) return std::min(1.88 - 1.40 * psi + 0.52 * psi * psi, kMaxEndMomentC1);
    double c1 = 1.0;
    for (const EndMomentRow& row : kEndMomentRows)
        if (psi < row.psiBelow) c1 = k > kEndMomentTableSplit ? row.c1Free : row.c1Restrained;
    return c1;
}

TransverseLoadFactors TransverseLoadC1(const TransverseLoadRow& row, double kw, double k)
{
    if (kw > kFreeFactor) return k > kFreeFactor ? row.freeFree : row.freeRestrained;
    return k > kFreeFactor ? row.restrainedFree : row.restrainedRestrained;
}

}  // namespace

void ComputeMomentFactorC1(NsPoint& p)
{
    CODE_Result& r = p.r;
    const bool upper = r.CompressedFlange == 1;
    // Factors count by magnitude here; a member asking for the lateral rows with a negative k is
    // refused before its C1 is used.
    const double k = std::fabs(CompressedFlangeFactor(p));
    const double kw = std::fabs(p.BuckFactorY);
    TransverseLoadFactors factors{1.0, 0.0};
    switch (p.def.params.LoadY) {
    case 0: {
        const double psi = codefw::IsPresent(p.forces.My) ? p.in.GetValue(upper ? kValuePsiUpper : kValuePsiLower) : 0.0;
        factors = {EndMomentC1(std::clamp(psi, -1.0, 1.0), k), 0.0};
        break;
    }
    case 1:
    case 4: factors = TransverseLoadC1(kDistributedLoad, kw, k); break;
    case 2: factors = TransverseLoadC1(kMidSpanLoad, kw, k); break;
    case 3: factors = TransverseLoadC1(kTwoPointLoads, kw, k); break;
    default: break;  // the driver refuses a load type outside its domain
    }
    r.C1 = factors.c1;
    r.C2 = factors.c2;
}

}  // namespace steelno
