#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/member_buckling.h"

namespace nenlib {
namespace {

// Imperfection factors of the buckling curves a to d.
constexpr float kCurveAlpha[4] = {0.21f, 0.34f, 0.49f, 0.76f};
constexpr float kCurveLambda0 = 0.2f;
constexpr double kPiSquared = 9.869604401089358;

}  // namespace

void BucklingCurveParameters(int16_t curve, float* alpha, float* lambda0)
{
    const int index = std::clamp<int>(curve, 1, 4) - 1;
    if (alpha) *alpha = kCurveAlpha[index];
    if (lambda0) *lambda0 = kCurveLambda0;
}

float BucklingReductionFactor(int16_t curve, float lambda)
{
    float alpha = 0.0f;
    float lambda0 = 0.0f;
    BucklingCurveParameters(curve, &alpha, &lambda0);
    // an undefined or unbounded slenderness has no strength left, so that no check passes on it
    if (!std::isfinite(lambda)) return 0.0f;
    const float l2 = lambda * lambda;
    if (!(l2 > 0.0f)) return 1.0f;
    const float k = 1.0f + alpha * (lambda - lambda0) + l2;
    const float omega = (k - std::sqrt(std::max(0.0f, k * k - 4.0f * l2))) / (2.0f * l2);
    // omega tends to 0 as lambda grows; where k² overflows the quotient is no longer finite or
    // turns negative
    if (!(omega >= 0.0f) || !std::isfinite(omega)) return 0.0f;
    return omega >= 1.0f ? 1.0f : omega;
}

float EulerForce(float E, float I, float L)
{
    return static_cast<float>(kPiSquared * E * I / (static_cast<double>(L) * L));
}

void RelativeSlenderness(float Nc, float E, float I, float L, float* NE, float* lambdaRel)
{
    const float ne = EulerForce(E, I, L);
    const float lambda = FlooredSlenderness(std::sqrt(Nc / ne));
    if (NE) *NE = ne;
    if (lambdaRel) *lambdaRel = lambda;
}

}  // namespace nenlib
