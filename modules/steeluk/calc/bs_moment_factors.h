// The equivalent uniform moment factors of the BS checks: mLT of lateral-torsional buckling and m
// of flexural buckling, chosen by picture or computed from the moments along the segment, and the
// governing moments of the segments.
#pragma once

#include <array>

#include "modules/steeluk/calc/bs_point.h"

namespace steeluk {

// The coefficients of the moment-factor pictures, kMomentFactorLTPictures and
// kMomentFactorPictures, are the parameter block's (bs59_memb_params.h).

// Value ids of the moments of one segment: start, end, mid-length, quarter and three-quarter
// points, and the two extreme values.
struct SegmentMomentIds {
    int M1, M5, M3, M2, M4, E1, E2;
};

inline constexpr SegmentMomentIds kMomentsYBucklingMy{5, 6, 7, 10, 11, 8, 9};
inline constexpr SegmentMomentIds kMomentsYBucklingMz{13, 14, 15, 18, 19, 16, 17};
inline constexpr SegmentMomentIds kMomentsZBucklingMz{21, 22, 23, 26, 27, 24, 25};
inline constexpr SegmentMomentIds kMomentsUpperFlangeMy{37, 41, 38, 42, 43, 39, 40};
inline constexpr SegmentMomentIds kMomentsLowerFlangeMy{45, 49, 46, 50, 51, 47, 48};

struct SegmentMoments {
    double M1 = 0.0, M5 = 0.0, M3 = 0.0, M2 = 0.0, M4 = 0.0, E1 = 0.0, E2 = 0.0;
};

// mLT and m of a picture choice over the moments; userValue for a choice outside 0..5. Any
// result below 1e-6 (a user value of 0 or below) is 1.0.
double FactorMLT(SHORT choice, double userValue, const SegmentMoments& m);
double FactorM(SHORT choice, double userValue, const SegmentMoments& m);

// The kinds of MomentFactorFlexural: my, mz, and myz (Mz over the segment of buckling about y).
enum class FlexuralFactor { My = 1, Mz = 2, Myz = 3 };

// The factors of the point from its definition and its moments (the lateral segment of the
// compressed flange for mLT); a moment or user value that is no number or beyond the physical
// range refuses the point and answers 1.0.
double MomentFactorLT(BsPoint& p);
double MomentFactorFlexural(BsPoint& p, FlexuralFactor kind);

// MyMax, MzMax and MomentLT: the extreme value of larger magnitude of each segment, with its sign.
void GoverningMoments(BsPoint& p);

}  // namespace steeluk
