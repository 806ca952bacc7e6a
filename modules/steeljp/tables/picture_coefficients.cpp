// steeljp's coefficients by picture choice: buckling support cases, flange lateral-buckling
// lengths (the kind with the plain-one rule) and the internal-point layouts of both pictures.
#include "modules/steeljp/tables/picture_kind.h"
#include "modules/steeljp/tables/steeljp_tables.h"

namespace steeljp {
namespace {

using codefw::kCoefficientInternalPoints;
using codefw::kCoefficientUnbounded;
using codefw::kCoefficientUserFactor;

constexpr double kBucklingFactors[] = {1.0, 0.5, 0.7,  1.0,  2.0, -1.0, -1.0, -1.0,
                                       -1.0, -1.0, 1.0, 1.0, 1.0, -1.0, 1.0};
constexpr double kLatBuckLengthFactors[] = {
    1.0, 0.7, 0.5, 2.0, kCoefficientUserFactor, kCoefficientUnbounded, kCoefficientInternalPoints};
constexpr double kPointLayoutFactors[] = {1.0, 1.0, 0.7, 1.0, 0.7, 0.7, 0.7, 2.0, 0.7, 2.0, 1.0, 2.0};

constexpr codefw::PictureCoefficientList kLists[] = {
    {kPictureBuckling, kBucklingFactors},
    {kPictureLatBuckLength, kLatBuckLengthFactors},
    {kPicturePointsAxis, kPointLayoutFactors},
    {kPicturePointsFlange, kPointLayoutFactors},
};

}  // namespace

constinit const codefw::PictureCoefficients kPictureCoefficients{.lists = kLists,
                                                                 .plainOneKind = kPictureLatBuckLength,
                                                                 .bucklingKind = kPictureBuckling,
                                                                 .flangeLengthKind = kPictureLatBuckLength};

}  // namespace steeljp
