// A module's picture kinds: the bitmap ids of each kind, the coefficients of its choices and the
// kind shown when nothing is chosen. The module names its catalogue in its UI identity.
#pragma once

#include <cstddef>
#include <limits>
#include <span>

#include "platform/com/types.h"

namespace moduleui {

struct PictureCatalog {
    // By kind: one pair (normal, selected) per choice, ended by the negated column count of the
    // picture menu; an id of 0 stands for no picture. Null for a kind without pictures.
    std::span<const SHORT* const> idLists;
    // The coefficient of a choice (raw: markers as they are); null: every choice has 1.0.
    double (*coefficient)(int kind, SHORT index, bool raw) = nullptr;
    // A stored choice of noChoiceIndex or more shows the first choice of noChoiceKind.
    int noChoiceKind = -1;
    int noChoiceIndex = std::numeric_limits<int>::max();

    // Null for a kind outside the catalogue or without list.
    const SHORT* IdList(int kind) const
    {
        if (kind < 0 || static_cast<std::size_t>(kind) >= idLists.size()) return nullptr;
        return idLists[static_cast<std::size_t>(kind)];
    }
};

}  // namespace moduleui
