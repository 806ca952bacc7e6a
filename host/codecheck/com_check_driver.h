// The COM path of a member check of a framework-A module, as the host application runs it: a
// definition through the code service, a calculation object bound to the host's data objects,
// point after point, and a results object per point asked for its lines, items and report
// fields.
#pragma once

#include <memory>

#include "host/codecheck/check_driver.h"
#include "host/codecheck/code_link.h"

namespace codecheck {

class ComCheckDriver : public CheckDriver {
public:
    explicit ComCheckDriver(std::unique_ptr<CodeLink> link) : link_(std::move(link)) {}

    bool Check(std::shared_ptr<const host::MemberModel> model, const CheckOptions& options,
               CheckListener& listener) override;

private:
    std::unique_ptr<CodeLink> link_;
};

}  // namespace codecheck
