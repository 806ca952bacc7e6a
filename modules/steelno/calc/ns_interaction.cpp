#include "modules/steelno/calc/ns_interaction.h"

#include "common/codefw/calc/check_arithmetic.h"

namespace steelno {
namespace {

constexpr double kMaxMu = 0.9;
constexpr double kOutOfRangeK = 1.5;

// lambda(2 betaM - 4), plus the plastic reserve (Wpl - Wel)/Wel of classes 1 and 2; at most 0.9.
double InteractionMu(double lambdaRel, double betaM, double Wpl, double Wel, SHORT sectionClass)
{
    double mu = lambdaRel * (2.0 * betaM - 4.0);
    if (sectionClass == 1 || sectionClass == 2) mu += codefw::QuotientOrZero(Wpl - Wel, Wel);
    return mu > kMaxMu ? kMaxMu : mu;
}

// 1 - mu N/(A chi betaA fy); 1.5 below 0 or above 1.5. Without a divisor the axis has no buckling
// resistance either, and its row refuses the point.
double InteractionK(double mu, double N, double squash)
{
    if (!(squash > codefw::kMinDivisor)) return 1.0;
    const double k = 1.0 - mu * N / squash;
    return (k < 0.0 || k > kOutOfRangeK) ? kOutOfRangeK : k;
}

}  // namespace

void ComputeInteractionFactors(NsPoint& p)
{
    CODE_Result& r = p.r;
    r.MuY = InteractionMu(r.LambdaRelY, r.BetaMY, r.WplY, r.WelY, r.SectionClass);
    r.MuZ = InteractionMu(r.LambdaRelZ, r.BetaMZ, r.WplZ, r.WelZ, r.SectionClass);
    const double squash = p.sec.A * r.BetaA * r.Fy;
    r.KZ = InteractionK(r.MuZ, p.forces.N, squash * r.ChiZ);
    r.KY = InteractionK(r.MuY, p.forces.N, squash * r.ChiY);
}

}  // namespace steelno
