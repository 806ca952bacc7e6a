// The tables of steelno's module definition that describe the module itself, one file each.
#pragma once

#include "common/codefw/dialog_profiles.h"
#include "common/codefw/object_answers.h"
#include "common/codefw/picture_coefficients.h"
#include "common/moduleui/picture_catalog.h"

namespace steelno {

// The fixed slot answers of its objects.
extern const codefw::ObjectAnswers kObjectAnswers;

// The coefficients of its picture choices: buckling types, flange lengths, load levels, points.
extern const codefw::PictureCoefficients kPictureCoefficients;

// The bitmap ids of each picture kind, with the coefficients above.
extern const moduleui::PictureCatalog kPictureCatalog;

// Its profiles of the framework's shared dialogs and editors.
extern const codefw::DialogProfiles kDialogProfiles;

}  // namespace steelno
