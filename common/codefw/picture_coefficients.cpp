#include "common/codefw/picture_coefficients.h"

#include <cstddef>
#include <initializer_list>

namespace codefw {
namespace {

// An entry of -1e11 in the plain-one kind reads as 1.0 unless the raw value is asked for.
constexpr double kPlainOneMarker = std::bit_cast<double>(std::uint64_t{0xC2374876E8000000});

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

std::span<const double> EntriesOf(const PictureCoefficients& table, int kind)
{
    for (const PictureCoefficientList& list : table.lists)
        if (list.kind == kind) return list.entries;
    return {};
}

}  // namespace

double PictureCoefficient(const PictureCoefficients& table, int kind, SHORT index, bool raw)
{
    const std::span<const double> entries = EntriesOf(table, kind);
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return 1.0;
    const double entry = entries[static_cast<std::size_t>(index)];
    if (kind == table.plainOneKind && !raw && SameBits(entry, kPlainOneMarker)) return 1.0;
    return entry;
}

bool IsCoefficientMarker(double value)
{
    for (double marker : {kCoefficientUserFactor, kCoefficientUnbounded, kCoefficientInternalPoints})
        if (SameBits(value, marker)) return true;
    return false;
}

}  // namespace codefw
