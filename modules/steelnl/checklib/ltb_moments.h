// The moment along a simply supported span with end moments, a uniform and a central point load,
// and the section factors the lateral-buckling and compression-chord checks share.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// An end moment at or below it (N·mm) counts as none: ψ is taken as 0.
inline constexpr float kNoEndMoment = 1000.0f;

// MA (1 − x/L) + MB x/L + q x (L − x) / 2 + F x / 2 (x <= L/2) or F (L − x) / 2 (beyond).
float MomentAtX(float MA, float MB, float q, float F, float L, float x);

// 1 when MA + MB + 0.2002 q L² is above 0 (q > 0) or not below 0 (q <= 0), else 0.
int16_t CompressedSide(float MA, float MB, float q, float L);

// y0 + (y1 − y0)(x − x0) / (x1 − x0); y0 when |x1 − x0| < 1e-15.
double InterpolateDouble(double x0, double x1, double x, double y0, double y1);

// A web is slender above H / tw = 75; beyond a web-flange parameter of 5000 it leaves no
// lateral-buckling resistance (v = 0), and the compression chord is checked instead.
inline constexpr float kSlenderWebRatio = 75.0f;
inline constexpr float kWebParameterLimit = 5000.0f;

// H tf 1e12 / (B tw³ Lref²).
float WebFlangeParameter(float H, float B, float tw, float tf, float Lref);

// WebFlangeParameter of an I shape (web T1) or a box (two webs, 2 T1) over Lref.
float SectionWebFlangeParameter(const NLIB_Section& section, bool iShape, float Lref);

// The web slenderness factor v (kred) of a section over the reference length Lref.
float WebSlendernessFactor(const NLIB_Section& section, float Lref);

}  // namespace nenlib
