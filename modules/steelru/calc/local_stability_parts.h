// The pieces of the plate slenderness limits: the table limits of a web, the partly tensioned
// web and the reduced area of a web beyond its limit.
#pragma once

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/local_stability.h"
#include "modules/steelru/calc/strength_input.h"

namespace steelru {

// Load cases of the web limit: central compression, eccentric about y, about z, about both.
enum class WebLoadCase { Central = 0, AboutY = 1, AboutZ = 2, Biaxial = 3 };

// k = sqrt(Ry/E); 0 when Ry or E is not positive.
double PlateFactorK(const StrengthMaterial& m);

// The web panel spans the whole lateral-buckling base length (a equals L).
bool PanelIsBaseLength(const StrengthMember& m);

// The conditional slenderness in the plane of the eccentricity.
double LambdaBarE(const StrengthMember& m, WebLoadCase loadCase);

// Web limit in central compression u0 (0 for sections without one) and for a relative
// eccentricity of 1 or more u1.
double CentralCompressionWebLimit(int group, int family, double lambdaBar);
double EccentricWebLimit(double lambdaBarE);

// The plate pair that acts as web: its ratio hef/t and thickness, the ratio of the other pair
// and the relative eccentricity in its bending plane.
struct WebPlate {
    double ratio = 0.0;
    double thickness = 0.0;
    double otherRatio = 0.0;
    double otherThickness = 0.0;
    double m = 0.0;
};

// The web panel and plastic web checks apply about y to I sections, boxes and family 9, about z
// to boxes only.
bool WebCheckApplies(const StrengthSection& s, WebAxis axis);

// Above this conditional slenderness a web is outside both web checks and fails.
inline constexpr double kWebSlendernessCeiling = 6.0;

// The web limit of a web partly in tension (alpha above 0.5); the table limit when the rule does
// not apply. False when the section depth that spans a web is not positive.
bool PartlyTensionedWebLimit(const StrengthInput& in, WebLoadCase loadCase, double tableLimit, double k, double* limit);

// The area of the stability checks when the web exceeds its limit u (WebLimits [6]); A otherwise.
double ReducedArea(const StrengthInput& in, WebLoadCase loadCase, const WebPlate& web, double u, double k,
                   const CODE_Result& result);

}  // namespace steelru
