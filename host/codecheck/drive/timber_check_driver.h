// The COM path of a member check of a framework-B (timber) module: the definition through the
// code service and the calculation object bound to the host's data objects as for every module;
// each point selected on the host's forces object and calculated in the host's order of
// complete results (timber_point_calls.h), then its results object read as for every module
// (verification lines, items, report); the messages with their kinds after the points. A
// stopped check is "not checked".
#pragma once

#include "host/codecheck/drive/com_driver.h"

namespace codecheck {

class TimberCheckDriver : public ComDriver {
public:
    using ComDriver::ComDriver;

    MemberSummary Check(std::shared_ptr<const host::MemberModel> model, const CheckOptions& options,
                        CheckListener& listener) override;
};

}  // namespace codecheck
