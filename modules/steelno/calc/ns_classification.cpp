// The section classification of one point: the group's steps, the tubes, and the governing class.
#include "modules/steelno/calc/ns_classification.h"

#include <algorithm>
#include <cmath>

#include "common/steelsect/point_stresses.h"
#include "common/steelsect/section_classes.h"
#include "modules/steelno/calc/ns_classification_steps.h"
#include "modules/steelno/calc/ns_reasons.h"

namespace steelno {
namespace {

enum ClassifyGroup : SHORT {
    kGroupIBeam = 1,
    kGroupBoxTwoPlates = 2,
    kGroupBoxThreePlates = 3,
    kGroupTube = 4,
    kGroupAngle = 6,
    kGroupTee = 7,
    kGroupChannel = 8,
    kGroupWeldedI = 9,
};

constexpr double kClassifyMinThickness = 1e-12;
constexpr SHORT kUnequalFlangesShape = 48;

bool IsPlateThickness(double t)
{
    return t > kClassifyMinThickness && std::isfinite(t);
}

// The thicknesses the group's ratios divide by; a tube needs one of its two.
bool HasClassifiedThicknesses(const steelsect::SectionData& s, SHORT group, SHORT shape)
{
    switch (group) {
    case kGroupIBeam:
    case kGroupBoxTwoPlates:
    case kGroupBoxThreePlates:
    case kGroupTee:
    case kGroupChannel:
        return IsPlateThickness(s.tw) && IsPlateThickness(s.tf);
    case kGroupWeldedI:
        return IsPlateThickness(s.tw) && IsPlateThickness(s.tf) &&
               (shape != kUnequalFlangesShape || IsPlateThickness(s.tf2));
    case kGroupTube:
        return IsPlateThickness(s.tw) || IsPlateThickness(s.tf);
    case kGroupAngle:
        return IsPlateThickness(s.tw);
    default:
        return true;
    }
}

// The web ratio that every group starts from; 0 for a group without a web.
double FirstWebRatio(const steelsect::SectionData& s, SHORT group, SHORT shape)
{
    switch (group) {
    case kGroupIBeam:
    case kGroupChannel:
        return (s.h - 2.0 * s.tf - 2.0 * s.r) / s.tw;
    case kGroupBoxTwoPlates:
        return (s.h - 2.0 * s.tf) / s.tw;
    case kGroupBoxThreePlates:
        return (s.h - 3.0 * s.tf) / s.tw;
    case kGroupWeldedI:
        if (shape == kUnequalFlangesShape) return (s.h - s.tf - s.tf2 - 2.0 * s.tw) / s.tw;
        return (s.h - 2.0 * s.tf - 2.0 * s.tw) / s.tw;
    default:
        return 0.0;
    }
}

ClassifyContext MakeClassifyContext(const NsPoint& p, double epsilon)
{
    const steelsect::PointStresses st = steelsect::ComputeStresses(p.forces.Normal(), p.sec);
    ClassifyContext c;
    c.shape = p.shape;
    c.group = p.sectionGroup;
    c.epsilon = epsilon;
    c.N = p.forces.N;
    c.My = p.forces.My;
    c.Mz = p.forces.Mz;
    c.sigmaN = st.sigmaN;
    c.yMinus = st.yMinus;
    c.yPlus = st.yPlus;
    const steelsect::EdgeStresses e = steelsect::EdgeStressesOf(st);
    c.T = e.top;
    c.B = e.bottom;
    c.TL = e.topSide16;
    c.TR = e.topSide17;
    c.BL = e.bottomSide16;
    c.BR = e.bottomSide17;
    return c;
}

bool HasCompressedCorner(const ClassifyContext& c)
{
    return std::max({c.TL, c.TR, c.BL, c.BR}) > kCompressedStress;
}

void SetAllClasses(CODE_Result& r, SHORT cls)
{
    r.SectionClass = cls;
    r.PartClassA = cls;
    r.PartClassB = cls;
    r.PartClassC = cls;
}

// D/t over epsilon squared: 50, 70 and just below 90.1.
void ClassifyTube(CODE_Result& r, const steelsect::SectionData& s, double epsilon)
{
    r.PartRatioA = s.h / (IsPlateThickness(s.tw) ? s.tw : s.tf);
    r.PartRatioD = r.PartRatioA;
    const double x = r.PartRatioA / (epsilon * epsilon);
    SHORT cls = 4;
    if (x <= 50.0) {
        cls = 1;
    } else if (x <= 70.0) {
        cls = 2;
    } else if (x < 90.1) {
        cls = 3;
    }
    SetAllClasses(r, cls);
}

void SetPlateRatios(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c)
{
    switch (c.group) {
    case kGroupIBeam:
    case kGroupChannel:
    case kGroupWeldedI: SetIFlangeRatios(r, s, c); break;
    case kGroupBoxTwoPlates:
    case kGroupBoxThreePlates: SetBoxRatios(r, s, c); break;
    default: break;
    }
}

}  // namespace

void ClassifySection(NsPoint& p)
{
    CODE_Result& r = p.r;
    r.PartClassA = 4;
    r.PartClassB = 4;
    r.PartClassC = 4;
    const double fy = p.material.fy;
    if (!(fy > kClassifyMinThickness) || !std::isfinite(fy)) {
        p.Refuse(kReasonInvalidMaterial);
        return;
    }
    if (!HasClassifiedThicknesses(p.sec, p.sectionGroup, p.shape)) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    const ClassifyContext c = MakeClassifyContext(p, std::sqrt(235.0e6 / fy));
    r.PartRatioA = FirstWebRatio(p.sec, c.group, c.shape);
    // Only a second flange of its own has a ratio; a previous point's must not stand.
    r.PartRatioC = 0.0;
    if (!HasCompressedCorner(c)) {
        // Nothing compressed: class 1, with the plate ratios of the section shown, not the
        // reset's.
        SetPlateRatios(r, p.sec, c);
        SetAllClasses(r, 1);
        return;
    }
    switch (c.group) {
    case kGroupTube:
        ClassifyTube(r, p.sec, c.epsilon);
        return;
    case kGroupAngle:
        ClassifyAngle(r, p.sec, c);
        break;
    case kGroupTee:
        ClassifyTee(r, p.sec, c);
        break;
    case kGroupIBeam:
    case kGroupChannel:
    case kGroupWeldedI:
        p.firstFlangeClass = ClassifyIOrChannel(r, p.sec, c);
        break;
    case kGroupBoxTwoPlates:
    case kGroupBoxThreePlates:
        ClassifyBox(r, p.sec, c);
        break;
    default:
        // No plate parts: class 1, the parts keep their 4.
        r.SectionClass = 1;
        return;
    }
    r.SectionClass = std::max({r.PartClassA, r.PartClassB, r.PartClassC});
}

}  // namespace steelno
