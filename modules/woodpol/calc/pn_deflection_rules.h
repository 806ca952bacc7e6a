// What the deflection search and the scaled check share: whether the switched-on checks can be
// evaluated, and the verdict over them.
#pragma once

#include "modules/woodpol/calc/pn_deflection.h"

namespace woodpol {

// Marks the block (ReadPart) where the search kept the parts read whole and one of them exceeds
// its switched-on check's allowed deflection; clears the mark otherwise.
void MarkDecidingParts(const PN_DeflectionSettings& settings, const PN_DeflectionWork& work,
                       PN_DeflectionTextBlock& block);

// Sets work.NotCheckable and work.NoRatio from the host reads and the checks; 1 when every
// switched-on check is checkable and the largest ratio is at most 1.0, else 0.
int DeflectionVerdict(const PN_DeflectionSettings& settings, PN_DeflectionWork& work,
                      const PN_DeflectionTextBlock& block);

}  // namespace woodpol
