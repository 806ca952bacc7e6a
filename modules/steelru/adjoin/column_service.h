// steelru's computation from adjoining members: the framework's walk with the frame-column
// formulas. The ratio path takes the ends from the block's items and the axis options (frame
// kind, span count, end code); the geometric path from the host's model, with the model's span
// count.
#pragma once

#include "common/codefw/adjoin/adjoin_service.h"

namespace steelru {

class ColumnAdjoinService : public codefw::ADJOIN_Service {
public:
    ColumnAdjoinService();

    double RatioPathFactor() const override;
    double FactorFromEnds(codefw::MemberEnd start, codefw::MemberEnd end,
                          const codefw::WalkSwitches& switches) const override;
    codefw::WalkSwitches StartSwitches(const codefw::AdjoinData& data) const override;
    void OnParallelMember(codefw::WalkSwitches& switches) const override;
    using ADJOIN_Service::RatioFromSums;
    double RatioFromSums(double sumBeam, double sumColumn, codefw::EndFixity fixity,
                         const codefw::WalkSwitches& switches) const override;

private:
    // The switches of the ratio path from the axis options and the buckling type.
    codefw::WalkSwitches RatioPathSwitches() const;
    bool Sway() const { return input.sway != 0; }
};

}  // namespace steelru
