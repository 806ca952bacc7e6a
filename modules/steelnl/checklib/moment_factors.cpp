#include "modules/steelnl/checklib/moment_factors.h"

#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/ltb_member.h"
#include "modules/steelnl/checklib/ltb_moments.h"
#include "modules/steelnl/checklib/nlib_numeric.h"

namespace nenlib {
namespace {

struct FactorPair {
    float C1;
    float C2;
};
constexpr FactorPair kUniformLoadPair = {1.13f, 0.45f};
constexpr FactorPair kPointLoadPair = {1.35f, 0.55f};
constexpr float kMaxC1 = 2.3f;

constexpr float kUniformLoadPresent = 0.001f;  // N/mm
constexpr float kPointLoadPresent = 1.0f;      // N

// The loads of an interval once the dominant one is chosen.
struct IntervalLoads {
    float Dominant;  // the load whose sign orients the end moment and the load height
    float Q;         // |q| kept
    float P;         // |F| kept
};

// Loads of opposite sign: the one of the larger mid-span moment over Lref stays, the other is
// dropped. Otherwise both stay and q leads unless it is negligible.
IntervalLoads ChooseDominantLoad(float q, float F, float Lref)
{
    if (q != 0.0f && F != 0.0f && (q > 0.0f) != (F > 0.0f)) {
        if (std::fabs(F * Lref / 4.0f) > std::fabs(q * Lref * Lref / 8.0f)) return {F, 0.0f, std::fabs(F)};
        return {q, std::fabs(q), 0.0f};
    }
    return {std::fabs(q) > kUniformLoadPresent ? q : F, std::fabs(q), std::fabs(F)};
}

int ClampIndex(int index, int last) { return std::clamp(index, 0, last); }

void InterpolateRow(const MomentFactorRecord* row, int c0, int c1, double x, double* C1, double* C2)
{
    *C1 = InterpolateDouble(row[c0].x, row[c1].x, x, row[c0].C1, row[c1].C1);
    *C2 = InterpolateDouble(row[c0].x, row[c1].x, x, row[c0].C2, row[c1].C2);
}

double RowPsi(int row) { return 1.0 - 0.5 * row; }

}  // namespace

void StandardMomentFactors(bool pointLoadOnly, float* C1, float* C2)
{
    const FactorPair pair = pointLoadOnly ? kPointLoadPair : kUniformLoadPair;
    *C1 = pair.C1;
    *C2 = pair.C2;
}

void EndMomentFactors(float psi, float* C1, float* C2)
{
    *C1 = std::min(1.75f - 1.05f * psi + 0.3f * psi * psi, kMaxC1);
    *C2 = 0.0f;
}

void CombinedLoadMomentFactors(float Q, float P, float l0, float* C1, float* C2, float weights[2])
{
    const float uniform = Q * l0;
    const float point = 2.0f * P;
    const float total = uniform + point;
    weights[0] = uniform / total;
    weights[1] = point / total;
    *C1 = kUniformLoadPair.C1 * weights[0] + kPointLoadPair.C1 * weights[1];
    *C2 = kUniformLoadPair.C2 * weights[0] + kPointLoadPair.C2 * weights[1];
}

void LookupMomentFactors(const MomentFactorTable& table, double x, double psi, double* C1, double* C2)
{
    // Both arguments lie in [-1, 1] by construction; outside it the edge of the table holds.
    x = std::clamp(x, -1.0, 1.0);
    psi = std::clamp(psi, -1.0, 1.0);
    constexpr int kLastColumn = kMomentFactorColumns - 1;
    constexpr int kLastRow = kMomentFactorRows - 1;
    const int c0 = ClampIndex(static_cast<int>(std::floor((x + 0.0001) * 100.0)) + 100, kLastColumn);
    const int c1 = ClampIndex(c0 + 1, kLastColumn);
    const int r0 = ClampIndex(static_cast<int>(std::floor((0.0001 - psi) * 2.0)) + 2, kLastRow);
    const int r1 = ClampIndex(r0 + 1, kLastRow);
    double a1 = 0.0, a2 = 0.0, b1 = 0.0, b2 = 0.0;
    InterpolateRow(table[r0], c0, c1, x, &a1, &a2);
    InterpolateRow(table[r1], c0, c1, x, &b1, &b2);
    *C1 = InterpolateDouble(RowPsi(r0), RowPsi(r1), psi, a1, b1);
    *C2 = InterpolateDouble(RowPsi(r0), RowPsi(r1), psi, a2, b2);
}

void MomentFactors(const NLIB_Context* /*context*/, NLIB_Model* model, float M1, float psi, float q, float F,
                   float loadLevelFactor, float length, float Lref, float l0, float* C1, float* C2)
{
    NLIB_MemberResults& results = model->Results;
    IntervalLoads loads = ChooseDominantLoad(q, F, Lref);
    const float a = loads.Dominant != 0.0f ? M1 * SignOf(loads.Dominant) : M1;
    const float g = loads.Dominant > 0.0f ? 1.0f - loadLevelFactor : loadLevelFactor;
    const bool uniform = loads.Q >= kUniformLoadPresent;
    // Without a uniform load, an interval of half the span ends at the point load.
    const bool point = loads.P >= kPointLoadPresent && (uniform || std::fabs(l0 - length / 2.0f) >= 0.1f * l0);

    if (std::fabs(a) <= kNoEndMoment) {
        if (uniform && point) {
            CombinedLoadMomentFactors(loads.Q, loads.P, l0, C1, C2, results.LtbMomentFactor);
            results.LtbLoadCase = kLtbCombinedLoads;
        } else {
            StandardMomentFactors(point, C1, C2);
            results.LtbLoadCase = kLtbFixedFactors;
        }
    } else if (!uniform && !point) {
        EndMomentFactors(psi, C1, C2);
        results.LtbLoadCase = kLtbFixedFactors;
    } else {
        const bool pointTable = !uniform;
        const float x = pointTable ? 4.0f * a / (4.0f * std::fabs(a) + loads.P * l0)
                                   : 8.0f * a / (8.0f * std::fabs(a) +
                                                 (loads.Q + (point ? 2.0f * loads.P / l0 : 0.0f)) * l0 * l0);
        double c1 = 0.0, c2 = 0.0;
        LookupMomentFactors(pointTable ? PointLoadFactorTable : UniformLoadFactorTable, x, psi, &c1, &c2);
        *C1 = static_cast<float>(c1);
        *C2 = static_cast<float>(c2);
        results.LtbLoadCase = pointTable ? kLtbPointTable : kLtbUniformTable;
        results.LtbMomentFactor[1] = x;
    }

    LtbMember member{};
    if (LocateLtbMember(*model, &member)) {
        const float H = member.Section->H;
        const float webHeight = H - member.Section->T2;
        // The load-height term; a section without web height keeps the plain sign factor.
        *C2 *= (1.0f - 2.0f * g) * (webHeight > 0.0f ? H / webHeight : 1.0f);
    }
}

}  // namespace nenlib
