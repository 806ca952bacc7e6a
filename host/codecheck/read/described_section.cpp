#include "host/codecheck/read/described_section.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "host/codecheck/read/plate_model.h"

namespace codecheck {
namespace {

// What real sections of a family take where the file leaves it out. Root radii of rolled I, tees
// and channels up to 3 times their thinner plate and 35 mm (HE 100 AA: r 12 mm of a 4.2 mm web;
// HE 1000 B 30 mm), flanges tapered up to 14 % (IPN; UPN 8 %); an angle's root up to twice its
// leg (L 30 x 3: 5 mm); a weld up to a fillet of the thinner plate; a hollow section's outer corner
// radius from 0 (welded) over 1.5·t (hot-finished, inner t) to 3.6·t (cold-formed, inner 2.6·t).
constexpr double kRootPerPlate = 3.0;
constexpr double kLargestRoot = 0.035;
constexpr double kITaper = 0.14;
constexpr double kChannelTaper = 0.08;
// Their toes rounded: an IPN's to 0.6 of its root radius, a UPN's to half of it.
constexpr double kIToe = 0.6;
constexpr double kChannelToe = 0.5;
constexpr double kAngleRootPerLeg = 2.0;
constexpr double kLargestAngleRoot = 0.03;

// The plates as the family reads them, a second plate the first's where not given.
struct SectionPlates {
    double h = 0.0, b = 0.0, b2 = 0.0, tw = 0.0, tf = 0.0, tf2 = 0.0, t12 = 0.0, r = 0.0, b6 = 0.0;
    bool plateAtTip = false;  // a tee's plate b2 × tf2 at its stem's tip
};

// One reading of what the file leaves out: a root radius (or weld leg), a flange's taper, a
// hollow section's outer and inner corner radii, the distance between an overhanging box's webs.
struct Variant {
    double root = 0.0;
    bool weld = false;
    double slope = 0.0;
    double outer = 0.0;
    double inner = 0.0;
    double webs = 0.0;
    double toe = 0.0;  // a tapered flange's toe radius
};

// Up to four readings: the ends of each span, each with the other's.
struct Variants {
    std::array<Variant, 4> each{};
    std::size_t count = 0;
    void Add(const Variant& v) { if (count < each.size()) each[count++] = v; }
};

// The low and high of each property over the readings.
class Spans {
public:
    void Take(const PlateProperties& p)
    {
        Widen(area_, p.area), Widen(iy_, p.iy), Widen(iz_, p.iz), Widen(polar_, p.iy + p.iz);
        Widen(wply_, p.wplyBound), Widen(wplz_, p.wplzBound);
        for (std::size_t i = 0; i < 4; ++i) Widen(fibres_[i], p.fibres[i]);
        taken_ = true;
    }
    bool Taken() const { return taken_; }
    void Into(DescribedSection& d, bool fibres, bool axes) const
    {
        d.area = area_, d.polar = polar_;
        if (axes) d.iy = iy_, d.iz = iz_, d.wplyBound = wply_, d.wplzBound = wplz_;
        if (fibres) d.fibres = {fibres_[0], fibres_[1], fibres_[2], fibres_[3]};
    }

private:
    static void Widen(Interval& span, double value)
    {
        span = span.high == 0.0 && span.low == 0.0 ? Interval{value, value}
                                                    : Interval{std::min(span.low, value), std::max(span.high, value)};
    }
    Interval area_, iy_, iz_, polar_, wply_, wplz_;
    std::array<Interval, 4> fibres_{};
    bool taken_ = false;
};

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
// tf is given b/4 from the flange's edge, a UPN's b/2 from the web's back), its tip's inner corner
// rounded to toe.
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
    const double ref = std::max(b / 4.0 - tw / 2.0, 0.0);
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
    const double dy = side == Side::Fibre1 ? 1.0 : -1.0;  // from the web towards the tips
    const double back = side == Side::Fibre1 ? 0.0 : p.b;
    const double root = back + dy * p.tw;
    model.Add({std::min(back, root), std::max(back, root), 0.0, p.h});
    // A tapered UPN's tf is given b/2 from the web's back.
    const double c = p.b - p.tw;
    const double ref = std::max(p.b / 2.0 - p.tw, 0.0);
    const double top = AddOutstand(model, {root, dy, c, p.h, -1.0, p.tf, ref, v.slope, v.toe});
    const double bottom = AddOutstand(model, {root, dy, c, 0.0, 1.0, p.tf2, ref, v.slope, v.toe});
    AddRoot(model, root, p.h - top, dy, -1.0, v);
    AddRoot(model, root, bottom, dy, 1.0, v);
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

// Each family's readings of what the file leaves out, and the words that say so.
const char* RolledVariants(const SectionPlates& p, double taper, double toePerRoot, Variants& out)
{
    const double high = std::min(kRootPerPlate * std::min(p.tw, p.tf), kLargestRoot);
    const auto tapered = [&](double r) { return Variant{r, false, taper, 0.0, 0.0, 0.0, toePerRoot * r}; };
    if (p.r > 0.0) {
        out.Add({p.r}), out.Add(tapered(p.r));
        return "its flanges parallel or tapered as rolled";
    }
    out.Add({0.0}), out.Add(tapered(0.0)), out.Add({high}), out.Add(tapered(high));
    return "r left out: the root radii and flange tapers of rolled sections";
}

const char* WeldedVariants(const SectionPlates& p, Variants& out)
{
    if (p.r > 0.0) {
        out.Add({p.r});
        return "";
    }
    out.Add({0.0}), out.Add({std::min({p.tw, p.tf, p.tf2}), true});
    return "r left out: welds up to a fillet of its thinner plate";
}

const char* AngleVariants(const SectionPlates& p, Variants& out)
{
    if (p.r > 0.0) {
        out.Add({p.r});
        return "";
    }
    out.Add({0.0}), out.Add({std::min(kAngleRootPerLeg * std::max(p.tw, p.tf), kLargestAngleRoot)});
    return "r left out: the root radii of rolled angles";
}

// r read as the outer or the inner radius of a hot-finished or a cold-formed corner; left out, a
// welded box's sharp corners, a hot-finished section's (1.5·t outside, t inside) and a cold-formed
// one's (2·t to 3.6·t outside, t less inside).
const char* BoxVariants(const SectionPlates& p, Variants& out)
{
    const double t = std::min(p.tw, p.tf);
    if (p.r > 0.0) {
        out.Add({0.0, false, 0.0, p.r, std::max(p.r - t, 0.0)}), out.Add({0.0, false, 0.0, p.r, p.r - t / 2.0});
        out.Add({0.0, false, 0.0, p.r + t, p.r}), out.Add({0.0, false, 0.0, p.r + t / 2.0, p.r});
        return "r its outer or inner corner radius, hot-finished or cold-formed";
    }
    out.Add({}), out.Add({0.0, false, 0.0, 1.5 * t, t}), out.Add({0.0, false, 0.0, 2.0 * t, t});
    out.Add({0.0, false, 0.0, 3.6 * t, 2.6 * t});
    return "r left out: the corners of welded, hot-finished and cold-formed sections";
}

// b6 measured to the webs' middles or clear of them; left out, the webs anywhere under the flanges.
const char* OverhangingVariants(const SectionPlates& p, Variants& out)
{
    if (p.b6 > 0.0) {
        out.Add({0.0, false, 0.0, 0.0, 0.0, p.b6}), out.Add({0.0, false, 0.0, 0.0, 0.0, p.b6 + (p.tw + p.t12) / 2.0});
        return "b6 to the webs' middles or clear of them";
    }
    const double web = (p.tw + p.t12) / 2.0;
    out.Add({0.0, false, 0.0, 0.0, 0.0, web}), out.Add({0.0, false, 0.0, 0.0, 0.0, p.b - web});
    return "b6 left out: its webs anywhere under its flanges";
}

// The readings' spans of a family built of plates.
template <typename Build>
bool Span(const Variants& variants, Build build, Spans& spans)
{
    for (std::size_t i = 0; i < variants.count; ++i) {
        PlateModel model;
        if (!build(variants.each[i], model)) return false;
        const std::optional<PlateProperties> p = model.Properties();
        if (!p) return false;
        spans.Take(*p);
    }
    return spans.Taken();
}

// What a view gives of a quantity, 0 where not usable.
double Given(const SectionView& view, std::size_t q) { return Usable(view.values[q]) ? view.values[q] : 0.0; }

void Name(DescribedSection& d, const SectionView& view, std::initializer_list<std::size_t> quantities)
{
    for (std::size_t q : quantities)
        if (Usable(view.values[q]) && *view.names[q] != '\0' && d.plateCount < d.plates.size()) d.plates[d.plateCount++] = q;
}

bool AllGiven(const SectionView& view, std::initializer_list<std::size_t> quantities)
{
    for (std::size_t q : quantities)
        if (!Usable(view.values[q])) return false;
    return true;
}

SectionPlates PlatesOf(const SectionView& view)
{
    SectionPlates p;
    p.h = Given(view, kH), p.b = Given(view, kB), p.tw = Given(view, kTw), p.tf = Given(view, kTf);
    p.b2 = ValueOr(view, kB2, p.b), p.tf2 = ValueOr(view, kTf2, p.tf), p.t12 = ValueOr(view, kT12, p.tw);
    p.r = Given(view, kR), p.b6 = Given(view, kB6);
    p.plateAtTip = Usable(view.values[kB2]) && Usable(view.values[kTf2]);
    return p;
}

// An I, a tee, a channel: of h, b, tw and tf, a second flange and r where given.
bool DescribeOpen(const SectionView& view, const SectionPlates& p, DescribedSection& d)
{
    if (!AllGiven(view, {kH, kB, kTw, kTf})) return false;
    const Family family = view.kind.family;
    const Side side = view.kind.side;
    Variants variants;
    Spans spans;
    bool built = false;
    if (family == Family::WeldedI) {
        d.spanWords = WeldedVariants(p, variants);
        built = Span(variants, [&](const Variant& v, PlateModel& m) { return BuildI(p, v, m); }, spans);
    } else if (family == Family::RolledI) {
        d.spanWords = RolledVariants(p, kITaper, kIToe, variants);
        built = Span(variants, [&](const Variant& v, PlateModel& m) { return BuildI(p, v, m); }, spans);
    } else if (family == Family::Tee) {
        d.spanWords = RolledVariants(p, kITaper, kIToe, variants);
        built = Span(variants, [&](const Variant& v, PlateModel& m) { return BuildTee(p, side, v, m); }, spans);
        d.setAlongZ = side == Side::Either;
    } else {
        d.spanWords = RolledVariants(p, kChannelTaper, kChannelToe, variants);
        built = Span(variants, [&](const Variant& v, PlateModel& m) { return BuildChannel(p, side, v, m); }, spans);
        d.setAlongY = side == Side::Either;
    }
    if (!built) return false;
    spans.Into(d, true, true);
    Name(d, view, {kH, kB, kB2, kTw, kTf, kTf2, kR});
    return true;
}

bool DescribeAngle(const SectionView& view, SectionPlates p, DescribedSection& d)
{
    if (!AllGiven(view, {kH, kB}) || !(p.tw > 0.0 || p.tf > 0.0)) return false;
    p.tw = p.tw > 0.0 ? p.tw : p.tf, p.tf = p.tf > 0.0 ? p.tf : p.tw;
    Variants variants;
    d.spanWords = AngleVariants(p, variants);
    Spans spans;
    if (!Span(variants, [&](const Variant& v, PlateModel& m) { return BuildAngle(p, v, m); }, spans)) return false;
    spans.Into(d, view.kind.legsOnAxes, false);
    d.setAlongY = d.setAlongZ = view.kind.side == Side::Either;
    Name(d, view, {kH, kB, kTw, kTf, kR});
    return true;
}

bool DescribeBox(const SectionView& view, const SectionPlates& p, DescribedSection& d)
{
    if (!AllGiven(view, {kH, kB, kTw, kTf})) return false;
    Variants variants;
    Spans spans;
    const bool overhanging = view.kind.family == Family::OverhangingBox;
    d.spanWords = overhanging ? OverhangingVariants(p, variants) : BoxVariants(p, variants);
    const bool built = Span(variants, [&](const Variant& v, PlateModel& m) {
        return overhanging ? BuildOverhangingBox(p, v, m) : BuildBox(p, v, m);
    }, spans);
    if (!built) return false;
    spans.Into(d, true, true);
    d.setAlongY = d.setAlongZ = true;
    Name(d, view, {kH, kB, kTw, kTf, kT12, kTf2, kR, kB6});
    return true;
}

bool DescribeTube(const SectionView& view, SectionPlates p, DescribedSection& d)
{
    if (!Usable(view.values[kH]) || !(p.tw > 0.0 || p.tf > 0.0)) return false;
    p.tw = p.tw > 0.0 ? p.tw : p.tf;
    p.b = p.b > 0.0 ? p.b : p.h;
    const std::optional<PlateProperties> q = TubeProperties(p);
    if (!q) return false;
    Spans spans;
    spans.Take(*q);
    spans.Into(d, true, true);
    Name(d, view, {kH, kB, Usable(view.values[kTw]) ? kTw : kTf});
    return true;
}

// An H (web 32 × 36, flanges 33 × 37) and two tees (stems 34 × 38, flanges 35 × 39): its area,
// with the eight fillets of an H and tees cut from rolled sections, or welds, up to the root radii
// of rolled sections.
bool DescribeCruciform(const SectionView& view, DescribedSection& d)
{
    if (!AllGiven(view, {kP32, kP33, kP34, kP35, kP36, kP37, kP38, kP39})) return false;
    const auto& v = view.values;
    const double area = v[kP32] * v[kP36] + 2.0 * (v[kP33] * v[kP37] + v[kP34] * v[kP38] + v[kP35] * v[kP39]);
    const double root = std::min(kRootPerPlate * std::min({v[kP36], v[kP37], v[kP38], v[kP39]}), kLargestRoot);
    const double fillets = 8.0 * kFilletArea * root * root;
    if (!std::isfinite(area + fillets)) return false;
    d.area = Interval{area, area + fillets};
    d.spanWords = "its fillets up to the root radii of rolled sections";
    Name(d, view, {kP32, kP33, kP34, kP35, kP36, kP37, kP38, kP39});
    return true;
}

}  // namespace

DescribedSection Describe(const SectionView& view)
{
    DescribedSection d;
    const SectionPlates p = PlatesOf(view);
    bool described = false;
    switch (view.kind.family) {
    case Family::RolledI:
    case Family::WeldedI:
    case Family::Tee:
    case Family::Channel: described = DescribeOpen(view, p, d); break;
    case Family::Angle: described = DescribeAngle(view, p, d); break;
    case Family::Box:
    case Family::OverhangingBox: described = DescribeBox(view, p, d); break;
    case Family::Tube: described = DescribeTube(view, p, d); break;
    case Family::Cruciform: described = DescribeCruciform(view, d); break;
    default: break;
    }
    if (!described) return {};
    return d;
}

}  // namespace codecheck
