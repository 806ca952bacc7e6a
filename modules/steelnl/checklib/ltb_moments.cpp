/*
 * Evaluates the moment along a span and the factor that lowers lateral-buckling resistance for
 * slender webs. WebSlendernessFactor settles most of its outcomes from section type, fabrication
 * and web ratio, and only the remaining sections pass through SectionWebFlangeParameter to
 * WebFlangeParameter. The functions keep no state.
 */
#include "modules/steelnl/checklib/ltb_moments.h"

#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

constexpr float kCompressedSideFactor = 0.2002f;

}  // namespace

float MomentAtX(float MA, float MB, float q, float F, float L, float x)
{
    // Both halves meet at mid-span in F L / 4, so the diagram has a kink there but no jump.
    const float pointMoment = x <= L * 0.5f ? F * x * 0.5f : F * (L - x) * 0.5f;
    return MA * (1.0f - x / L) + MB * x / L + q * x * (L - x) * 0.5f + pointMoment;
}

int16_t CompressedSide(float MA, float MB, float q, float L)
{
    const float m = MA + MB + kCompressedSideFactor * q * L * L;
    return (q > 0.0f ? m > 0.0f : m >= 0.0f) ? 1 : 0;
}

double InterpolateDouble(double x0, double x1, double x, double y0, double y1)
{
    // Coincident abscissae would divide by zero. An x outside x0..x1 is extrapolated, not clamped.
    if (std::fabs(x1 - x0) < 1e-15) return y0;
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

float WebFlangeParameter(float H, float B, float tw, float tf, float Lref)
{
    const double denominator = static_cast<double>(B) * tw * tw * tw * Lref * Lref;
    return static_cast<float>(static_cast<double>(H) * tf * 1e12 / denominator);
}

float SectionWebFlangeParameter(const NLIB_Section& section, bool iShape, float Lref)
{
    const float tw = iShape ? section.T1 : 2.0f * section.T1;
    return WebFlangeParameter(section.H, section.B, tw, section.T2, Lref);
}

float WebSlendernessFactor(const NLIB_Section& section, float Lref)
{
    const bool iShape = SectionHasProperty(section.Type, kPropTwoFlangesOneWeb) == 1;
    if (!iShape && section.Type != kTypeBox) return 1.0f;
    if (section.Type == 2 && section.Fabrication == kFabricationRolled) return 1.0f;
    // A castellated web goes on to the parameter whatever its H / T1.
    if (section.H / section.T1 <= kSlenderWebRatio && SectionHasProperty(section.Type, kPropCastellated) != 1)
        return 1.0f;
    const float x = SectionWebFlangeParameter(section, iShape, Lref);
    // x = 1000 gives 0.976. Below about 556 the line exceeds 1 and is capped, while at 5000 it
    // still gives 0.76 before dropping to 0.
    return x > kWebParameterLimit ? 0.0f : std::min(1.03f - 0.000054f * x, 1.0f);
}

}  // namespace nenlib
