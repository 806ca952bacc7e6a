// The compressed flange with a sixth of the web as a chord of its own: the column check that
// replaces lateral buckling for short members and slender webs, and the bracing spacing limit.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// A point of a contour; a flagged contour is traversed from its last point to its first.
struct NLIB_ContourPoint {
    float x;
    float y;
};
struct NLIB_Contour {
    const NLIB_ContourPoint* Points;
    int16_t Count;
    int16_t Reversed;
};
struct NLIB_PolygonProperties {
    double Area;
    double CentroidX;
    double CentroidY;
    double Ixx;  // about the centroidal axis parallel to x: ∫(y − ȳ)² dA
    double Iyy;  // ∫(x − x̄)² dA
    double Ixy;
};

// Mode 1: area, centroid, centroidal second moments. 0 on success; 1 when a contour has fewer than
// 3 points; 2 when the total area is below 1e-9 in magnitude.
int16_t PolygonSectionProperties(const NLIB_Contour* contours, int16_t count, int16_t mode,
                                 NLIB_PolygonProperties* properties);

// The chord tee of depth d integrated: 1 on success, 0 when no outline could be made.
int16_t ChordPolygonProperties(const NLIB_Context* context, float d, float B, float tw, float tf, float r,
                               NLIB_PolygonProperties* properties);

// Ac, Ic (about the web's centre line), ic and ec (outer flange face to centroid) of the chord of
// section sectionIndex; all 0 when the outline cannot be made. part 0 or 1 (the same chord here).
void CompressionChordProperties(const NLIB_Context* context, const NLIB_Section* sections, int16_t sectionIndex,
                                int16_t part, float* extent, float* Ac, float* Ic, float* ic, float* ec);

// The largest bracing spacing at moment M and its group (1, 2 by grade; 3 slender web).
void MaxBracingSpacing(const NLIB_Context* context, const NLIB_Model* model, float M, float* limit,
                       int16_t* group);

// Pass 2 of lateral buckling: *status becomes 4 + group when the compressed side's lateral-
// buckling length exceeds the limit; otherwise it is left.
void CheckBracingSpacing(const NLIB_Context* context, NLIB_Model* model, int16_t side, int16_t* status);

// The chord check of interval (1-based) of count on Length2: slenderness, the two components, the
// ratio and clause 22251 (column) or 22252 (column with lateral bending).
void CheckCompressionChord(const NLIB_Context* context, NLIB_Model* model, int16_t side, int16_t interval,
                           int16_t count, float* slenderness, float* component1, float* component2, float* ratio,
                           int16_t* clause2);

}  // namespace nenlib
