// The coefficient of each choice of the picture kinds that have one (the module's table). Kinds
// whose choices carry two entries (the internal-point layouts) share a list, at 2i and 2i + 1.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <span>

#include "platform/com/types.h"

namespace codefw {

// A stored choice of this index or more is no choice of the module's pictures (a host support
// condition without picture).
inline constexpr int kNoChoiceIndex = 1000;

// Markers among the entries; callers never store them as factors.
inline constexpr double kCoefficientNoFixedFactor = -1.0;                                // buckling
inline constexpr double kCoefficientUserFactor = std::numeric_limits<double>::lowest();  // flange length
inline constexpr double kCoefficientUnbounded = std::bit_cast<double>(std::uint64_t{0x7E45798EE2308C39});
inline constexpr double kCoefficientInternalPoints = -1e12;                              // flange length

struct PictureCoefficientList {
    int kind;
    std::span<const double> entries;  // by choice index
};

struct PictureCoefficients {
    std::span<const PictureCoefficientList> lists;
    int plainOneKind = -1;  // the kind whose entry -1e11 reads as 1.0 unless the raw value is asked
    // The kinds of the buckling case and of the flange length case, whose coefficients the
    // definition object takes as factors; -1: the module has none (every factor becomes 1.0).
    int bucklingKind = -1;
    int flangeLengthKind = -1;
    // The kind of the flanges' second table, for a record that picks it (RecordParts::flangeTable);
    // -1: flangeLengthKind for both.
    int secondFlangeLengthKind = -1;
};

// The kind of the flanges' length choices of a record whose flanges choose from their second
// table when secondTable is true.
inline int FlangeLengthKindOf(const PictureCoefficients& table, bool secondTable)
{
    return secondTable && table.secondFlangeLengthKind >= 0 ? table.secondFlangeLengthKind : table.flangeLengthKind;
}

// The coefficient of a choice: 1.0 for a kind without list or an index outside it.
double PictureCoefficient(const PictureCoefficients& table, int kind, SHORT index, bool raw);
// The same from the module's table (ModuleDefinition::pictureCoefficients).
double PictureCoefficient(int kind, SHORT index, bool raw);

// The markers of the lists, which a caller never keeps as a factor.
bool IsCoefficientMarker(double value);

}  // namespace codefw
