/*
 * Finds the most stressed point of a section and the class the section takes there. A point number
 * of 0 first goes through the governing point search, by bending stress and then by axial stress;
 * a given point is used directly. Classification then runs at the real yield strength and, if that
 * gives class 4, repeats at lower trial strengths to find a reduced one. The trials are written
 * into the shared geometry point and undone afterwards, so nothing else may read that point's Fy
 * during the search.
 */
#include "modules/steelnl/checklib/section_class.h"

#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/cross_section_class.h"
#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/moment_diagram_loads.h"
#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/point_location.h"

namespace nenlib {
namespace {

constexpr float kNoModulus = 1e-8f;    // mm³
constexpr float kNoArea = 1e-10f;      // mm²
constexpr float kNoBending = 0.001f;   // N/mm²

// The reduced-yield search: bisection on whole N/mm² between the highest trial below class 4 and
// the lowest trial in class 4.
constexpr int kMaxTrials = 99;
// The start value lies above the 1e9 test value, so a lowest strength below 1e9 proves that some
// trial was in class 4.
constexpr float kNoTrialYet = 1e10f;
constexpr float kNoClass4Trial = 1e9f;
constexpr float kConverged = 1.1f;       // N/mm²
constexpr float kLowestReducedFy = 1.0f;  // N/mm²: a reduced strength is never 0

bool OnSection(const NLIB_Geometry* geometry, int pointIndex, int16_t sectionIndex)
{
    // The section starts at -1, so a failed lookup matches no valid section index.
    int16_t section = -1;
    LocatePointSegment(geometry, static_cast<int16_t>(pointIndex + 1), &section, nullptr, nullptr);
    return section == sectionIndex;
}

// The first point of the range on the section with the largest value.
template <typename Value>
int16_t LargestAt(const NLIB_Geometry* geometry, int16_t sectionIndex, int16_t first, int last, Value value,
                  float& best)
{
    best = 0.0f;
    int16_t governing = first;
    for (int i = std::max<int>(first, 0); i <= last; ++i) {
        if (!OnSection(geometry, i, sectionIndex)) continue;
        const float v = value(i);
        // The strict comparison keeps the first of equal values. When no value exceeds 0, the
        // result is the start of the range with best at 0, which the caller must test.
        if (v > best) {
            best = v;
            governing = static_cast<int16_t>(i);
        }
    }
    return governing;
}

// The bending stress |M / Wel| of a point; -1 when the main axis has no modulus.
float BendingStress(const NLIB_Section& section, const NLIB_PointForces& forces, bool& noMainModulus)
{
    const struct {
        int16_t axis;
        float modulus;
        float moment;
    } axes[2] = {{1, section.Props[kPropWelY1], forces.My}, {2, section.Props[kPropWelZ1], forces.Mz}};
    float stress = 0.0f;
    for (const auto& a : axes) {
        if (a.modulus < kNoModulus) {
            // An axis without a modulus is skipped, but on the section's main axis it also raises
            // the flag that makes the governing point search return -1.
            if (a.axis == section.Axis) noMainModulus = true;
            continue;
        }
        stress = std::max(stress, std::fabs(a.moment / a.modulus));
    }
    return stress;
}

// The geometry is not const because the yield search changes the point's Fy between
// classifications.
struct ClassifyArgs {
    const NLIB_Context* context;
    const int16_t* header;
    const NLIB_Section* sections;
    const NLIB_Section* initialSections;
    const NLIB_Material* materials;
    int16_t sectionIndex;
    int16_t materialIndex;
    NLIB_Geometry* geometry;
    const NLIB_MemberData* member;
};

int16_t ClassifyAt(const ClassifyArgs& a, int pointIndex)
{
    return ClassifyCrossSection(a.context, a.header, a.sections, a.initialSections, a.materials, a.sectionIndex,
                                a.materialIndex, a.geometry, a.member, static_cast<int16_t>(pointIndex + 1));
}

// How far to step up from a trial below class 4 towards the lowest class-4 trial.
float StepUpFactor(int16_t sectionClass)
{
    // The factor is a share of the gap to the lowest class-4 trial. A lower class suggests that
    // the limit is further off, so the step is longer; class 3 and a failed trial halve the gap.
    if (sectionClass == 1) return 0.9f;
    if (sectionClass == 2) return 0.7f;
    return 0.5f;
}

// The class at the point's real fy, or 4 with the largest whole trial strength found below
// class 4 as the point's reduced yield strength. The point's Fy is restored.
int16_t ClassWithReducedYield(const ClassifyArgs& a, int pointIndex)
{
    NLIB_Point& point = a.geometry->Points[pointIndex];
    const float saved = point.Fy;
    float lowestClass4 = kNoTrialYet;
    float highestBelow = 0.0f;
    float trial = saved;
    int16_t classAtFy = 0;
    // If class 4 starts just above 300 and lower trials give class 3, an fy of 355 runs through
    // 355, 177, 266, 310, 288, 299, 304, 301 and 300. It stops there because 301 is already class
    // 4.
    for (int n = 0; n < kMaxTrials; ++n) {
        // A trial at fy <= 0 cannot be classified (-1) and counts as below class 4.
        const int16_t trialClass = ClassifyAt(a, pointIndex);
        if (n == 0) classAtFy = trialClass;
        float next = trial;
        if (trialClass == 4) {
            lowestClass4 = std::min(lowestClass4, trial);
            next = trial - std::fabs(trial - highestBelow) * 0.5f;
        } else {
            // The second condition ends the search at the first trial when the real fy is below
            // class 4, as there is nothing to reduce.
            if (std::fabs(trial - lowestClass4) <= kConverged || lowestClass4 >= kNoClass4Trial) break;
            highestBelow = std::max(highestBelow, trial);
            next = trial + std::fabs(trial - lowestClass4) * StepUpFactor(trialClass);
        }
        trial = std::floor(next);
        // The classifier takes no strength argument, so the trial has to reach it through the
        // point itself.
        point.Fy = trial;
    }
    int16_t sectionClass = classAtFy;
    if (lowestClass4 < kNoClass4Trial) {
        sectionClass = 4;
        // Convergence leaves the last trial below class 4 in Fy, so this must be read before Fy is
        // restored. If even 1 is class 4, the search ends at 0 and the floor makes it 1.
        point.FyReduced = std::max(kLowestReducedFy, point.Fy);
        point.ShearYield = ShearYieldStrength(a.context, point.FyReduced);
    }
    point.Fy = saved;
    return sectionClass;
}

}  // namespace

int16_t FindGoverningPoint(const NLIB_Context* /*context*/, const NLIB_Section* sections, int16_t sectionIndex,
                           const NLIB_Geometry* geometry, const NLIB_MemberData* member, int16_t first,
                           int16_t last)
{
    if (!geometry || !member || sectionIndex < 0 || sectionIndex >= CountSectionArray(sections)) return -1;
    const NLIB_Section& section = sections[sectionIndex];
    // The range is clipped to the stored points, so a caller may pass a larger last index.
    const int end = std::min<int>(last, StoredPointCount(*geometry) - 1);
    bool noMainModulus = false;
    float best = 0.0f;
    const int16_t byBending = LargestAt(geometry, sectionIndex, first, end, [&](int i) {
        return BendingStress(section, PointForcesOf(member, static_cast<int16_t>(i + 1)), noMainModulus);
    }, best);
    // The flag is set while the points are scanned, so it can only be tested after the search.
    if (noMainModulus) return -1;
    // A largest bending stress below 0.001 counts as no bending, and the axial stress then
    // decides.
    if (best >= kNoBending) return byBending;
    if (section.Area < kNoArea) return -1;
    return LargestAt(geometry, sectionIndex, first, end, [&](int i) {
        return std::fabs(PointForcesOf(member, static_cast<int16_t>(i + 1)).Fx / section.Area);
    }, best);
}

void DetermineSectionClass(const NLIB_Context* context, const int16_t header[kHeaderCount],
                           const NLIB_Section* sections, const NLIB_Section* initialSections,
                           const NLIB_Material* materials, int16_t sectionIndex, int16_t materialIndex,
                           NLIB_Geometry* geometry, const NLIB_MemberData* member, int16_t point,
                           int16_t* sectionClass)
{
    // On these failures the caller's class keeps its incoming value.
    if (!sectionClass || !geometry || point < 0 || sectionIndex < 0 || sectionIndex >= CountSectionArray(sections)) {
        return;
    }
    const int count = StoredPointCount(*geometry);
    int first = 0;
    int last = count - 1;
    if (point > 0) {
        first = last = point - 1;
    } else {
        const int16_t governing = FindGoverningPoint(context, sections, sectionIndex, geometry, member, 0,
                                                     static_cast<int16_t>(count - 1));
        // Without a governing point the range stays at all stored points. The -1 remains only if
        // there are none, since the loop resets it to 0.
        if (governing >= 0) first = last = governing;
        else *sectionClass = governing;
    }
    const ClassifyArgs args{context, header, sections, initialSections, materials, sectionIndex, materialIndex,
                            geometry, member};
    const NLIB_Section& section = sections[sectionIndex];
    int16_t& c = *sectionClass;
    for (int i = first; i <= last && i < count; ++i) {
        // The class is input as well as output: an incoming 1 to 4 is kept and skips the search,
        // while anything else is reset to 0 and determined here.
        if (c < 0 || c > 4) c = 0;
        // Unsupported sections are checked elastically; a class found at one point holds for the rest.
        if (section.Type == 0) {
            if (c == 0) c = 3;
        } else if (c == 0) {
            c = ClassWithReducedYield(args, i);
        }
        // The minimum can only raise the class: a 2 with a minimum of 3 becomes 3, while a 4 stays
        // 4.
        c = std::max(c, section.MinClass);
    }
}

}  // namespace nenlib
