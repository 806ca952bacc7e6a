#include "common/codefw/picture_coefficients.h"

#include <bit>
#include <initializer_list>

#include "common/codefw/picture_kind.h"

namespace codefw {
namespace {

constexpr double kBucklingFactors[] = {
    1.0, 0.5, 0.7, 1.0, 2.0, -1.0, -1.0, -1.0, -1.0, -1.0, 1.0, 1.0, 1.0, -1.0, 1.0, kCoefficientEnd};
constexpr double kLatBuckLengthFactors[] = {
    1.0, 0.7, 0.5, 2.0, kCoefficientUserFactor, kCoefficientUnbounded, kCoefficientInternalPoints, kCoefficientEnd};
constexpr double kPointLayoutFactors[] = {
    1.0, 1.0, 0.7, 1.0, 0.7, 0.7, 0.7, 2.0, 0.7, 2.0, 1.0, 2.0, kCoefficientEnd};

// A lateral-buckling length entry of -1e11 reads as 1.0 unless the raw value is asked for.
constexpr double kPlainOneMarker = std::bit_cast<double>(std::uint64_t{0xC2374876E8000000});

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

int CoefficientCount(const double* list)
{
    int count = 0;
    while (!SameBits(list[count], kCoefficientEnd)) ++count;
    return count;
}

}  // namespace

const double* PictureCoefficientList(int kind)
{
    switch (kind) {
    case kPictureBuckling: return kBucklingFactors;
    case kPictureLatBuckLength: return kLatBuckLengthFactors;
    case kPicturePointsAxis:
    case kPicturePointsFlange: return kPointLayoutFactors;
    default: return nullptr;
    }
}


double PictureCoefficient(int kind, SHORT index, bool raw)
{
    const double* list = PictureCoefficientList(kind);
    if (list == nullptr || index < 0 || index >= CoefficientCount(list)) return 1.0;
    const double entry = list[index];
    if (kind == kPictureLatBuckLength && !raw && SameBits(entry, kPlainOneMarker)) return 1.0;
    return entry;
}

bool IsCoefficientMarker(double value)
{
    for (double marker : {kCoefficientUserFactor, kCoefficientUnbounded, kCoefficientInternalPoints})
        if (SameBits(value, marker)) return true;
    return false;
}

}  // namespace codefw
