// The section a view's plates describe: for its family (shape_kinds.h) the area, the fibre
// distances of its centroid, its second moments and the bound of its plastic moduli, worked from
// the plates the file writes that the code's module reads (h, b, tw, tf, r, b6, 32 to 39, and b2,
// tf2 or a tube's b and wall as code_reads.h gives them). A root radius, a taper, a weld or a
// corner radius the file leaves out spans what real sections of the family take, so each value is
// a span, low to high. Only what the given plates describe is described: no tf of a tee, nothing
// of it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "host/codecheck/read/section_view.h"

namespace codecheck {

struct Interval {
    double low = 0.0;
    double high = 0.0;
};

struct DescribedSection {
    std::optional<Interval> area;
    std::optional<Interval> iy;
    std::optional<Interval> iz;
    std::optional<Interval> polar;  // Iy + Iz, whatever axes the legs lie along
    std::optional<Interval> wplyBound;  // no plastic modulus lies above its high
    std::optional<Interval> wplzBound;
    // ey1, ey2, ez1, ez2, each on its own side; a pair of a set axis either way round.
    std::array<std::optional<Interval>, 4> fibres;
    bool setAlongY = false;
    bool setAlongZ = false;
    // The plates it is described from, as the view gives them, in the order a refusal names them:
    // room for every quantity.
    std::array<std::size_t, kQuantityCount> plates{};
    std::size_t plateCount = 0;
    // How what the file leaves out was taken: "r left out: the root radii and flange tapers of
    // rolled sections"; empty where the plates are all it takes.
    const char* spanWords = "";
    // The plates the family needs are given but fit no section of it (a box's webs across all of
    // its width, a tube's wall beyond half of it): nothing is described, the plates are named.
    bool noSection = false;

    bool Described() const { return plateCount > 0 && !noSection; }
    // The span of a fibre distance, by its quantity (kY1, kY2, kZ1, kZ2).
    const std::optional<Interval>& Fibre(std::size_t quantity) const { return fibres[quantity - kY1]; }
};
static_assert(kY2 == kY1 + 1 && kZ1 == kY1 + 2 && kZ2 == kY1 + 3, "the fibres in the order of their quantities");

DescribedSection Describe(const SectionView& view);

}  // namespace codecheck
