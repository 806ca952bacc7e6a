#include "common/codefw/calc/check_arithmetic.h"
#include "modules/steelno/calc/ns_buckling.h"

namespace steelno {
namespace {

constexpr double kAlphaA = 0.21;
constexpr double kAlphaB = 0.34;
constexpr double kAlphaC = 0.49;
constexpr double kAlphaD = 0.76;

enum class CurveRule { None, WeldedBox, RolledI, WeldedI, Hollow, Open };

struct CurveShapes {
    SHORT first;
    SHORT last;
    CurveRule rule;
};

constexpr CurveShapes kCurveShapes[] = {
    {1, 9, CurveRule::Open},      {10, 25, CurveRule::RolledI}, {26, 29, CurveRule::Open},
    {30, 30, CurveRule::WeldedI}, {31, 31, CurveRule::Hollow},  {32, 33, CurveRule::Open},
    {34, 36, CurveRule::Hollow},  {37, 40, CurveRule::Open},    {42, 42, CurveRule::WeldedBox},
    {44, 44, CurveRule::Hollow},  {46, 46, CurveRule::Hollow},  {47, 48, CurveRule::WeldedI},
    {49, 50, CurveRule::Open},    {52, 52, CurveRule::Open},    {53, 54, CurveRule::Hollow},
    {57, 57, CurveRule::Hollow},  {58, 59, CurveRule::Open},    {60, 61, CurveRule::Hollow},
    {75, 75, CurveRule::Hollow},  {76, 76, CurveRule::Open},    {77, 77, CurveRule::RolledI},
    {82, 84, CurveRule::Open},
};

CurveRule CurveRuleOfShape(SHORT shape)
{
    for (const CurveShapes& run : kCurveShapes)
        if (shape >= run.first && shape <= run.last) return run.rule;
    return CurveRule::None;
}

struct AxisCurve {
    double curve;
    double alpha;
};

constexpr AxisCurve kCurveA{1.0, kAlphaA};
constexpr AxisCurve kCurveB{2.0, kAlphaB};
constexpr AxisCurve kCurveC{3.0, kAlphaC};
constexpr AxisCurve kCurveD{4.0, kAlphaD};

struct AxisCurves {
    AxisCurve y;
    AxisCurve z;
};

// Rolled I and H sections by depth-to-width ratio and flange thickness.
AxisCurves RolledICurves(const steelsect::SectionData& s)
{
    const bool deep = codefw::QuotientOrZero(s.h, s.b) > 1.2;
    if (deep) return s.tf > 0.04 ? AxisCurves{kCurveB, kCurveC} : AxisCurves{kCurveA, kCurveB};
    return s.tf > 0.1 ? AxisCurves{kCurveD, kCurveD} : AxisCurves{kCurveB, kCurveC};
}

// Welded boxes: curve b about an axis whose plates are slender, c where the welds' residual
// stresses weigh more. A zero thickness counts as a stocky plate (curve c).
AxisCurves WeldedBoxCurves(const steelsect::SectionData& s)
{
    const double flangeRatio = codefw::QuotientOrZero(s.b2, s.tf);
    const double webRatio = codefw::QuotientOrZero(s.h, s.tw);
    return {flangeRatio >= 30.0 ? kCurveB : kCurveC, webRatio >= 30.0 ? kCurveB : kCurveC};
}

}  // namespace

SHORT SelectBucklingCurves(NsPoint& p, BucklingCurves& out)
{
    const steelsect::SectionData& s = p.secFlagged;
    AxisCurves chosen{};
    switch (CurveRuleOfShape(p.shape)) {
    case CurveRule::WeldedBox: chosen = WeldedBoxCurves(s); break;
    case CurveRule::RolledI: chosen = RolledICurves(s); break;
    case CurveRule::WeldedI:
        chosen = (s.tf > s.tf2 ? s.tf : s.tf2) <= 0.04 ? AxisCurves{kCurveB, kCurveC} : AxisCurves{kCurveC, kCurveD};
        break;
    case CurveRule::Hollow:
        chosen = p.def.params.Thermique != 0 ? AxisCurves{kCurveA, kCurveA} : AxisCurves{kCurveB, kCurveB};
        break;
    case CurveRule::Open: chosen = {kCurveC, kCurveC}; break;
    case CurveRule::None: return 0;
    }
    out.curveY = chosen.y.curve;
    out.alphaY = chosen.y.alpha;
    out.curveZ = chosen.z.curve;
    out.alphaZ = chosen.z.alpha;
    return 1;
}

}  // namespace steelno
