// Area, centroid and second moments of an outline made of closed polygons, by the trapezoid
// (Green's theorem) sums over the edges.
#include <cmath>

#include "modules/steelnl/checklib/compression_chord.h"

namespace nenlib {
namespace {

constexpr double kClosedTolerance = 0.001;
constexpr double kSmallestArea = 1e-9;

enum : int16_t { kPolygonDone = 0, kPolygonShortContour = 1, kPolygonNoArea = 2 };

// Sums about the origin: A, Sx = ∫x dA, Sy = ∫y dA, Ixx = ∫y² dA, Iyy = ∫x² dA, Ixy = ∫xy dA.
struct EdgeSums {
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;

    void Add(const NLIB_ContourPoint& p, const NLIB_ContourPoint& q)
    {
        const double x0 = p.x, y0 = p.y, x1 = q.x, y1 = q.y;
        const double cross = x0 * y1 - x1 * y0;
        A += cross / 2;
        Sx += (x0 + x1) * cross / 6;
        Sy += (y0 + y1) * cross / 6;
        Iyy += (x0 * x0 + x0 * x1 + x1 * x1) * cross / 12;
        Ixx += (y0 * y0 + y0 * y1 + y1 * y1) * cross / 12;
        Ixy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * cross / 24;
    }
};

// The edges of one contour in its direction of travel, with the closing edge when the last
// point is not the first.
void AddContour(const NLIB_Contour& contour, EdgeSums& sums)
{
    const int n = contour.Count;
    auto at = [&](int i) -> const NLIB_ContourPoint& {
        return contour.Points[contour.Reversed ? n - 1 - i : i];
    };
    for (int i = 0; i + 1 < n; ++i) sums.Add(at(i), at(i + 1));
    const NLIB_ContourPoint& first = at(0);
    const NLIB_ContourPoint& last = at(n - 1);
    if (std::fabs(last.x - first.x) > kClosedTolerance || std::fabs(last.y - first.y) > kClosedTolerance)
        sums.Add(last, first);
}

}  // namespace

// Every mode gives the area, centroid and centroidal second moments; the plastic quantities of
// the other modes are not read by any caller and are not built. An outline traversed clockwise
// as a whole gives the same (positive) values as one traversed counter-clockwise.
int16_t PolygonSectionProperties(const NLIB_Contour* contours, int16_t count, int16_t /*mode*/,
                                 NLIB_PolygonProperties* properties)
{
    EdgeSums sums;
    for (int16_t c = 0; c < count; ++c) {
        if (!contours || !contours[c].Points || contours[c].Count < 3) return kPolygonShortContour;
        AddContour(contours[c], sums);
    }
    if (!(std::fabs(sums.A) >= kSmallestArea)) return kPolygonNoArea;
    if (sums.A < 0) {
        for (double* v : {&sums.A, &sums.Sx, &sums.Sy, &sums.Ixx, &sums.Iyy, &sums.Ixy}) *v = -*v;
    }
    if (!properties) return kPolygonDone;
    NLIB_PolygonProperties& p = *properties;
    p.Area = sums.A;
    p.CentroidX = sums.Sx / sums.A;
    p.CentroidY = sums.Sy / sums.A;
    p.Ixx = sums.Ixx - sums.A * p.CentroidY * p.CentroidY;
    p.Iyy = sums.Iyy - sums.A * p.CentroidX * p.CentroidX;
    p.Ixy = sums.Ixy - sums.A * p.CentroidX * p.CentroidY;
    return kPolygonDone;
}

}  // namespace nenlib
