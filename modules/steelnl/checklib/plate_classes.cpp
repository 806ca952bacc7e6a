#include "modules/steelnl/checklib/plate_classes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "modules/steelnl/checklib/cross_section_class.h"
#include "modules/steelnl/checklib/section_types.h"

namespace nenlib {
namespace {

constexpr float kTiny = 0.000001f;
constexpr float kBentSection = 0.001f;   // spread of the corner stresses that counts as bending
constexpr float kNoAlpha = 0.001f;       // compressed fraction below which a plate cannot buckle
constexpr float kUniformStress = 0.01f;  // leg stresses closer than this are taken as uniform
constexpr float kCompressed = -0.01f;

// Web limits of NEN 6770 in units of epsilon: class 1 and 2 over (13 alpha - 1) when more
// than half the web is compressed, over alpha otherwise; class 3 over (0.67 + 0.33 psi) for
// psi > -1, times (1 - psi) sqrt(-psi) below.
struct WebLimits {
    float class1;
    float class2;
};
constexpr WebLimits kWebMostlyCompressed{396.0f, 456.0f};
constexpr WebLimits kWebMostlyInTension{36.0f, 41.5f};
constexpr float kWebClass3 = 42.0f;
constexpr float kWebClass3Reversed = 62.0f;

// Internal plate in compression: three limits when the section is bent (one corner in tension),
// the class-3 limit alone when the whole section is compressed.
struct ThreeLimits {
    float class1;
    float class2;
    float class3;
};
constexpr ThreeLimits kInternalBent{33.0f, 38.0f, 42.0f};
constexpr ThreeLimits kInternalCompressed{42.0f, 42.0f, 42.0f};

// Outstands: class 1 and 2 limits (over alpha under bending about z), the class-3 limit in
// uniform compression and the factor of sqrt(k_sigma) under bending; rolled and welded.
struct OutstandLimits {
    float class1;
    float class2;
    float class3;
    float class3Bent;
};
constexpr OutstandLimits kOutstandRolled{10.0f, 11.0f, 15.0f, 23.0f};
constexpr OutstandLimits kOutstandWelded{9.0f, 10.0f, 14.0f, 21.0f};

// Tube wall: D / t limits in units of epsilon squared.
constexpr ThreeLimits kTubeLimits{50.0f, 70.0f, 90.0f};

// Legs of angles and tees: one leg in uniform compression, one leg with a stress gradient (times
// sqrt(k_sigma)), and the sum of both legs of an angle in pure compression.
constexpr float kLegUniform = 15.0f;
constexpr float kLegGradient = 23.0f;
constexpr float kLegsSum = 23.0f;

// A plate without thickness is slender beyond every limit.
float PlateRatio(float width, float thickness) { return thickness > kTiny ? width / thickness : FLT_MAX; }

// Stress ratio; 0 when the divisor is too small to divide by.
float StressRatio(float stress, float divisor) { return std::fabs(divisor) <= kTiny ? 0.0f : stress / divisor; }

const NLIB_Section& SectionOf(const PlateLoading& loading) { return *loading.section; }

// psi and k_sigma of an outstand from the corners on the compressed side of z bending.
float OutstandBucklingFactor(const PlateLoading& loading, PlateValues& values)
{
    const float* c = loading.stresses.Corner;
    values.psi = StressRatio((c[0] + c[1]) * 0.5f, c[0]);
    values.kSigma = PlateBucklingFactor(values.psi);
    return values.kSigma;
}

struct Web {
    float depth;
    float thickness;       // the thickness the ratio is taken over
    float totalThickness;  // of every web together, which carries the axial force
};

Web WebOf(const PlateLoading& loading)
{
    const NLIB_Section& s = SectionOf(loading);
    if (s.Type == kTypeBox) {
        const float side = loading.axis == 1 ? s.H : s.B;
        const float corners = IsRolled(s) ? 3.0f : 2.0f;
        return {side - corners * s.T1, s.T1, 2.0f * s.T1};
    }
    return {s.H - 2.0f * s.T2 - 2.0f * s.R1, s.T1, s.T1};
}

// Compressed fraction of the web: the axial force takes a central strip, bending the rest.
float WebAlpha(const PlateLoading& loading, const Web& web)
{
    const float* c = loading.stresses.Corner;
    if (!(std::fabs(c[0] - c[3]) > kBentSection)) return 1.0f;
    const float strip = std::min(web.depth, (-loading.forces.Fx / loading.fy) / web.totalThickness);
    return std::max(0.0f, (web.depth + strip) * 0.5f) / web.depth;
}

float WebClass3Limit(const PlateLoading& loading, PlateValues& values)
{
    const float* c = loading.stresses.Corner;
    const float psi = StressRatio((c[2] + c[3]) * 0.5f, (c[0] + c[1]) * 0.5f);
    values.psi = psi;
    const float e = loading.epsilon;
    if (psi > -1.0f) return kWebClass3 * e / (0.67f + 0.33f * psi);
    return kWebClass3Reversed * e * (1.0f - psi) * std::sqrt(-psi);
}

// One leg of an angle or tee from the stresses at its two ends (the heel first).
int16_t LegClass(const PlateLoading& loading, float ratio, float heel, float tip, PlateValues& values)
{
    const float e = loading.epsilon;
    if (std::fabs(heel - tip) < kUniformStress && heel < kCompressed) return ratio <= kLegUniform * e ? 3 : 4;
    values.psi = StressRatio(std::max(heel, tip), std::min(heel, tip));
    values.kSigma = PlateBucklingFactor(values.psi);
    return ratio <= kLegGradient * e * std::sqrt(values.kSigma) ? 3 : 4;
}

}  // namespace

bool IsRolled(const NLIB_Section& section) { return section.Fabrication == kFabricationRolled; }

bool BendingPresentY(const PlateLoading& loading) { return std::fabs(loading.forces.My) >= loading.activeMoment[0]; }

bool BendingPresentZ(const PlateLoading& loading) { return std::fabs(loading.forces.Mz) >= loading.activeMoment[1]; }

int16_t WebClass(const PlateLoading& loading, PlateValues& values)
{
    const Web web = WebOf(loading);
    if (web.thickness <= kTiny) return 4;
    if (web.depth <= 0.0f) return 1;  // the flanges leave no web to buckle
    const float ratio = web.depth / web.thickness;
    const float alpha = WebAlpha(loading, web);
    values.alpha = alpha;
    if (alpha <= kNoAlpha) return 1;
    const float e = loading.epsilon;
    const bool mostlyCompressed = alpha > 0.5f;
    const WebLimits& limits = mostlyCompressed ? kWebMostlyCompressed : kWebMostlyInTension;
    const float divisor = mostlyCompressed ? 13.0f * alpha - 1.0f : alpha;
    if (ratio <= limits.class1 * e / divisor) return 1;
    if (ratio <= limits.class2 * e / divisor) return 2;
    return ratio <= WebClass3Limit(loading, values) ? 3 : 4;
}

int16_t InternalPlateClass(const PlateLoading& loading)
{
    const NLIB_Section& s = SectionOf(loading);
    float ratio = 0.0f;
    if (s.Type == kTypeBox) {
        const float width = loading.axis == 1 ? s.B : s.H;
        const float clear = IsRolled(s) ? width - 3.0f * s.T1 : width - 2.0f * s.T2 - 2.0f * s.R2;
        ratio = PlateRatio(clear, s.T1);
    } else {
        ratio = PlateRatio(s.H - 2.0f * s.T2 - 2.0f * s.R1, s.T1);
    }
    const ThreeLimits& limits = loading.stresses.Corner[3] > 0.0f ? kInternalBent : kInternalCompressed;
    const float e = loading.epsilon;
    return ClassFromLimits(ratio, limits.class1 * e, limits.class2 * e, limits.class3 * e);
}

int16_t OutstandClass(const PlateLoading& loading, PlateValues& values)
{
    const NLIB_Section& s = SectionOf(loading);
    const bool rolled = IsRolled(s);
    float width = s.B;
    if (s.Type != kTypeChannel) width = rolled ? s.B * 0.5f : (s.B - s.T1) * 0.5f - s.R1;
    const float t = s.T2;
    const OutstandLimits& limits = rolled ? kOutstandRolled : kOutstandWelded;
    const float ratio = PlateRatio(width, t);
    const float e = loading.epsilon;
    if (!BendingPresentZ(loading)) {
        return ClassFromLimits(ratio, limits.class1 * e, limits.class2 * e, limits.class3 * e);
    }
    if (t <= kTiny) return 4;
    if (width <= 0.0f) return 1;  // no outstand beside the web
    // Axial tension leaves only part of the outstand compressed under bending about z.
    const float edge = std::min(width, (-loading.forces.Fx / loading.fy) / (2.0f * t) * 0.5f);
    const float compressed = edge > 0.0f ? width : std::max(0.0f, width + edge);
    const float alpha = compressed / width;
    values.alpha = alpha;
    if (alpha <= kNoAlpha) return 1;
    const float kSigma = OutstandBucklingFactor(loading, values);
    return ClassFromLimits(ratio, limits.class1 * e / alpha, limits.class2 * e / alpha,
                           limits.class3Bent * e * std::sqrt(kSigma));
}

int16_t LegsClass(const PlateLoading& loading, PlateValues& values)
{
    const NLIB_Section& s = SectionOf(loading);
    const bool tee = s.Type == kTypeTee1 || s.Type == kTypeTee2;
    const float flange = tee ? s.B * 0.5f : s.B;
    const float t = s.T1;
    if (t <= kTiny) return 4;
    const float e = loading.epsilon;
    if (!BendingPresentY(loading) && !BendingPresentZ(loading)) {
        const bool stocky = std::max(s.H, flange) / t <= kLegUniform * e && (s.H + flange) / t <= kLegsSum * e;
        return stocky ? 3 : 4;
    }
    const NLIB_PointStresses& st = loading.stresses;
    float s1 = st.My2 + st.Mz2 + st.N;  // the heel, where both legs meet
    float s2 = st.Mz1 + st.My2 + st.N;  // the tip of the flange leg
    const float s3 = st.My1 + st.Mz2 + st.N;  // the tip of the other leg
    if (tee) {
        // The tee's flange is symmetric about the web: its tips see the mean of heel and tip.
        const float mean = (s1 + s2) * 0.5f;
        (s1 >= s2 ? s1 : s2) = mean;
    }
    const int16_t flangeClass = LegClass(loading, flange / t, s1, s2, values);
    const int16_t otherClass = LegClass(loading, s.H / t, s1, s3, values);
    return std::max(flangeClass, otherClass);
}

int16_t TubeClass(const PlateLoading& loading)
{
    const NLIB_Section& s = SectionOf(loading);
    if (s.T1 <= kTiny) return -1;
    const float e2 = loading.epsilon * loading.epsilon;
    return ClassFromLimits(s.H2 / s.T1, kTubeLimits.class1 * e2, kTubeLimits.class2 * e2, kTubeLimits.class3 * e2);
}

int16_t FlatBarClass(const PlateLoading& loading, PlateValues& values)
{
    const NLIB_Section& s = SectionOf(loading);
    const float height = loading.axis == 1 ? s.H : s.B;
    const float thickness = loading.axis == 1 ? s.B : s.H;
    const float ratio = PlateRatio(height, thickness);
    const float e = loading.epsilon;
    const OutstandLimits& limits = kOutstandRolled;
    if (!BendingPresentY(loading) && !BendingPresentZ(loading)) {
        return ClassFromLimits(ratio, limits.class1 * e, limits.class2 * e, limits.class3 * e);
    }
    if (thickness <= kTiny) return 4;
    if (height <= 0.0f) return 1;
    // The part of the bar left to bending once the axial force has taken its share.
    const float axialArea = std::max(0.0f, -loading.forces.Fx / loading.fy);
    const float alpha = ((height * thickness - axialArea) / thickness * 0.5f) / (height * 0.5f);
    values.alpha = alpha;
    if (alpha <= kNoAlpha) return 1;
    const float kSigma = OutstandBucklingFactor(loading, values);
    return ClassFromLimits(ratio, limits.class1 * e / alpha, limits.class2 * e / alpha,
                           limits.class3Bent * e * std::sqrt(kSigma));
}

}  // namespace nenlib
