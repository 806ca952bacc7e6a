// steelno's coefficients by picture choice: the buckling length factor of each buckling type
// (-1.0: from the adjoining members), the flange length coefficients with their markers, the
// values of the load levels and the interval pairs of the internal-point kinds.
#include "modules/steelno/tables/picture_kind.h"
#include "modules/steelno/tables/steelno_tables.h"

namespace steelno {
namespace {

using codefw::kCoefficientInternalPoints;
using codefw::kCoefficientNoFixedFactor;
using codefw::kCoefficientUnbounded;
using codefw::kCoefficientUserFactor;

constexpr double kNsBucklingFactors[] = {
    1.0, 0.5, 0.7, 2.0, kCoefficientNoFixedFactor, kCoefficientNoFixedFactor, kCoefficientNoFixedFactor,
    kCoefficientNoFixedFactor, kCoefficientNoFixedFactor, 0.9, 0.8, 1.0, kCoefficientNoFixedFactor, 1.0};
constexpr double kNsFlangeLengthFactors[] = {2.0, 1.0, 0.5, kCoefficientUserFactor, kCoefficientUnbounded,
                                             kCoefficientInternalPoints};
constexpr double kNsLoadLevelValues[] = {1.0, kCoefficientUserFactor, 0.0, kCoefficientUserFactor, -1.0};
// Two per kind: its first and second interval.
constexpr double kNsPointIntervalFactors[] = {1.0, 1.0, 0.7, 0.7, 0.7, 1.0, 0.7, 2.0};

constexpr codefw::PictureCoefficientList kNsCoefficientLists[] = {
    {kPictureBuckling, kNsBucklingFactors},
    {kPictureFlangeLength, kNsFlangeLengthFactors},
    {kPictureLoadLevel, kNsLoadLevelValues},
    {kPicturePointsAxis, kNsPointIntervalFactors},
    {kPicturePointsFlange, kNsPointIntervalFactors},
};

}  // namespace

// The flange kind holds no -1e11 entry, so its plain-one rule never applies; it is kept for the
// kind it belongs to.
constinit const codefw::PictureCoefficients kPictureCoefficients{.lists = kNsCoefficientLists,
                                                                 .plainOneKind = kPictureFlangeLength,
                                                                 .bucklingKind = kPictureBuckling,
                                                                 .flangeLengthKind = kPictureFlangeLength};

}  // namespace steelno
