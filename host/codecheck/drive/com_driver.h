// A driver of the COM path: it holds the host's link to the code (code_link.h), made before the
// module kind chose the driver, for the one check it runs.
#pragma once

#include <memory>
#include <utility>

#include "host/codecheck/drive/check_driver.h"
#include "host/memberrun/code_link.h"

namespace codecheck {

class ComDriver : public CheckDriver {
public:
    explicit ComDriver(std::unique_ptr<CodeLink> link) : link_(std::move(link)) {}

protected:
    CodeLink& Link() const { return *link_; }

private:
    std::unique_ptr<CodeLink> link_;
};

}  // namespace codecheck
