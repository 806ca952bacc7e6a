// The host's point selection (four 32-bit integers) kept in the storage of two doubles of a
// module's results record, so that the record's stream carries it as their bit patterns: the
// first and second integer little-endian in the first double, the third and fourth in the
// second. Where the two doubles live, and which of them a module keeps, is its store hook's.
#pragma once

#include <array>

#include "platform/com/types.h"

namespace codefw {

using PointSelection = std::array<LONG, 4>;

struct PackedSelection {
    double first = 0.0;
    double second = 0.0;
};

// Two integers as the bytes of one double, the first in the low half.
double PackPair(LONG low, LONG high);
std::array<LONG, 2> UnpackPair(double packed);

// Which of the four integers the two doubles keep.
enum class SelectionKept : unsigned char {
    allFour,         // the first and second in the first double, the third and fourth in the second
    firstPairTwice,  // the first and second in both; the third and fourth are not kept
};

PackedSelection PackPointSelection(const PointSelection& selection, SelectionKept kept = SelectionKept::allFour);
PointSelection UnpackPointSelection(const PackedSelection& packed);

// A module's store hook: puts the packed selection into its results record and gives back what
// the record holds.
class PointSelectionStore {
public:
    virtual void Store(const PackedSelection& packed) = 0;
    virtual PackedSelection Load() const = 0;

protected:
    ~PointSelectionStore() = default;
};

void StorePointSelection(const PointSelection& selection, PointSelectionStore& store);
PointSelection LoadPointSelection(const PointSelectionStore& store);

}  // namespace codefw
