// steeluk's checks of one calculation point for the calculation driver: the BS checks over the
// accessors and the BS block of the member definition, into the results record.
#pragma once

#include <memory>

#include "common/codefw/check_accessors.h"
#include "common/codefw/record_check.h"
#include "modules/steeluk/calc/code_result.h"
#include "modules/steeluk/calc/result_fields.h"

namespace steeluk {

class UkCheck final : public codefw::RecordCheck<CODE_Result> {
public:
    // Each point checks the member's definition as the accessors hold it, in place.
    explicit UkCheck(codefw::CheckAccessors& accessors) : RecordCheck(accessors, kUkResultFields) {}

protected:
    // No definition, or one of another module: not checkable, never a check on defaults.
    int Check() override;
};

// The module's checks for the calculation driver.
std::unique_ptr<codefw::CodeCheck> CreateUkCheck(codefw::CheckAccessors& accessors);

}  // namespace steeluk
