/*
 * Holds an optional adjoining-member model: attaching creates it on first use, and dropping frees
 * it.
 */
#include "common/codefw/adjoin_computation.h"

namespace codefw {

AdjoinComputation::AdjoinComputation() = default;
AdjoinComputation::~AdjoinComputation() = default;

const AdjoinData* AdjoinComputation::GetAdjoinData() const
{
    return adjoinData_.get();
}

AdjoinData& AdjoinComputation::AttachAdjoinData()
{
    // A repeated attach keeps the model and its values.
    if (!adjoinData_) adjoinData_ = std::make_unique<AdjoinData>();
    return *adjoinData_;
}

void AdjoinComputation::DropAdjoinData()
{
    adjoinData_.reset();
}

}  // namespace codefw
