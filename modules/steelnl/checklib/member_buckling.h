// Member stability by force case: flexural buckling, compression with bending, torsional and
// flexural-torsional buckling, and the web at a support under a concentrated force.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// The buckling curves a to d.
enum BucklingCurveId : int16_t { kCurveA = 1, kCurveB = 2, kCurveC = 3, kCurveD = 4 };

// The smallest relative slenderness the checks take: below it a member does not buckle.
inline constexpr float kMinRelativeSlenderness = 0.2f;

// lambda raised to kMinRelativeSlenderness when it is not above it.
inline float FlooredSlenderness(float lambda)
{
    return lambda > kMinRelativeSlenderness ? lambda : kMinRelativeSlenderness;
}

// Imperfection factor alpha and plateau lambda0 of curve 1 to 4 (a to d).
void BucklingCurveParameters(int16_t curve, float* alpha, float* lambda0);

// omega of a curve at a relative slenderness lambda (callers pass lambda >= 0.2), at most 1.
float BucklingReductionFactor(int16_t curve, float lambda);

// pi² E I / L².
float EulerForce(float E, float I, float L);

// NE = EulerForce(E, I, L) and lambda_rel = sqrt(Nc / NE), at least 0.2.
void RelativeSlenderness(float Nc, float E, float I, float L, float* NE, float* lambdaRel);

// The buckling curve (1 to 4) of the member's first section about axis 1 (y) or 2 (z).
int16_t SelectBucklingCurve(const NLIB_Context* context, const NLIB_Section* sections,
                            const NLIB_Material* materials, const NLIB_Geometry* geometry, int16_t axis);

// The equivalent moments of y and z into the member results.
void EquivalentMoments(const NLIB_Context* context, NLIB_Model* model);

void CheckColumnBuckling(const NLIB_Context* context, NLIB_Model* model);
// Runs the lateral-buckling check itself; its status comes back in *ltbStatus.
void CheckBucklingInteraction(const NLIB_Context* context, NLIB_Model* model, int16_t* ltbStatus);
void CheckTorsionalBuckling(const NLIB_Context* context, NLIB_Model* model);
void CheckFlexuralTorsionalBuckling(const NLIB_Context* context, NLIB_Model* model);
// endPoint: the header's EndPointA for end A, OtherEndPoint for end B.
void CheckWebAtSupport(const NLIB_Context* context, NLIB_Model* model, int16_t endPoint);

// min(sqrt(h² + a²), (a + sqrt(h² + a²)) / 2 + b).
float BearingLength(float h, float a, float b);

}  // namespace nenlib
