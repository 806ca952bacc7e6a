#include "host/codecheck/read/section_plates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace codecheck {
namespace {

// A fillet of radius r (or a weld of leg r) in the corner at (y, z), filling towards dy, dz.
void AddRoot(PlateModel& model, double y, double z, double dy, double dz, const Variant& v)
{
    if (v.root <= 0.0) return;
    const double arm = v.weld ? v.root / 3.0 : kFilletArm * v.root;
    const double area = v.weld ? v.root * v.root / 2.0 : kFilletArea * v.root * v.root;
    model.AddSpot({y + dy * arm, z + dz * arm, area});
}

// A flange outstand from its root (a web's face) at y along dy (±1), c long, its outer face at z,
// inwards along dz: thickness t at ref from its root, growing by slope towards the root (an IPN's
// tf is given b/4 from the flange's edge, a UPN's b/2 from the web's back, an American one's at the
// outstand's middle), its tip's inner corner rounded to toe.
struct Outstand {
    double y, dy, c, z, dz, t, ref, slope, toe;

    // No real tapered flange's tip is thinner than half its thickness (an IPN's 72 %, a UPN's 77 %).
    double Slope() const { return c > ref ? std::min(slope, t / (2.0 * (c - ref))) : 0.0; }
    double At(double s) const { return t + Slope() * (ref - s); }
};

// In four strips; its thickness at its root returned, where a web and a fillet meet it.
double AddOutstand(PlateModel& model, const Outstand& o)
{
    constexpr int kStrips = 4;
    for (int i = 0; i < kStrips; ++i) {
        const double s0 = o.c * i / kStrips, s1 = o.c * (i + 1) / kStrips;
        const double ya = o.y + o.dy * s0, yb = o.y + o.dy * s1;
        const double za = o.z, zb = o.z + o.dz * o.At((s0 + s1) / 2.0);
        model.Add({std::min(ya, yb), std::max(ya, yb), std::min(za, zb), std::max(za, zb)});
    }
    const double arm = kFilletArm * o.toe;
    model.AddSpot({o.y + o.dy * (o.c - arm), o.z + o.dz * (o.At(o.c) - arm), -kFilletArea * o.toe * o.toe});
    return o.At(0.0);
}

// A flange b × t centred on a web tw, its outer face at z and its thickness inwards along dz, t
// where a tapered IPN's is given, b/4 from its edge; its thickness at the web's faces returned.
double AddCentredFlange(PlateModel& model, double b, double t, double tw, double z, double dz, const Variant& v)
{
    const double c = (b - tw) / 2.0;
    const double ref = v.meanThickness ? c / 2.0 : std::max(b / 4.0 - tw / 2.0, 0.0);
    const double root = AddOutstand(model, {tw / 2.0, 1.0, c, z, dz, t, ref, v.slope, v.toe});
    AddOutstand(model, {-tw / 2.0, -1.0, c, z, dz, t, ref, v.slope, v.toe});
    model.Add({-tw / 2.0, tw / 2.0, std::min(z, z + dz * root), std::max(z, z + dz * root)});
    return root;
}

// An I of flanges b × tf at the top (z = h) and b2 × tf2 at the bottom, or a tee of a flange at
// one end and, where b2 × tf2 are given, a plate at its stem's tip (a flange of no width none).
bool BuildCentred(const SectionPlates& p, double topB, double topT, double bottomB, double bottomT, const Variant& v,
                  PlateModel& model)
{
    if (!(topT + bottomT < p.h) || !(p.tw < std::max(topB, bottomB))) return false;
    const double top = topB > 0.0 ? AddCentredFlange(model, topB, topT, p.tw, p.h, -1.0, v) : 0.0;
    const double bottom = bottomB > 0.0 ? AddCentredFlange(model, bottomB, bottomT, p.tw, 0.0, 1.0, v) : 0.0;
    model.Add({-p.tw / 2.0, p.tw / 2.0, bottom, p.h - top});
    for (double side : {-1.0, 1.0}) {
        if (topB > 0.0) AddRoot(model, side * p.tw / 2.0, p.h - top, side, -1.0, v);
        if (bottomB > 0.0) AddRoot(model, side * p.tw / 2.0, bottom, side, 1.0, v);
    }
    return true;
}

// A channel of width b, its web's back at y = back, its flanges b × tf (top) and b × tf2 pointing
// along dy; a tapered UPN's tf is given b/2 from the web's back.
void AddChannel(PlateModel& model, const SectionPlates& p, const Variant& v, double back, double dy, double b)
{
    const double root = back + dy * p.tw;
    model.Add({std::min(back, root), std::max(back, root), 0.0, p.h});
    const double c = b - p.tw;
    const double ref = v.meanThickness ? c / 2.0 : std::max(b / 2.0 - p.tw, 0.0);
    const double top = AddOutstand(model, {root, dy, c, p.h, -1.0, p.tf, ref, v.slope, v.toe});
    const double bottom = AddOutstand(model, {root, dy, c, 0.0, 1.0, p.tf2, ref, v.slope, v.toe});
    AddRoot(model, root, p.h - top, dy, -1.0, v);
    AddRoot(model, root, bottom, dy, 1.0, v);
}

}  // namespace

bool BuildI(const SectionPlates& p, const Variant& v, PlateModel& model)
{
    return BuildCentred(p, p.b, p.tf, p.b2, p.tf2, v, model);
}

// A tee's flange at z+ (or z− where it lies on fibre 2).
bool BuildTee(const SectionPlates& p, Side side, const Variant& v, PlateModel& model)
{
    const double plateB = p.plateAtTip ? p.b2 : 0.0;
    const double plateT = p.plateAtTip ? p.tf2 : 0.0;
    if (side == Side::Fibre2) return BuildCentred(p, plateB, plateT, p.b, p.tf, v, model);
    return BuildCentred(p, p.b, p.tf, plateB, plateT, v, model);
}

// A channel's web at y+ (y− where its back lies on fibre 1), its flanges b × tf (top), b × tf2.
bool BuildChannel(const SectionPlates& p, Side side, const Variant& v, PlateModel& model)
{
    if (!(p.tf + p.tf2 < p.h) || !(p.tw < p.b)) return false;
    AddChannel(model, p, v, side == Side::Fibre1 ? 0.0 : p.b, side == Side::Fibre1 ? 1.0 : -1.0, p.b);
    return true;
}

// An angle's heel at y = b, z = 0 (the fibres ey2 and ez2): its leg h × tw along z, its leg b × tf
// along y; toes rounded to half the root radius.
bool BuildAngle(const SectionPlates& p, const Variant& v, PlateModel& model)
{
    if (!(p.tw < p.b) || !(p.tf < p.h)) return false;
    const double inner = p.b - p.tw;
    model.Add({inner, p.b, 0.0, p.h});
    model.Add({0.0, inner, 0.0, p.tf});
    AddRoot(model, inner, p.tf, -1.0, 1.0, v);
    const double toe = v.root / 2.0;
    model.AddSpot({inner + kFilletArm * toe, p.h - kFilletArm * toe, -kFilletArea * toe * toe});
    model.AddSpot({kFilletArm * toe, p.tf - kFilletArm * toe, -kFilletArea * toe * toe});
    return true;
}

// A pair of angles back to back, laid as a tee: b their whole width, the gap between their heels,
// each angle's leg h × tw along z beside the gap and its leg along y, (b − gap)/2 long, at z+ (at
// z− where they lie on fibre 2); toes rounded to half the root radius.
bool BuildAnglePairAsTee(const SectionPlates& p, Side side, const Variant& v, PlateModel& model)
{
    const double leg = (p.b - v.gap) / 2.0;
    if (!(p.tw < leg) || !(p.tf < p.h)) return false;
    const bool top = side != Side::Fibre2;
    const double face = top ? p.h : 0.0, dz = top ? -1.0 : 1.0;
    for (double dy : {-1.0, 1.0}) {
        const double heel = dy * v.gap / 2.0, root = heel + dy * p.tw, tip = heel + dy * leg;
        model.Add({std::min(heel, root), std::max(heel, root), 0.0, p.h});
        model.Add({std::min(root, tip), std::max(root, tip), std::min(face, face + dz * p.tf),
                   std::max(face, face + dz * p.tf)});
        AddRoot(model, root, face + dz * p.tf, dy, dz, v);
        const double toe = v.root / 2.0, arm = kFilletArm * toe;
        model.AddSpot({tip - dy * arm, face + dz * (p.tf - arm), -kFilletArea * toe * toe});
        model.AddSpot({root - dy * arm, face + dz * (p.h - arm), -kFilletArea * toe * toe});
    }
    return true;
}

// A pair of channels back to back: b their whole width, the gap between their webs' backs, each
// channel's web h × tw beside the gap and its flanges, (b − gap)/2 − tw long, pointing away.
bool BuildChannelPair(const SectionPlates& p, const Variant& v, PlateModel& model)
{
    const double width = (p.b - v.gap) / 2.0;
    if (!(p.tw < width) || !(p.tf + p.tf2 < p.h)) return false;
    for (double dy : {-1.0, 1.0}) AddChannel(model, p, v, dy * v.gap / 2.0, dy, width);
    return true;
}

// A box of webs tw (y−) and t12 (y+) between flanges tf (top) and tf2, its corners rounded.
bool BuildBox(const SectionPlates& p, const Variant& v, PlateModel& model)
{
    const Rect hollow{p.tw, p.b - p.t12, p.tf2, p.h - p.tf};
    if (!(hollow.y1 > hollow.y0) || !(hollow.z1 > hollow.z0)) return false;
    model.Add({0.0, p.b, 0.0, p.h});
    model.Take(hollow);
    const double o = kFilletArm * v.outer, i = kFilletArm * v.inner;
    for (const auto& [y, z, dy, dz] : {std::array{0.0, 0.0, 1.0, 1.0}, std::array{p.b, 0.0, -1.0, 1.0},
                                       std::array{0.0, p.h, 1.0, -1.0}, std::array{p.b, p.h, -1.0, -1.0}})
        model.AddSpot({y + dy * o, z + dz * o, -kFilletArea * v.outer * v.outer});
    for (const auto& [y, z, dy, dz] :
         {std::array{hollow.y0, hollow.z0, 1.0, 1.0}, std::array{hollow.y1, hollow.z0, -1.0, 1.0},
          std::array{hollow.y0, hollow.z1, 1.0, -1.0}, std::array{hollow.y1, hollow.z1, -1.0, -1.0}})
        model.AddSpot({y + dy * i, z + dz * i, kFilletArea * v.inner * v.inner});
    return true;
}

// A welded box whose flanges b × tf (top) and b × tf2 overhang its webs tw and t12, the webs'
// middles v.webs apart about the middle of b.
bool BuildOverhangingBox(const SectionPlates& p, const Variant& v, PlateModel& model)
{
    if (!(p.tf + p.tf2 < p.h) || !(v.webs + (p.tw + p.t12) / 2.0 <= p.b * 1.0001)) return false;
    model.Add({-p.b / 2.0, p.b / 2.0, p.h - p.tf, p.h});
    model.Add({-p.b / 2.0, p.b / 2.0, 0.0, p.tf2});
    model.Add({-v.webs / 2.0 - p.tw / 2.0, -v.webs / 2.0 + p.tw / 2.0, p.tf2, p.h - p.tf});
    model.Add({v.webs / 2.0 - p.t12 / 2.0, v.webs / 2.0 + p.t12 / 2.0, p.tf2, p.h - p.tf});
    return true;
}

// A round tube of diameter h, or an elliptical one h × b, of wall t: its outer and inner ellipse.
std::optional<PlateProperties> TubeProperties(const SectionPlates& p)
{
    const double a = p.h / 2.0, c = p.b / 2.0, t = p.tw;
    // A wall of half the diameter is a round bar, as steeluk checks one.
    if (!(2.0 * t <= std::min(p.h, p.b))) return std::nullopt;
    const double pi = std::numbers::pi;
    PlateProperties q;
    q.area = pi * (a * c - (a - t) * (c - t));
    q.iy = pi / 4.0 * (c * a * a * a - (c - t) * (a - t) * (a - t) * (a - t));
    q.iz = pi / 4.0 * (a * c * c * c - (a - t) * (c - t) * (c - t) * (c - t));
    q.wplyBound = 4.0 / 3.0 * (c * a * a - (c - t) * (a - t) * (a - t));
    q.wplzBound = 4.0 / 3.0 * (a * c * c - (a - t) * (c - t) * (c - t));
    q.fibres = {c, c, a, a};
    return q;
}

}  // namespace codecheck
