/*
 * Derives upper limits for the second moments and plastic moduli of a steel box from four
 * rectangles, and refuses given values above them. The dimensions are turned into strips twice,
 * measured along the depth and then along the width, and integrals over the strips yield the four
 * limits. The given values are then compared a pair at a time, y with z, so that one message can
 * cover both axes and recognise a swap. No state is kept between calls, and a section whose limits
 * cannot be computed adds no refusal.
 */
#include "host/codecheck/read/box_plate_bounds.h"

#include <array>
#include <cmath>
#include <optional>

#include "platform/text/text.h"

namespace codecheck {
namespace {

// A plate's extent along one axis, from..to, and its breadth across it.
struct Strip {
    double from;
    double to;
    double breadth;
};

using Plates = std::array<Strip, 4>;

// The plates along z (for Iy, Wply) or along y (for Iz, Wplz), from the bottom or the left edge.
Plates PlatesAlongZ(double h, double b, double tw, double t12, double tf, double tf2)
{
    // The flanges take the full width and the webs only the depth left between them, so no corner
    // is counted twice. With h = 0.4, tf = 0.02 and tf2 = 0.01 the strips run 0.38 to 0.4, 0 to
    // 0.01 and, for both webs, 0.01 to 0.38.
    return {Strip{h - tf, h, b}, Strip{0.0, tf2, b}, Strip{tf2, h - tf, tw}, Strip{tf2, h - tf, t12}};
}

// The same four rectangles seen across the width: a flange now spans 0 to b with its thickness as
// breadth, and a web spans its own thickness with the clear depth as breadth. The total area must
// equal that of PlatesAlongZ.
Plates PlatesAlongY(double h, double b, double tw, double t12, double tf, double tf2)
{
    const double clear = h - tf - tf2;
    return {Strip{0.0, b, tf}, Strip{0.0, b, tf2}, Strip{0.0, tw, clear}, Strip{b - t12, b, clear}};
}

// Σ ∫ (x − c)² dA about the plates' centroid c.
double SecondMoment(const Plates& plates)
{
    // The first pass gathers area and first moment for the centroid, which leaves the middle when
    // the two flanges or webs differ; the second pass needs that centroid before it can integrate.
    double area = 0.0;
    double first = 0.0;
    for (const Strip& s : plates) {
        area += s.breadth * (s.to - s.from);
        first += s.breadth * (s.to * s.to - s.from * s.from) / 2.0;
    }
    const double c = first / area;
    double second = 0.0;
    for (const Strip& s : plates)
        second += s.breadth * (std::pow(s.to - c, 3) - std::pow(s.from - c, 3)) / 3.0;
    return second;
}

// Σ ∫ |x − c| dA about the middle c of the extent.
double AbsoluteMoment(const Plates& plates, double c)
{
    // An antiderivative of |x − c| that keeps its sign, so a strip crossing c needs no splitting.
    // For a strip from 0 to 2 with c = 1 it gives 0.5 − (−0.5) = 1, the true integral, where a
    // plain (x − c)²/2 would cancel to 0.
    const auto primitive = [c](double x) { return (x - c) * std::abs(x - c) / 2.0; };
    double moment = 0.0;
    for (const Strip& s : plates) moment += s.breadth * (primitive(s.to) - primitive(s.from));
    return moment;
}

struct PlateBounds {
    double iy, iz, wply, wplz;
};

// Gives either all four limits or none, so a caller never compares against a partly filled set.
std::optional<PlateBounds> BoundsOf(const SectionView& view)
{
    const auto& v = view.values;
    for (std::size_t needed : {kH, kB, kTw, kTf})
        if (!Usable(v[needed])) return std::nullopt;
    // A second web or flange left out takes the first's thickness, which makes the box symmetric
    // about that axis.
    const double t12 = ValueOr(view, kT12, v[kTw]);
    const double tf2 = ValueOr(view, kTf2, v[kTf]);
    // Plates thicker than the box is deep or wide are the plate bounds' to refuse.
    if (!(v[kH] - v[kTf] - tf2 > 0.0) || !(v[kB] - v[kTw] - t12 > 0.0)) return std::nullopt;
    const Plates alongZ = PlatesAlongZ(v[kH], v[kB], v[kTw], t12, v[kTf], tf2);
    const Plates alongY = PlatesAlongY(v[kH], v[kB], v[kTw], t12, v[kTf], tf2);
    const PlateBounds bounds{SecondMoment(alongZ), SecondMoment(alongY), AbsoluteMoment(alongZ, v[kH] / 2.0),
                             AbsoluteMoment(alongY, v[kB] / 2.0)};
    // Extreme dimensions can overflow once cubed. A single infinite or NaN result drops all four
    // limits, since a comparison with it would mean nothing.
    for (double bound : {bounds.iy, bounds.iz, bounds.wply, bounds.wplz})
        if (!std::isfinite(bound)) return std::nullopt;
    return bounds;
}

// A pair of values about y and z and their bounds.
struct Pair {
    std::size_t aboutY;
    std::size_t aboutZ;
    double boundY;
    double boundZ;
    const char* what;  // "a second moment"
};

// "a second moment about y above that of its sharp-cornered plates, 0.000538611 m⁴, nor one about
// z above 0.000671445 m⁴".
std::string BrokenText(const SectionView& view, const Pair& pair)
{
    // The unit is taken from the y value and serves both axes, so a pair must hold two quantities
    // of the same kind.
    const std::string unit = Unit("m", pair.aboutY);
    std::string text;
    if (AboveBound(view, pair.aboutY, pair.boundY))
        text = platform::text::Format("%s about y (%s) above that of its sharp-cornered plates, %g %s", pair.what,
                                      view.names[pair.aboutY], pair.boundY, unit.c_str());
    // The wording depends on whether the y clause was written: alone, z gets the full sentence;
    // after y, only the short continuation. An empty result means that neither limit is broken,
    // which AddPairRefusal relies on.
    if (AboveBound(view, pair.aboutZ, pair.boundZ))
        text += text.empty() ? platform::text::Format("%s about z (%s) above that of its sharp-cornered plates, %g %s",
                                                      pair.what, view.names[pair.aboutZ], pair.boundZ, unit.c_str())
                             : platform::text::Format(", nor one about z (%s) above %g %s", view.names[pair.aboutZ],
                                                      pair.boundZ, unit.c_str());
    return text;
}

void AddPairRefusal(const SectionView& view, const Pair& pair, std::vector<std::string>& refusals)
{
    const std::string broken = BrokenText(view, pair);
    if (broken.empty()) return;
    const auto& v = view.values;
    const char* const* n = view.names;
    const std::vector<std::size_t> values = GivenOf(view, {pair.aboutY, pair.aboutZ});
    std::vector<std::size_t> named{kH, kB, kTw, kTf};
    for (std::size_t taken : GivenOf(view, {kT12, kTf2})) named.push_back(taken);
    // These fallbacks mirror those in BoundsOf, so the message names the field whose thickness
    // went into the limit.
    const char* web2 = Usable(v[kT12]) ? n[kT12] : n[kTw];
    const char* flange2 = Usable(v[kTf2]) ? n[kTf2] : n[kTf];
    const std::string swapped =
        EachWithinTheOthers(view, pair.aboutY, pair.boundY, pair.aboutZ, pair.boundZ)
            ? platform::text::Format("%s and %s look swapped: each lies within the other's bound, %s about y of the "
                                     "flanges across the depth, %s about z of the webs across the width; ",
                                     n[pair.aboutY], n[pair.aboutZ], n[pair.aboutY], n[pair.aboutZ])
            : "the file takes " + Unit("m", pair.aboutY) + "; ";
    refusals.push_back(platform::text::Format(
        "%s cannot belong with %s: no box or rectangular hollow section has %s (its flanges %s × %s and %s × %s at "
        "the top and bottom of %s, its webs %s and %s over %s − %s − %s at its sides; corner radii and webs in from "
        "the sides only lower it); "
        "%s--trust-units checks it as written",
        ValuesText(view, values).c_str(), ValuesText(view, named).c_str(), broken.c_str(), n[kB], n[kTf], n[kB],
        flange2, n[kH], n[kTw], web2, n[kH], n[kTf], flange2, swapped.c_str()));
}

}  // namespace

void AddBoxPlateRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    // Boxes with overhanging flanges share the limits: webs set in from the edges bring their area
    // closer to the middle, which cannot raise a value above that of webs at the edges.
    const bool box = IsBoxShape(view.shapeIndex) || IsOverhangingBoxShape(view.shapeIndex);
    if (!box || material == SectionMaterial::Timber) return;
    const std::optional<PlateBounds> bounds = BoundsOf(view);
    if (!bounds) return;
    // The two pairs are judged independently, so one section can add up to two refusals, second
    // moments first.
    AddPairRefusal(view, {kIy, kIz, bounds->iy, bounds->iz, "a second moment"}, refusals);
    AddPairRefusal(view, {kWply, kWplz, bounds->wply, bounds->wplz, "a plastic modulus"}, refusals);
}

}  // namespace codecheck
