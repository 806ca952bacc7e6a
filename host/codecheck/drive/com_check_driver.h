// The COM path of a member check of a framework-A module, as the host application runs it: a
// definition through the code service, a calculation object bound to the host's data objects,
// point after point, and a results object per point asked for its lines, items and report
// fields; over the member's load-case set, each point's deflection checks before its results
// (deflection_calls.h).
#pragma once

#include "host/codecheck/drive/com_driver.h"

namespace codecheck {

class ComCheckDriver : public ComDriver {
public:
    using ComDriver::ComDriver;

    MemberSummary Check(std::shared_ptr<const host::MemberModel> model, const CheckOptions& options,
                        CheckListener& listener) override;
};

}  // namespace codecheck
