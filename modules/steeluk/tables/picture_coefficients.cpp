// steeluk's coefficients by picture choice: the effective-length factors of the support
// conditions (-1.0: from the adjoining members), the moment factors of Tables 18 and 26 (-1.0:
// computed from the moments), the values of the load levels and the segment types of the
// internal points. The lists the checks read are theirs; the flange cases are the lengths of
// Tables 13 and 14.
#include "modules/steeluk/calc/bs_lateral_lengths.h"
#include "modules/steeluk/definition/bs59_memb_params.h"
#include "modules/steeluk/tables/picture_kind.h"
#include "modules/steeluk/tables/steeluk_tables.h"

namespace steeluk {
namespace {

// Two per segment type: its coefficients about the two intervals.
constexpr double kBsPointSegmentFactors[] = {1.0, 1.0, 1.0, 0.85, 1.2, 0.85, 0.85, 0.85, 1.5, 0.85, 2.0, 0.85};

constexpr codefw::PictureCoefficientList kBsCoefficientLists[] = {
    {kPictureBuckling, kBucklingPictureFactors},
    {kPictureFlangeLength, kBeamFlangeLengthFactors},
    {kPictureFlangeLengthCantilever, kCantileverFlangeLengthFactors},
    {kPictureMomentFactorLT, kMomentFactorLTPictures},
    {kPictureMomentFactor, kMomentFactorPictures},
    {kPictureLoadLevel, kLoadLevelPictureValues},
    {kPicturePointsAxis, kBsPointSegmentFactors},
    {kPicturePointsFlange, kBsPointSegmentFactors},
};

}  // namespace

// The flanges choose from the beam table, or from the cantilever table when LaterBuck is not 0
// (the record's flange table).
constinit const codefw::PictureCoefficients kPictureCoefficients{
    .lists = kBsCoefficientLists,
    .bucklingKind = kPictureBuckling,
    .flangeLengthKind = kPictureFlangeLength,
    .secondFlangeLengthKind = kPictureFlangeLengthCantilever,
};

double PictureCoefficient(int kind, SHORT laterBuck, SHORT index)
{
    if (kind == kPictureFlangeLength) kind = codefw::FlangeLengthKindOf(kPictureCoefficients, laterBuck != 0);
    return codefw::PictureCoefficient(kPictureCoefficients, kind, index, false);
}

}  // namespace steeluk
