// steelru's coefficients by picture choice: the buckling-length factor of each buckling case,
// the flange lateral-buckling length cases (the kind with the plain-one rule) and the interval
// pairs of the internal-point layouts, shared by the axes and the flanges.
#include "modules/steelru/tables/picture_kind.h"
#include "modules/steelru/tables/steelru_tables.h"

namespace steelru {
namespace {

using codefw::kCoefficientInternalPoints;
using codefw::kCoefficientNoFixedFactor;
using codefw::kCoefficientUnbounded;
using codefw::kCoefficientUserFactor;

// Cases 8 to 10 and 14 take the factor from elsewhere (adjoining members, point lists).
constexpr double kBucklingCaseFactors[] = {
    1.0, 0.7, 0.5, 2.0, 1.0, 2.0, 0.725, 1.12, kCoefficientNoFixedFactor, kCoefficientNoFixedFactor,
    kCoefficientNoFixedFactor, 0.85, 0.75, 1.0, kCoefficientNoFixedFactor, 1.0};
constexpr double kFlangeLengthFactors[] = {1.0, kCoefficientUserFactor, kCoefficientUnbounded,
                                           kCoefficientInternalPoints};
// Two per layout: its first and second interval.
constexpr double kPointIntervalFactors[] = {1.0, 1.0, 0.7, 1.0, 0.7, 0.7, 0.7, 2.0, 0.7, 2.0, 1.0, 2.0};

constexpr codefw::PictureCoefficientList kCoefficientLists[] = {
    {kPictureBuckling, kBucklingCaseFactors},
    {kPictureFlangeLength, kFlangeLengthFactors},
    {kPicturePointsAxis, kPointIntervalFactors},
    {kPicturePointsFlange, kPointIntervalFactors},
};

}  // namespace

constinit const codefw::PictureCoefficients kPictureCoefficients{.lists = kCoefficientLists,
                                                                 .plainOneKind = kPictureFlangeLength,
                                                                 .bucklingKind = kPictureBuckling,
                                                                 .flangeLengthKind = kPictureFlangeLength};

}  // namespace steelru
