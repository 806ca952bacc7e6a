// woodpol's coefficients by picture choice: the buckling length factor of each buckling type, the
// flange length coefficients with their markers, and the interval pairs of the internal-point
// kinds. A kind without a list, and an index past the end of one, read as 1.0.
#include "modules/woodpol/definition/pn_definition_tables.h"

namespace woodpol {
namespace {

using codefw::kCoefficientInternalPoints;
using codefw::kCoefficientUnbounded;
using codefw::kCoefficientUserFactor;

// Types 7 (no flexural buckling) and 8 (lengths from the points) take 1.0.
constexpr double kPnBucklingFactors[] = {1.0, 0.7, 0.85, 1.5, 2.0, 1.0, 0.8, 1.0, 1.0};
// 3 the user's factor, 4 no lateral buckling for that edge, 5 the bracing points.
constexpr double kPnFlangeLengthFactors[] = {1.0, 0.85, 0.6, kCoefficientUserFactor, kCoefficientUnbounded,
                                             kCoefficientInternalPoints};
// Two per choice: its first and second interval.
constexpr double kPnPointIntervalFactors[] = {1.0, 1.0, 0.85, 0.85, 0.85, 1.0, 0.85, 1.5, 0.85, 2.0};

constexpr codefw::PictureCoefficientList kPnCoefficientLists[] = {
    {kPnPictureBuckling, kPnBucklingFactors},
    {kPnPictureFlangeLength, kPnFlangeLengthFactors},
    {kPnPicturePointsAxis, kPnPointIntervalFactors},
    {kPnPicturePointsFlange, kPnPointIntervalFactors},
};

}  // namespace

// No kind holds the -1e11 entry that reads as 1.0.
constinit const codefw::PictureCoefficients kPictureCoefficients{.lists = kPnCoefficientLists,
                                                                 .plainOneKind = -1,
                                                                 .bucklingKind = kPnPictureBuckling,
                                                                 .flangeLengthKind = kPnPictureFlangeLength};

}  // namespace woodpol
