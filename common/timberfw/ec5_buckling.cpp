// Slenderness, built-up columns, buckling factors kc and the stability combinations.
#include "common/timberfw/ec5_calc_engine.h"

namespace timberfw {

void EC5_CalcEngine::ComputeSlenderness(double, double, double, double, double& lambdaY, double& lambdaZ)
{
    lambdaY = lambdaZ = 0.0;
}
double EC5_CalcEngine::IntBraceBayY() { return 0.0; }
double EC5_CalcEngine::IntBraceBayZ() { return 0.0; }
double EC5_CalcEngine::IntBraceBay(const std::vector<double>&, double length, bool, bool) { return length; }
void EC5_CalcEngine::ComputeBucklingFactors() {}
void EC5_CalcEngine::CheckStabilityY() {}
void EC5_CalcEngine::CheckStabilityZ() {}
void EC5_CalcEngine::CheckStabilityBiaxial() {}

}  // namespace timberfw
