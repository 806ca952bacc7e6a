#include "host/codecheck/read/plate_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace codecheck {
namespace {

// ∫ |x − c| dx from a to b, as (x − c)|x − c|/2 at its ends.
double AbsoluteMoment(double a, double b, double c)
{
    const auto primitive = [c](double x) { return (x - c) * std::fabs(x - c) / 2.0; };
    return primitive(b) - primitive(a);
}

double Cube(double x) { return x * x * x; }

// ∫ (x − c)² dx from a to b.
double SecondMoment(double a, double b, double c) { return (Cube(b - c) - Cube(a - c)) / 3.0; }

}  // namespace

// A piece of no width or depth, and a spot of no area, add nothing.
void PlateModel::Push(const Rect& rect, double sign)
{
    if (!(rect.y1 > rect.y0 && rect.z1 > rect.z0)) return;
    if (pieceCount_ == pieces_.size()) {
        overflowed_ = true;
        return;
    }
    pieces_[pieceCount_++] = {rect, sign};
}

void PlateModel::AddSpot(const Spot& spot)
{
    if (spot.area == 0.0) return;
    if (spotCount_ == spots_.size()) {
        overflowed_ = true;
        return;
    }
    spots_[spotCount_++] = spot;
}

std::optional<PlateProperties> PlateModel::Properties() const
{
    if (overflowed_) return std::nullopt;
    double area = 0.0, firstY = 0.0, firstZ = 0.0;
    double low[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    double high[2] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (std::size_t i = 0; i < pieceCount_; ++i) {
        const auto& [r, sign] = pieces_[i];
        const double a = sign * (r.y1 - r.y0) * (r.z1 - r.z0);
        area += a;
        firstY += a * (r.y0 + r.y1) / 2.0;
        firstZ += a * (r.z0 + r.z1) / 2.0;
        if (sign < 0.0) continue;
        low[0] = std::min(low[0], r.y0), high[0] = std::max(high[0], r.y1);
        low[1] = std::min(low[1], r.z0), high[1] = std::max(high[1], r.z1);
    }
    for (std::size_t i = 0; i < spotCount_; ++i) {
        area += spots_[i].area;
        firstY += spots_[i].area * spots_[i].y;
        firstZ += spots_[i].area * spots_[i].z;
    }
    if (!(area > 0.0) || !std::isfinite(area)) return std::nullopt;
    const double yc = firstY / area;
    const double zc = firstZ / area;
    PlateProperties p;
    p.area = area;
    for (std::size_t i = 0; i < pieceCount_; ++i) {
        const auto& [r, sign] = pieces_[i];
        p.iy += sign * (r.y1 - r.y0) * SecondMoment(r.z0, r.z1, zc);
        p.iz += sign * (r.z1 - r.z0) * SecondMoment(r.y0, r.y1, yc);
        p.wplyBound += sign * (r.y1 - r.y0) * AbsoluteMoment(r.z0, r.z1, zc);
        p.wplzBound += sign * (r.z1 - r.z0) * AbsoluteMoment(r.y0, r.y1, yc);
    }
    for (std::size_t i = 0; i < spotCount_; ++i) {
        const Spot& s = spots_[i];
        p.iy += s.area * (s.z - zc) * (s.z - zc);
        p.iz += s.area * (s.y - yc) * (s.y - yc);
        p.wplyBound += s.area * std::fabs(s.z - zc);
        p.wplzBound += s.area * std::fabs(s.y - yc);
    }
    p.fibres = {yc - low[0], high[0] - yc, high[1] - zc, zc - low[1]};
    for (double value : {p.iy, p.iz, p.wplyBound, p.wplzBound, p.fibres[0], p.fibres[3]})
        if (!std::isfinite(value)) return std::nullopt;
    return p;
}

}  // namespace codecheck
