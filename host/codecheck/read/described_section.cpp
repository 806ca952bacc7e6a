#include "host/codecheck/read/described_section.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <span>

#include "host/codecheck/read/plate_model.h"
#include "host/codecheck/read/section_plates.h"

namespace codecheck {
namespace {

// What real sections of a family take where the file leaves it out. Root radii of rolled I, tees
// and channels up to 3 times their thinner plate and 35 mm (HE 100 AA: r 12 mm of a 4.2 mm web;
// HE 1000 B 30 mm), flanges tapered up to 14 % (IPN) and a channel's up to 16⅔ % (UPN 8 %); an
// angle's root up to twice its leg (L 30 x 3: 5 mm); a weld up to a fillet of the thinner plate; a
// hollow section's outer corner radius from 0 (welded) over 1.5·t (hot-finished, inner t) to 3.6·t
// (cold-formed, inner 2.6·t).
constexpr double kRootPerPlate = 3.0;
constexpr double kLargestRoot = 0.035;
constexpr double kAngleRootPerLeg = 2.0;
constexpr double kLargestAngleRoot = 0.03;

// A family's tapered flanges: their slope, where its tables give tf (European tables an IPN's b/4
// from the edge, a UPN's b/2 from the web's back; American ones the outstand's mean thickness) and
// the toe's radius per root radius (an IPN's 0.6, a channel's half).
struct Taper {
    double slope;
    bool meanThickness;
    double toePerRoot;
};

constexpr Taper kITapers[] = {{0.14, false, 0.6}};
// UPN 8 %; American Standard channels (AISC C) 2 in 12.
constexpr Taper kChannelTapers[] = {{0.08, false, 0.5}, {2.0 / 12.0, true, 0.5}};

// Up to twelve readings: the ends of each span, each with the others' (a pair of channels without
// r or gap takes them all). More than that describe nothing (overflowed), never fewer readings than
// were given.
struct Variants {
    std::array<Variant, 12> each{};
    std::size_t count = 0;
    bool overflowed = false;
    void Add(const Variant& v)
    {
        if (count == each.size()) overflowed = true;
        else each[count++] = v;
    }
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

// Each family's readings of what the file leaves out, and the words that say so.
const char* RolledVariants(const SectionPlates& p, std::span<const Taper> tapers, Variants& out)
{
    const double high = std::min(kRootPerPlate * std::min(p.tw, p.tf), kLargestRoot);
    const auto withTapers = [&](double r) {
        out.Add({r});
        for (const Taper& taper : tapers) {
            Variant tapered{r, false, taper.slope, 0.0, 0.0, 0.0, taper.toePerRoot * r};
            tapered.meanThickness = taper.meanThickness;
            out.Add(tapered);
        }
    };
    if (p.r > 0.0) {
        withTapers(p.r);
        return "its flanges parallel or tapered as rolled";
    }
    withTapers(0.0), withTapers(high);
    return "r left out: the root radii and flange tapers of rolled sections";
}

// A given r is the welds' leg, their metal in the area or left out of it as tables of welded
// sections leave it (a leg up to 0.7·tw beside an area of the plates alone).
const char* WeldedVariants(const SectionPlates& p, Variants& out)
{
    if (p.r > 0.0) {
        out.Add({0.0}), out.Add({p.r}), out.Add({p.r, true});
        return "r its welds' leg, their metal in the area or left out";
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
bool SpanOf(const Variants& variants, Build build, Spans& spans)
{
    if (variants.overflowed) return false;
    for (std::size_t i = 0; i < variants.count; ++i) {
        PlateModel model;
        if (!build(variants.each[i], model)) return false;
        const std::optional<PlateProperties> p = model.Properties();
        if (!p) return false;
        spans.Take(*p);
    }
    return spans.Taken();
}

// The plates the section is described from, as the view gives them; false where they are more
// than the section has room to name (none is left unnamed).
bool Name(DescribedSection& d, const SectionView& view, std::initializer_list<std::size_t> quantities)
{
    for (std::size_t q : quantities) {
        if (q == kNone || !Usable(view.values[q]) || *view.names[q] == '\0') continue;
        if (d.plateCount == d.plates.size()) return false;
        d.plates[d.plateCount++] = q;
    }
    return true;
}

bool AllGiven(const SectionView& view, std::initializer_list<std::size_t> quantities)
{
    for (std::size_t q : quantities)
        if (!Usable(view.values[q])) return false;
    return true;
}

// The plates as the code's module reads them (code_reads.h): a second flange of its own, or a
// tee's plate at its stem's tip, only where it reads one; a box's webs both tw, t12 setting only
// the design strength.
SectionPlates SectionPlatesOf(const SectionView& view)
{
    SectionPlates p;
    p.h = ValueOr(view, kH, 0.0), p.b = ValueOr(view, kB, 0.0);
    p.tw = ValueOr(view, kTw, 0.0), p.tf = ValueOr(view, kTf, 0.0);
    p.b2 = SecondWidth(view), p.tf2 = SecondThickness(view), p.t12 = p.tw;
    p.r = ValueOr(view, kR, 0.0), p.b6 = ValueOr(view, kB6, 0.0);
    p.plateAtTip = PlateAtTip(view);
    return p;
}

// The second flange's plates as described: those the module reads of its own, as given.
std::size_t SecondWidthNamed(const SectionView& view)
{
    const bool tee = view.kind.family == Family::Tee;
    return (tee ? PlateAtTip(view) : (view.kind.reads & kReadsB2) != 0) ? kB2 : kNone;
}

std::size_t SecondThicknessNamed(const SectionView& view)
{
    const bool tee = view.kind.family == Family::Tee;
    return (tee ? PlateAtTip(view) : (view.kind.reads & kReadsTf2) != 0) ? kTf2 : kNone;
}

// A tube's wall as its module reads it: tw, else tf, which a tw left out or 0 reaches the module as
// (plates_left_out.h); kNone where it reads neither given.
std::size_t TubeWall(const SectionView& view)
{
    const PlateReads reads = view.kind.reads;
    if ((reads & kReadsWallTw) != 0 && Usable(view.values[kTw])) return kTw;
    const bool handedTf = (reads & kReadsWallTw) != 0 && view.values[kTw] == 0.0;
    if (((reads & (kReadsWallTf | kReadsWallTfForTw)) != 0 || handedTf) && Usable(view.values[kTf])) return kTf;
    return kNone;
}

// A pair's gap, b14 or the host's 32 where given; left out or 0 (the host writes 0 for a value it
// has not got), from none to the 20 mm of the widest gusset plates between the pieces of a built-up
// chord, pieces side by side among them.
constexpr double kWidestGap = 0.02;

Variants WithGaps(const SectionView& view, const Variants& variants)
{
    const bool gapGiven = Usable(view.values[kB14]) || Usable(view.values[kP32]);
    Variants gapped;
    for (std::size_t i = 0; i < variants.count; ++i) {
        Variant v = variants.each[i];
        if (gapGiven) {
            v.gap = Usable(view.values[kB14]) ? view.values[kB14] : view.values[kP32];
            gapped.Add(v);
            continue;
        }
        gapped.Add(v);
        v.gap = kWidestGap;
        gapped.Add(v);
    }
    return gapped;
}

// Whether the plates the family needs are given, and whether they describe a section of it.
enum class Description { NotGiven, NoSection, Described };

// The family's spans into d where its plates build one; NoSection where they do not fit together.
Description BuiltOf(bool built, const Spans& spans, DescribedSection& d, bool fibres, bool axes)
{
    if (!built) return Description::NoSection;
    spans.Into(d, fibres, axes);
    return Description::Described;
}

// A pair of angles laid as a tee or of channels back to back: of h, b (their whole width), tw and
// tf, a gap and r where given.
Description DescribePair(const SectionView& view, const SectionPlates& p, DescribedSection& d)
{
    if (!AllGiven(view, {kH, kB, kTw, kTf})) return Description::NotGiven;
    const bool angles = view.kind.family == Family::AnglePairAsTee;
    const Side side = view.kind.side;
    if (!Name(d, view, {kH, kB, kTw, kTf, angles ? kNone : SecondThicknessNamed(view), kR, kB14, kP32}))
        return Description::NoSection;
    Variants variants;
    d.spanWords = angles ? AngleVariants(p, variants) : RolledVariants(p, kChannelTapers, variants);
    variants = WithGaps(view, variants);
    Spans spans;
    const bool built = SpanOf(variants, [&](const Variant& v, PlateModel& m) {
        return angles ? BuildAnglePairAsTee(p, side, v, m) : BuildChannelPair(p, v, m);
    }, spans);
    d.setAlongZ = angles && side == Side::Either;
    return BuiltOf(built, spans, d, true, true);
}

// An I, a tee, a channel: of h, b, tw and tf, a second flange (a tee's plate at its stem's tip)
// where its module reads one, and r where given.
Description DescribeOpen(const SectionView& view, const SectionPlates& p, DescribedSection& d)
{
    if (!AllGiven(view, {kH, kB, kTw, kTf})) return Description::NotGiven;
    const Family family = view.kind.family;
    const Side side = view.kind.side;
    const bool channel = family == Family::Channel;
    if (!Name(d, view, {kH, kB, channel ? kNone : SecondWidthNamed(view), kTw, kTf, SecondThicknessNamed(view), kR}))
        return Description::NoSection;
    Variants variants;
    Spans spans;
    bool built = false;
    if (family == Family::WeldedI) {
        d.spanWords = WeldedVariants(p, variants);
        built = SpanOf(variants, [&](const Variant& v, PlateModel& m) { return BuildI(p, v, m); }, spans);
    } else if (family == Family::RolledI) {
        d.spanWords = RolledVariants(p, kITapers, variants);
        built = SpanOf(variants, [&](const Variant& v, PlateModel& m) { return BuildI(p, v, m); }, spans);
    } else if (family == Family::Tee) {
        d.spanWords = RolledVariants(p, kITapers, variants);
        built = SpanOf(variants, [&](const Variant& v, PlateModel& m) { return BuildTee(p, side, v, m); }, spans);
        d.setAlongZ = side == Side::Either;
    } else {
        d.spanWords = RolledVariants(p, kChannelTapers, variants);
        built = SpanOf(variants, [&](const Variant& v, PlateModel& m) { return BuildChannel(p, side, v, m); }, spans);
        d.setAlongY = side == Side::Either;
    }
    return BuiltOf(built, spans, d, true, true);
}

Description DescribeAngle(const SectionView& view, SectionPlates p, DescribedSection& d)
{
    if (!AllGiven(view, {kH, kB}) || !(p.tw > 0.0 || p.tf > 0.0)) return Description::NotGiven;
    p.tw = p.tw > 0.0 ? p.tw : p.tf, p.tf = p.tf > 0.0 ? p.tf : p.tw;
    if (!Name(d, view, {kH, kB, kTw, kTf, kR})) return Description::NoSection;
    Variants variants;
    d.spanWords = AngleVariants(p, variants);
    Spans spans;
    const bool built = SpanOf(variants, [&](const Variant& v, PlateModel& m) { return BuildAngle(p, v, m); }, spans);
    d.setAlongY = d.setAlongZ = view.kind.side == Side::Either;
    return BuiltOf(built, spans, d, view.kind.legsOnAxes, false);
}

// A box of webs tw (t12 sets only the design strength) between flanges tf and, where its module
// reads one, tf2.
Description DescribeBox(const SectionView& view, const SectionPlates& p, DescribedSection& d)
{
    if (!AllGiven(view, {kH, kB, kTw, kTf})) return Description::NotGiven;
    if (!Name(d, view, {kH, kB, kTw, kTf, SecondThicknessNamed(view), kR, kB6})) return Description::NoSection;
    Variants variants;
    Spans spans;
    const bool overhanging = view.kind.family == Family::OverhangingBox;
    d.spanWords = overhanging ? OverhangingVariants(p, variants) : BoxVariants(p, variants);
    const bool built = SpanOf(variants, [&](const Variant& v, PlateModel& m) {
        return overhanging ? BuildOverhangingBox(p, v, m) : BuildBox(p, v, m);
    }, spans);
    d.setAlongY = d.setAlongZ = true;
    return BuiltOf(built, spans, d, true, true);
}

// A tube of diameter h, or h × b where its module reads b, its wall the one its module reads.
Description DescribeTube(const SectionView& view, SectionPlates p, DescribedSection& d)
{
    const std::size_t wall = TubeWall(view);
    if (!Usable(view.values[kH]) || wall == kNone) return Description::NotGiven;
    const bool oval = (view.kind.reads & kReadsTubeB) != 0 && Usable(view.values[kB]);
    if (!Name(d, view, {kH, oval ? kB : kNone, wall})) return Description::NoSection;
    p.tw = view.values[wall];
    p.b = oval ? p.b : p.h;
    const std::optional<PlateProperties> q = TubeProperties(p);
    Spans spans;
    if (q) spans.Take(*q);
    return BuiltOf(q.has_value(), spans, d, true, true);
}

// An H (web 32 × 36, flanges 33 × 37) and two tees (stems 34 × 38, flanges 35 × 39): its area,
// with the eight fillets of an H and tees cut from rolled sections, or welds, up to the root radii
// of rolled sections.
Description DescribeCruciform(const SectionView& view, DescribedSection& d)
{
    if (!AllGiven(view, {kP32, kP33, kP34, kP35, kP36, kP37, kP38, kP39})) return Description::NotGiven;
    if (!Name(d, view, {kP32, kP33, kP34, kP35, kP36, kP37, kP38, kP39})) return Description::NoSection;
    const auto& v = view.values;
    const double area = v[kP32] * v[kP36] + 2.0 * (v[kP33] * v[kP37] + v[kP34] * v[kP38] + v[kP35] * v[kP39]);
    const double root = std::min(kRootPerPlate * std::min({v[kP36], v[kP37], v[kP38], v[kP39]}), kLargestRoot);
    const double fillets = 8.0 * kFilletArea * root * root;
    if (!std::isfinite(area + fillets)) return Description::NoSection;
    d.area = Interval{area, area + fillets};
    d.spanWords = "its fillets up to the root radii of rolled sections";
    return Description::Described;
}

}  // namespace

DescribedSection Describe(const SectionView& view)
{
    DescribedSection d;
    const SectionPlates p = SectionPlatesOf(view);
    Description outcome = Description::NotGiven;
    switch (view.kind.family) {
    case Family::RolledI:
    case Family::WeldedI:
    case Family::Tee:
    case Family::Channel: outcome = DescribeOpen(view, p, d); break;
    case Family::Angle: outcome = DescribeAngle(view, p, d); break;
    case Family::AnglePairAsTee:
    case Family::ChannelPair: outcome = DescribePair(view, p, d); break;
    case Family::Box:
    case Family::OverhangingBox: outcome = DescribeBox(view, p, d); break;
    case Family::Tube: outcome = DescribeTube(view, p, d); break;
    case Family::Cruciform: outcome = DescribeCruciform(view, d); break;
    default: break;
    }
    if (outcome == Description::Described) return d;
    // Plates that fit no section of the family keep their names, for the refusal; nothing else.
    DescribedSection none;
    if (outcome == Description::NoSection) {
        none.plates = d.plates, none.plateCount = d.plateCount;
        none.noSection = true;
    }
    return none;
}

}  // namespace codecheck
