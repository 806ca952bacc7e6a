// The SNiP classifications of the host's section shape code: the section group (which plates
// carry the shear and make the web) and the section family (which row of the coefficient tables
// applies), and which shapes the checks support.
#pragma once

#include <span>

namespace steelru {

// The row of a table of runs of shape codes (fields first and last, inclusive) that holds the
// shape; null when none does.
template <class Row>
const Row* FindShapeRun(std::span<const Row> rows, int shape)
{
    for (const Row& row : rows) {
        if (shape >= row.first && shape <= row.last) return &row;
    }
    return nullptr;
}

inline constexpr int kUnsupportedFamily = -1;
inline constexpr int kDefaultGroup = 5;

// Group 1..10; a code the table does not list, negative or above 87 gives group 5.
int SectionGroup(int shape);

// Family 0..21; a code the table does not list gives -1.
int SectionFamily(int shape);

// Whether the checks take the shape: never a shape outside the host's range 1..103 nor the
// shapes without a SNiP rule, paired sections only while both gaps between their parts (m) are
// at most 0.02.
bool IsShapeChecked(int shape, double gap1, double gap2);

}  // namespace steelru
