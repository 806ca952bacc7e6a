// The adjoin service's computation in a module whose host computes the buckling length factor
// from the adjoining members and keeps it, handing it to each calculation as a case value
// (driver_hooks.h, HostAdjoiningFactors): the service only describes the bound axis to the host's
// tool (its axis, the factor-given flag, its type, the caller's block and window) and answers 1.0.
#pragma once

#include <memory>

#include "common/codefw/adjoin_computation.h"

namespace codefw {

class HostComputedFactor final : public AdjoinComputation {
public:
    double ComputeBucklingFactor() const override { return 1.0; }
};

std::unique_ptr<AdjoinComputation> CreateHostComputedFactor();

}  // namespace codefw
