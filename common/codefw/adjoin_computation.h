// A module's computation of the buckling length factor of one axis from the members adjoining
// the member's ends. The adjoin service object owns one and feeds it: the member values, the
// input of the bound axis, the buckling-axis block from the host's tool and, for the
// geometric path, the host's model of the adjoining members.
#pragma once

#include <array>
#include <memory>

#include "common/codefw/adjoin_data.h"
#include "common/codefw/buck_axis_block.h"

namespace codefw {

// The three options of a buckling axis that a module may keep beside its block: frame kind,
// span count and end code.
using AdjoinAxisOptions = std::array<LONG, 3>;
inline constexpr AdjoinAxisOptions kAdjoinAxisOptionsCleared{1, 1, 1};

class AdjoinComputation {
public:
    AdjoinComputation();
    virtual ~AdjoinComputation();
    AdjoinComputation(const AdjoinComputation&) = delete;
    AdjoinComputation& operator=(const AdjoinComputation&) = delete;

    // The attached adjoining-member model, or null.
    virtual const AdjoinData* GetAdjoinData() const;
    // Creates the model when there is none and gives it; the computation owns it.
    AdjoinData& AttachAdjoinData();
    void DropAdjoinData();

    // The factor from what the computation holds; never fails.
    virtual double ComputeBucklingFactor() const = 0;

    // The member values: length and the second moments about the first and second axis, in
    // the units of the block items.
    double memberLength = 0.0;
    double stiffnessY = 0.0;
    double stiffnessZ = 0.0;
    ADJOIN_Input input;
    BuckAxisBlock block;
    // Read from the host's tool with the block by a module that keeps them; else as cleared.
    AdjoinAxisOptions axisOptions = kAdjoinAxisOptionsCleared;

private:
    std::unique_ptr<AdjoinData> adjoinData_;
};

}  // namespace codefw
