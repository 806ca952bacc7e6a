// Sections of plates as a member file writes them: each family's plates laid as rectangles, y
// along its width (+ the ey2 side), z along its depth (+ the ez1 side, the top), and the values
// they give (area, second moments, fibre distances, a torsion constant of thin plates) beside the
// plates' own fields. No root radii: the door takes a radius left out as any it spans.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <nlohmann/json.hpp>

namespace plate_sections {

using Json = nlohmann::json;

struct Plate {
    double y0, y1, z0, z1;
};

// The section's values of its plates, then the plates' own fields.
inline Json OfPlates(const std::vector<Plate>& plates, const Json& fields)
{
    double area = 0.0, ay = 0.0, az = 0.0, it = 0.0;
    for (const Plate& p : plates) {
        const double a = (p.y1 - p.y0) * (p.z1 - p.z0);
        area += a, ay += a * (p.y0 + p.y1) / 2.0, az += a * (p.z0 + p.z1) / 2.0;
        const double thin = std::min(p.y1 - p.y0, p.z1 - p.z0), wide = std::max(p.y1 - p.y0, p.z1 - p.z0);
        it += wide * thin * thin * thin / 3.0;
    }
    const double yc = ay / area, zc = az / area;
    double iy = 0.0, iz = 0.0, ymin = 1e9, ymax = -1e9, zmin = 1e9, zmax = -1e9;
    for (const Plate& p : plates) {
        const double w = p.y1 - p.y0, d = p.z1 - p.z0, a = w * d;
        iy += w * d * d * d / 12.0 + a * std::pow((p.z0 + p.z1) / 2.0 - zc, 2);
        iz += d * w * w * w / 12.0 + a * std::pow((p.y0 + p.y1) / 2.0 - yc, 2);
        ymin = std::min(ymin, p.y0), ymax = std::max(ymax, p.y1), zmin = std::min(zmin, p.z0), zmax = std::max(zmax, p.z1);
    }
    Json section = {{"A", area},         {"Iy", iy},          {"Iz", iz},          {"It", it},
                    {"ey1", yc - ymin}, {"ey2", ymax - yc}, {"ez1", zmax - zc}, {"ez2", zc - zmin}};
    section.update(fields);
    return section;
}

// An I of flanges b × tf on top and b2 × tf2 below, web tw between them, h deep; its second flange
// written where `second`.
inline Json ISection(double h, double b, double tw, double tf, double b2, double tf2)
{
    const double hw = h - tf - tf2;
    return OfPlates({{-b / 2, b / 2, h - tf, h}, {-tw / 2, tw / 2, tf2, h - tf}, {-b2 / 2, b2 / 2, 0.0, tf2}},
                    {{"h", h}, {"hw", hw}, {"h4", hw}, {"b", b}, {"b2", b2}, {"tw", tw}, {"tf", tf}, {"tf2", tf2},
                     {"b8", (b - tw) / 2}, {"b9", (b2 - tw) / 2}, {"Avy", b * tf + b2 * tf2}, {"Avz", hw * tw}});
}

// A tee hanging from its flange b × tf (on top), its stem tw; a plate b2 × tf2 at the stem's tip
// where b2 is above 0.
inline Json TeeSection(double h, double b, double tw, double tf, double b2 = 0.0, double tf2 = 0.0)
{
    std::vector<Plate> plates = {{-b / 2, b / 2, h - tf, h}, {-tw / 2, tw / 2, tf2, h - tf}};
    Json fields = {{"h", h},   {"hw", h - tf - tf2}, {"b", b}, {"tw", tw}, {"tf", tf}, {"b8", (b - tw) / 2},
                   {"Avy", b * tf}, {"Avz", (h - tf) * tw}};
    if (b2 > 0.0) {
        plates.push_back({-b2 / 2, b2 / 2, 0.0, tf2});
        fields.update({{"b2", b2}, {"tf2", tf2}});
    }
    return OfPlates(plates, fields);
}

// A channel of flanges b × tf on top and b × tf2 below, its web tw, the web's back at ey2.
inline Json ChannelSection(double h, double b, double tw, double tf, double tf2)
{
    return OfPlates({{0.0, b, h - tf, h}, {b - tw, b, tf2, h - tf}, {0.0, b, 0.0, tf2}},
                    {{"h", h}, {"hw", h - tf - tf2}, {"b", b}, {"tw", tw}, {"tf", tf}, {"tf2", tf2},
                     {"Avy", b * (tf + tf2)}, {"Avz", h * tw}});
}

// Two of those channels back to back, gap apart: b their whole width.
inline Json ChannelPairSection(double h, double b1, double tw, double tf, double tf2, double gap)
{
    std::vector<Plate> plates;
    for (double s : {-1.0, 1.0}) {
        const auto across = [&](double from, double to) {
            const double a = s * (gap / 2 + from), c = s * (gap / 2 + to);
            return std::pair{std::min(a, c), std::max(a, c)};
        };
        const auto [f0, f1] = across(0.0, b1);
        const auto [w0, w1] = across(0.0, tw);
        plates.insert(plates.end(), {{f0, f1, h - tf, h}, {w0, w1, tf2, h - tf}, {f0, f1, 0.0, tf2}});
    }
    return OfPlates(plates, {{"h", h}, {"hw", h - tf - tf2}, {"b", 2 * b1 + gap}, {"tw", tw}, {"tf", tf},
                             {"tf2", tf2}, {"b14", gap}});
}

// A box h × b of webs tw, flanges tf on top and tf2 below; of overhanging flanges where webs is
// above 0, its webs' middles webs apart (b6).
inline Json BoxSection(double h, double b, double tw, double tf, double tf2, double webs = 0.0)
{
    const double left = webs > 0.0 ? -webs / 2 - tw / 2 : -b / 2, right = webs > 0.0 ? webs / 2 - tw / 2 : b / 2 - tw;
    Json fields = {{"h", h},   {"hw", h - tf - tf2}, {"b", b},           {"tw", tw},
                   {"tf", tf}, {"tf2", tf2},        {"Avy", b * (tf + tf2)}, {"Avz", 2 * h * tw}};
    fields["b8"] = webs > 0.0 ? webs - tw : b - 2 * tw;
    if (webs > 0.0) fields["b6"] = webs;
    return OfPlates({{-b / 2, b / 2, h - tf, h}, {left, left + tw, tf2, h - tf}, {right, right + tw, tf2, h - tf},
                     {-b / 2, b / 2, 0.0, tf2}},
                    fields);
}

// Two angles h × b1 back to back, gap apart, laid as a tee: their legs tf thick along y on top,
// their legs tw thick along z below them.
inline Json AnglePairAsTeeSection(double h, double b1, double tw, double tf, double gap)
{
    std::vector<Plate> plates;
    for (double s : {-1.0, 1.0}) {
        const double heel = s * gap / 2, root = heel + s * tw, tip = heel + s * b1;
        plates.push_back({std::min(heel, root), std::max(heel, root), 0.0, h - tf});
        plates.push_back({std::min(heel, tip), std::max(heel, tip), h - tf, h});
    }
    return OfPlates(plates, {{"h", h}, {"b", 2 * b1 + gap}, {"tw", tw}, {"tf", tf}, {"b14", gap}});
}

// An elliptical tube h deep and b wide, its wall t given as tw and tf (a round one of b = h).
inline Json TubeSection(double h, double b, double t)
{
    const double pi = std::numbers::pi, a = h / 2, c = b / 2;
    const double area = pi * (a * c - (a - t) * (c - t));
    const double iy = pi / 4 * (c * a * a * a - (c - t) * std::pow(a - t, 3));
    const double iz = pi / 4 * (a * c * c * c - (a - t) * std::pow(c - t, 3));
    return {{"h", h},  {"b", b},  {"tw", t},       {"tf", t},        {"ey1", c},          {"ey2", c},
            {"ez1", a}, {"ez2", a}, {"A", area}, {"Iy", iy}, {"Iz", iz}, {"It", iy + iz}, {"Avy", area / 2},
            {"Avz", area / 2}};
}

}  // namespace plate_sections
