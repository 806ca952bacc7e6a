// A module's computation of the buckling length factor of one axis from the members adjoining
// the member's ends. The adjoin service object owns one and feeds it: the member values, the
// input of the bound axis, the buckling-axis block from the host's tool and, for the
// geometric path, the host's model of the adjoining members.
#pragma once

#include <memory>

#include "common/codefw/adjoin_data.h"
#include "common/codefw/buck_axis_block.h"

namespace codefw {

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

    // The factor from what the computation holds; not finite when the values it holds are made
    // up and give none.
    virtual double ComputeBucklingFactor() const = 0;

    // The member values: length and the second moments about the first and second axis, in
    // the units of the block items.
    double memberLength = 0.0;
    double stiffnessY = 0.0;
    double stiffnessZ = 0.0;
    ADJOIN_Input input;
    BuckAxisBlock block;
    // The axis options (frame kind, span count, end code), read from the host's tool with the
    // block by a module that keeps them; else as cleared.
    AxisOptions axisOptions = kClearedAxisOptions;

private:
    std::unique_ptr<AdjoinData> adjoinData_;
};

}  // namespace codefw
