// Closed outline polygons of section shapes, with root fillets broken into chords. The section
// analysis integrates them; only the tee (a flange with a strip of web) is drawn.
#pragma once

#include <cstdint>

namespace nenlib {

// A point of an outline (mm), origin at the middle of the shape's bounding box, y along the
// depth; bulge is reserved for an arc edge to the next point and is 0 here.
struct OutlinePoint {
    float x;
    float y;
    float bulge;
};

enum : int16_t { kOutlineTee = 9, kOutlineAsGiven = 1, kArcAsChords = 5 };

// The shape's dimensions: d depth, b flange width, extra (0 for the tee), t1 web thickness, t2
// flange thickness, r root radius (0 for welded shapes), and two small tolerances.
struct OutlineDimensions {
    float d;
    float b;
    float extra;
    float t1;
    float t2;
    float r;
    float tolerance1;
    float tolerance2;
};

// Appends a point, or, within 0.01 mm of the previous point, only sets that point's bulge.
// Points beyond the capacity are dropped.
void AddOutlinePoint(OutlinePoint* points, int16_t capacity, int16_t* count, float x, float y, float bulge);

// The points (cx + radius cos a, cy + radius sin a) for a = start, start + step, ... up to the one
// within 1e-5 rad of end, each through AddOutlinePoint; a step that does not reach end stops
// after the sweep.
void AddOutlineArc(OutlinePoint* points, int16_t capacity, int16_t* count, float cx, float cy, float radius,
                   double start, double end, double step);

// The tee's outline, flange at the bottom, each fillet in seven chords: 8 points when welded,
// 22 when rolled. Not closed by repeating the first point.
void TeeOutlinePoints(const OutlineDimensions& dims, OutlinePoint* points, int16_t capacity, int16_t* count);

// The outline of a shape; the count is set to 0 first. 1 when made: the tee, as given, with
// fillets as chords; 0 for any other shape, orientation or arc mode.
int16_t SectionOutline(int16_t shape, int16_t orientation, const OutlineDimensions& dims, OutlinePoint* points,
                       int16_t capacity, int16_t* count, int16_t arcMode);

}  // namespace nenlib
