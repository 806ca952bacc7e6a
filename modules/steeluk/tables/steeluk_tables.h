// The picture tables of steeluk: the bitmap ids and coefficients of its picture kinds, and the
// kinds its internal-points edit service shows; the fixed answers of its objects.
#pragma once

#include "common/codefw/dialog_profiles.h"
#include "common/codefw/object_answers.h"
#include "common/codefw/picture_coefficients.h"
#include "common/moduleui/picture_catalog.h"
#include "platform/com/types.h"

namespace steeluk {

// The coefficients of the kinds with one list (support conditions, moment-factor cases, load
// levels, internal-point segment types). The flange kind has two lists, by LaterBuck: its
// coefficients come from PictureCoefficient below, and this table answers 1.0 for it.
extern const codefw::PictureCoefficients kPictureCoefficients;

// The bitmap ids of each picture kind (0..8), with the coefficients above.
extern const moduleui::PictureCatalog kPictureCatalog;

// The internal-points editor shows kind 6 for the lists about y and z, kind 7 for the flanges.
extern const codefw::PointsEditProfile kPointsEditKinds;

// The coefficient of choice index of a kind: the flange kind (2) by laterBuck (0 the beam table,
// any other the cantilever table), every other kind from kPictureCoefficients; 1.0 for a kind
// without a list or an index outside it.
double PictureCoefficient(int kind, SHORT laterBuck, SHORT index);

// The fixed answers of the module's objects.
extern const codefw::ObjectAnswers kObjectAnswers;

}  // namespace steeluk
