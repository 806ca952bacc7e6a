// The tables of woodpol's module definition that its definition object answers from: the fixed
// slot answers and the coefficients of the picture choices.
#pragma once

#include "common/codefw/object_answers.h"
#include "common/codefw/picture_coefficients.h"

namespace woodpol {

// Picture kinds with coefficients: the buckling types, the flange lengths, and the internal
// points about the axes and along the flanges.
inline constexpr int kPnPictureBuckling = 0;
inline constexpr int kPnPictureFlangeLength = 2;
inline constexpr int kPnPicturePointsAxis = 4;
inline constexpr int kPnPicturePointsFlange = 5;

// The fixed slot answers of its objects.
extern const codefw::ObjectAnswers kObjectAnswers;

// The coefficients of its picture choices.
extern const codefw::PictureCoefficients kPictureCoefficients;

}  // namespace woodpol
