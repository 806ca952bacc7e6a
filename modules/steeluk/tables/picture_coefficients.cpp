// steeluk's coefficients by picture choice: the effective-length factors of the support
// conditions (-1.0: from the adjoining members), the moment factors of Tables 18 and 26 (-1.0:
// computed from the moments), the values of the load levels and the segment types of the
// internal points. The lists the checks read are theirs; the flange cases are the lengths of
// Tables 13 and 14.
#include "modules/steeluk/calc/bs_lateral_lengths.h"
#include "modules/steeluk/calc/bs_moment_factors.h"
#include "modules/steeluk/definition/bs59_memb_params.h"
#include "modules/steeluk/tables/picture_kind.h"
#include "modules/steeluk/tables/steeluk_tables.h"

namespace steeluk {
namespace {

using codefw::kCoefficientUserFactor;

constexpr double kBsLoadLevelValues[] = {1.0, kCoefficientUserFactor, 0.0, kCoefficientUserFactor, -1.0};
// Two per segment type: its coefficients about the two intervals.
constexpr double kBsPointSegmentFactors[] = {1.0, 1.0, 1.0, 0.85, 1.2, 0.85, 0.85, 0.85, 1.5, 0.85, 2.0, 0.85};

constexpr codefw::PictureCoefficientList kBsCoefficientLists[] = {
    {kPictureBuckling, kBucklingPictureFactors},
    {kPictureMomentFactorLT, kMomentFactorLTPictures},
    {kPictureMomentFactor, kMomentFactorPictures},
    {kPictureLoadLevel, kBsLoadLevelValues},
    {kPicturePointsAxis, kBsPointSegmentFactors},
    {kPicturePointsFlange, kBsPointSegmentFactors},
};

}  // namespace

// The flange kind's factor depends on LaterBuck, which the framework's one kind per subject
// cannot say: the table names no flange kind.
constinit const codefw::PictureCoefficients kPictureCoefficients{.lists = kBsCoefficientLists,
                                                                 .bucklingKind = kPictureBuckling};

double PictureCoefficient(int kind, SHORT laterBuck, SHORT index)
{
    if (kind == kPictureFlangeLength) return LateralLengthFactor(laterBuck, index);
    return codefw::PictureCoefficient(kPictureCoefficients, kind, index, false);
}

}  // namespace steeluk
