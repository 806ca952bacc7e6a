// The widths the slender plates of a section lose: the flange tips or flange widths and the web
// depth, by the layout of the section's family.
#include <algorithm>
#include <cmath>

#include "common/modulecore/physical_range.h"
#include "common/steelsect/flange_sides.h"
#include "modules/steeluk/calc/bs_classification.h"
#include "modules/steeluk/calc/bs_effective_section.h"

namespace steeluk {
namespace {

constexpr SHORT kFamilyHollowBox = 11;
constexpr double kNoneRemoved = 1e-6;
constexpr double kNoStress = 1e-12;
// A tee's stem tip counts as compressed above this stress (Pa).
constexpr double kStemTipCompressed = 1e-6;
// A web with its outstands on both sides keeps 20 t eps beside each flange in uniform compression.
constexpr double kInternalEffective = 40.0;

struct FamilyRow {
    SHORT family;
    EffectiveFamily rule;
};

constexpr FamilyRow kFamilies[] = {
    {4, {EffectiveLayout::IShape, 15.0, false, 1}},   {5, {EffectiveLayout::TwoIs, 15.0, false, 2}},
    {6, {EffectiveLayout::Tee, 15.0, false, 1}},      {7, {EffectiveLayout::Tee, 15.0, false, 1}},
    {8, {EffectiveLayout::Channel, 15.0, false, 1}},  {9, {EffectiveLayout::IShape, 15.0, false, 2}},
    {10, {EffectiveLayout::IShape, 13.0, true, 1}},   {11, {EffectiveLayout::Box, 0.0, false, 2}},
    {14, {EffectiveLayout::Box, 0.0, true, 2}},       {15, {EffectiveLayout::Box, 0.0, true, 2}},
    {17, {EffectiveLayout::IShape, 13.0, true, 1}},   {18, {EffectiveLayout::IShape, 13.0, true, 1}},
    {19, {EffectiveLayout::Channel, 13.0, true, 1}},  {20, {EffectiveLayout::Tee, 13.0, true, 1}},
};

// What a removal leaves out: none below 1e-6. A negative removal (a plate only just slender by its
// ratio, whose rule measures the outstand from the web's face) would add material the section
// does not have, so it removes nothing.
double Removed(double width)
{
    return width < kNoneRemoved ? 0.0 : width;
}

// A hollow section's corner allowance k (times t) and effective width j (times t eps): k 3 and
// j 40 hot-finished, k 5 and j 35 cold-formed.
struct HollowRule {
    double k;
    double j;
};

HollowRule HollowRuleOf(const BsPoint& p)
{
    return p.def.Thermique != 0 ? HollowRule{3.0, 40.0} : HollowRule{5.0, 35.0};
}

// A box flange in uniform compression: what lies beyond its effective width between the webs.
double BoxFlangeLoss(const BsPoint& p)
{
    const steelsect::SectionData& s = p.sec;
    if (p.r.SectionFamily == kFamilyHollowBox) {
        const HollowRule h = HollowRuleOf(p);
        return Removed(s.b - h.k * s.tf - h.j * s.tf * p.Epsilon);
    }
    return Removed(s.b - 2.0 * s.tw - kInternalEffective * s.tf * p.Epsilon);
}

// A box web in uniform compression (mode 0, of one web), and a box's compressed web under Mz.
double BoxWebLoss(const BsPoint& p, bool underMz)
{
    const steelsect::SectionData& s = p.sec;
    if (p.r.SectionFamily == kFamilyHollowBox) {
        const HollowRule h = HollowRuleOf(p);
        const double t = underMz ? s.tf : s.tw;
        return Removed(s.h - h.k * t - h.j * t * p.Epsilon);
    }
    return Removed(s.h - 2.0 * s.tf - kInternalEffective * s.tw * p.Epsilon);
}

// The outstand a flange tip of a centred flange loses: from the web's centre line when rolled,
// from its face when welded.
double TipLoss(const BsPoint& p, const EffectiveFamily& f, double width, double t)
{
    const double outstand = f.welded ? (width - p.sec.tw) / 2.0 : width / 2.0;
    return Removed(outstand - f.outstand * t * p.Epsilon);
}

// The stem of a tee beyond its effective outstand, measured from the tip, over a compressed
// depth of the stem; its centre lies dw / 2 inside the tip.
void StemLoss(const BsPoint& p, const EffectiveFamily& f, double compressedDepth, RemovedWidths& w)
{
    const steelsect::SectionData& s = p.sec;
    w.dw = Removed(std::min(compressedDepth, s.h - s.tf) - f.outstand * s.tw * p.Epsilon);
    w.zw = TeeFlangeOnTop(p) ? w.dw / 2.0 : s.h - w.dw / 2.0;
}

// The depth of the stem in compression from its tip under the edge stresses f1 (top) and f2
// (bottom): the whole section when both edges are compressed, none when the tip is not.
double CompressedStem(const BsPoint& p, double f1, double f2)
{
    const bool onTop = TeeFlangeOnTop(p);
    const double tip = onTop ? f2 : f1;
    const double other = onTop ? f1 : f2;
    if (!(tip > kStemTipCompressed)) return 0.0;
    return other < 0.0 ? p.sec.h * tip / (tip - other) : p.sec.h;
}

// Whether a moment compresses one side of the section: the web is then read between both flanges,
// each of its own thickness, midway between their faces, so that either side may be the compressed
// one. Under an axial force alone (a moment of noise size beside it too) it is laid as the section
// is from the z- side: its depth that of an I of two first flanges, centred at mid-depth, and a
// plate past the flange and its weld or root.
bool ReadBySide(const BsPoint& p)
{
    const steelsect::PlasticMoments plastic = steelsect::PlasticMomentsOf({p.r.Sy, p.r.Sz}, {p.r.Zy, p.r.Zz}, p.r.Py);
    return steelsect::MomentCompressesASide(p.forces.My, p.forces.Mz, plastic);
}

// The web of an I, channel or box section (one web) in uniform compression.
double UniformWebLoss(const BsPoint& p, const EffectiveFamily& f)
{
    const steelsect::SectionData& s = p.sec;
    if (f.layout == EffectiveLayout::Box) return BoxWebLoss(p, false);
    const double T2 = ReadBySide(p) ? EffectivePlatesOf(p).T2 : s.tf;
    return Removed(s.h - s.tf - T2 - 2.0 * s.r - kInternalEffective * s.tw * p.Epsilon);
}

// The middle of the web in uniform compression, above the bottom fibre.
double WebMiddle(const BsPoint& p)
{
    if (!ReadBySide(p)) return p.sec.h / 2.0;
    const double T2 = EffectivePlatesOf(p).T2;
    return T2 + (p.sec.h - p.sec.tf - T2) / 2.0;
}

// Where the removed depth's offset from the f2 edge starts: past the plate beside it and its root
// or weld. The web lies between the flanges, a box's flange between its webs.
double PlateEdgeOffset(const BsPoint& p, bool web, double depth)
{
    const steelsect::SectionData& s = p.sec;
    if (!ReadBySide(p)) return steelsect::PlateStartFromSide(s, p.shape, web ? s.tf : s.tw);
    if (web) return steelsect::PlateStart(s.h, EffectivePlatesOf(p).T2, s.tf, depth);
    return steelsect::PlateStart(s.b, s.tw, s.tw, depth);
}

}  // namespace

std::optional<EffectiveFamily> EffectiveFamilyOf(SHORT family)
{
    for (const FamilyRow& row : kFamilies)
        if (row.family == family) return row.rule;
    return std::nullopt;
}

EffectivePlates EffectivePlatesOf(const BsPoint& p)
{
    const steelsect::FlangePlate lower = steelsect::SecondFlange(p.sec, p.shape);
    return {lower.t, lower.b};
}

bool TeeFlangeOnTop(const BsPoint& p)
{
    return steelsect::TeeFlangeOnTop(p.sec, p.shape);
}

RemovedWidths FlangeIneffectiveWidths(const BsPoint& p, const EffectiveFamily& f, int mode)
{
    const steelsect::SectionData& s = p.sec;
    const double e = p.Epsilon;
    RemovedWidths w;
    switch (f.layout) {
    case EffectiveLayout::IShape: {
        const EffectivePlates lower = EffectivePlatesOf(p);
        w.a1 = w.a2 = TipLoss(p, f, s.b, s.tf);
        w.b1 = w.b2 = TipLoss(p, f, lower.B2, lower.T2);
        break;
    }
    case EffectiveLayout::TwoIs:
        // Each letter stands for the two tips of one I on that side.
        w.a1 = w.a2 = w.b1 = w.b2 = 2.0 * Removed(s.b / 4.0 - f.outstand * s.tf * e);
        break;
    case EffectiveLayout::Tee:
        if (TeeFlangeOnTop(p))
            w.a1 = w.a2 = TipLoss(p, f, s.b, s.tf);
        else
            w.b1 = w.b2 = TipLoss(p, f, s.b, s.tf);
        break;
    case EffectiveLayout::Channel:
        w.a1 = w.b1 = Removed(s.b - f.outstand * s.tf * e);
        // Under Mz with the tips in tension a flange whose compressed part lies within the
        // effective outstand loses nothing.
        if (mode == kModeMz && p.r.SigmaMz1 < 0.0 && s.d17 < f.outstand * s.tf * e) w.a1 = w.b1 = 0.0;
        w.yb = s.b - w.a1 / 2.0;
        break;
    case EffectiveLayout::Box:
        if (mode == kModeMz) {
            w.dw = BoxWebLoss(p, true);
            w.zw = s.h / 2.0;
        } else {
            w.a1 = w.b1 = BoxFlangeLoss(p);
            w.yb = s.b / 2.0;
        }
        break;
    }
    return w;
}

bool WebIneffectiveDepth(const BsPoint& p, const EffectiveFamily& f, int mode, double psi, double f1, double f2,
                         RemovedWidths& w)
{
    const steelsect::SectionData& s = p.sec;
    const double eps = p.Epsilon;
    if (f.layout == EffectiveLayout::Tee) {
        StemLoss(p, f, mode == kModeMy ? CompressedStem(p, f1, f2) : s.h, w);
        return true;
    }
    if (mode == kModeAxial) {
        w.dw = f.webs * UniformWebLoss(p, f);
        w.zw = WebMiddle(p);
        return true;
    }
    // The compressed edge and the other; a plate with no compressed edge loses nothing.
    const double fc = f1 > 0.0 ? std::fabs(f1) : std::fabs(f2);
    const double fo = f1 > 0.0 ? std::fabs(f2) : std::fabs(f1);
    if (!(fc > kNoStress)) {
        w.dw = 0.0;
        return true;
    }
    // The web under My, or a box's flanges under Mz.
    const bool web = mode == kModeMy;
    const double depth = web ? p.webPlateDepth : p.flangePlateWidth;
    const double t = web ? s.tw : s.tf;
    if (!modulecore::IsPositiveQuantity(depth)) return false;
    const double beff = 120.0 * t * eps / ((1.0 + (fc - fo) / p.r.Py) * (1.0 + fo / fc));
    double dw = 0.0;
    double offset = 0.0;
    if (psi >= 0.0) {
        dw = Removed(depth - beff);
        const double sPart = 2.0 * beff / (5.0 - psi);
        offset = (f1 >= f2 ? beff - sPart : sPart) + dw / 2.0;
    } else {
        dw = Removed(depth - (-psi * depth / (1.0 - psi) + beff));
        offset = f1 >= f2 ? depth - 0.4 * beff - dw / 2.0 : 0.4 * beff + dw / 2.0;
    }
    w.dw = web ? f.webs * dw : dw;
    w.zw = offset + PlateEdgeOffset(p, web, depth);
    return true;
}

}  // namespace steeluk
