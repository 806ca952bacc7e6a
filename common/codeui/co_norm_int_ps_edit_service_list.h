// The interval choices of one point list of the internal-points edit service: the bitmaps of a
// picture kind, two a choice (normal, selected), each owned until handed over, and the
// coefficient pair of each choice. Choices count from 1.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/ui/gdi.h"
#include "platform/ui/geometry.h"

namespace codeui {

class IntPsEditList {
public:
    struct Picture {
        bool owned = false;
        HBITMAP bitmap;
    };
    using CoefficientPair = std::pair<double, double>;

    IntPsEditList() = default;
    IntPsEditList(const IntPsEditList&) = delete;
    IntPsEditList& operator=(const IntPsEditList&) = delete;
    // Deletes the bitmaps it still owns.
    ~IntPsEditList();

    // Loads every picture of kind, takes them over and sets the coefficient pair of each
    // choice; answers the pictures' size. A list loads once.
    SIZE Load(int kind);

    LONG IntervalCount() const { return static_cast<LONG>(pictures_.size() / 2); }
    // Choice index is offered: 1 <= index and the list has 2 * index bitmaps.
    bool HasInterval(LONG index) const;
    // The two bitmaps of choice index, no longer owned here. The choice must be offered.
    std::pair<HBITMAP, HBITMAP> HandOver(LONG index);
    // The coefficients of choice index. The choice must be offered.
    const CoefficientPair& Coefficients(LONG index) const { return coefficients_[Position(index) / 2]; }

private:
    static std::size_t Position(LONG index) { return 2 * static_cast<std::size_t>(index - 1); }
    void TakeOver(const std::vector<HBITMAP>& loaded, std::size_t count);

    std::vector<Picture> pictures_;
    std::vector<CoefficientPair> coefficients_;
};

}  // namespace codeui
