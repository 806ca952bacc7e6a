// steelru's checks of one calculation point for the calculation driver: the SNiP checks over the
// point's data read once through the accessors, into the results record.
#pragma once

#include <memory>

#include "common/codefw/check_accessors.h"
#include "common/codefw/code_check.h"
#include "common/codefw/not_checkable.h"
#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/input_point.h"
#include "modules/steelru/calc/snip_accessors.h"
#include "modules/steelru/calc/snip_reasons.h"

namespace steelru {

class SnipCheck final : public codefw::CodeCheck {
public:
    explicit SnipCheck(codefw::CheckAccessors& accessors) : in_(accessors), access_(accessors, result_) {}

    // Resets the record, reads the point and checks it: 1 passed, 0 failed, -1 a plate or the
    // limit slenderness failed, -2 not checkable (the reason kept in the record).
    int CheckMember() override;
    double GoverningRatio() const override { return result_.Ratio; }
    LONG MessageFlags() const override { return result_.Flags; }
    LONG NotCheckableText() const override { return result_.NotCheckableReason(); }
    int MarkNotCheckable(LONG reason) override;
    void SelectPoint(LONG first, LONG second, LONG third, LONG fourth) override;
    int WriteResults(HostDataStream* stream) const override;

    const CODE_Result& Result() const { return result_; }

private:
    // Status -2 and the reason into the record as it stands.
    int NotCheckable(LONG reason);

    codefw::CheckAccessors& in_;
    CODE_Result result_;
    SnipAccessors access_;
    PointInput input_;
};

std::unique_ptr<codefw::CodeCheck> CreateSnipCheck(codefw::CheckAccessors& accessors);

}  // namespace steelru
