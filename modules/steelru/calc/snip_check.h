// steelru's checks of one calculation point for the calculation driver: the SNiP checks over the
// point's data read once through the accessors, into the results record.
#pragma once

#include <memory>

#include "common/codefw/check_accessors.h"
#include "common/codefw/record_check.h"
#include "common/codefw/not_checkable.h"
#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/result_fields.h"
#include "modules/steelru/calc/input_point.h"
#include "modules/steelru/calc/snip_accessors.h"
#include "modules/steelru/calc/snip_reasons.h"

namespace steelru {

class SnipCheck final : public codefw::RecordCheck<CODE_Result> {
public:
    explicit SnipCheck(codefw::CheckAccessors& accessors)
        : RecordCheck(accessors, kSnipResultFields), access_(accessors, result_)
    {
    }

protected:
    // Reads the point and checks it: 1 passed, 0 failed, -1 a plate or the limit slenderness
    // failed, -2 not checkable (the reason kept in the record).
    int Check() override;

private:
    SnipAccessors access_;
    PointInput input_;
};

std::unique_ptr<codefw::CodeCheck> CreateSnipCheck(codefw::CheckAccessors& accessors);

}  // namespace steelru
