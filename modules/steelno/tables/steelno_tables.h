// The tables of steelno's module definition that describe the module itself, one file each.
#pragma once

#include "common/codefw/object_answers.h"
#include "common/codefw/picture_coefficients.h"

namespace steelno {

// The fixed slot answers of its objects.
extern const codefw::ObjectAnswers kObjectAnswers;

// The coefficients of its picture choices: buckling types, flange lengths, load levels, points.
extern const codefw::PictureCoefficients kPictureCoefficients;

}  // namespace steelno
