// The COM path of a member check of a framework-B (timber) module: the definition through the
// code service and the calculation object bound to the host's data objects as for every module;
// each point selected on the host's forces object and calculated in the host's order of
// complete results (timber_point_calls.h); the messages with their kinds after the points. A
// stopped check is "not checked".
#pragma once

#include <memory>

#include "host/codecheck/check_driver.h"
#include "host/codecheck/code_link.h"

namespace codecheck {

class TimberCheckDriver : public CheckDriver {
public:
    explicit TimberCheckDriver(std::unique_ptr<CodeLink> link) : link_(std::move(link)) {}

    bool Check(std::shared_ptr<const host::MemberModel> model, const CheckOptions& options,
               CheckListener& listener) override;

private:
    std::unique_ptr<CodeLink> link_;
};

}  // namespace codecheck
