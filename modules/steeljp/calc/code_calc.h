// The AIJ-ASD 05 (allowable stress design) check of one calculation point of a steel member.
// Every input comes through the accessors; every finding goes into the results record.
#pragma once

#include <cstdint>
#include <memory>

#include "common/codefw/check_accessors.h"
#include "common/codefw/record_check.h"
#include "modules/steeljp/calc/check_state.h"
#include "modules/steeljp/calc/code_result.h"
#include "modules/steeljp/calc/result_fields.h"

namespace steeljp {

class CODE_Calc final : public codefw::RecordCheck<CODE_Result> {
public:
    explicit CODE_Calc(codefw::CheckAccessors& accessors) : RecordCheck(accessors, kAijResultFields) {}

    // Why the last point was not checkable; None after any other status.
    NotCheckable NotCheckableReason() const { return static_cast<NotCheckable>(result_.notCheckable); }

protected:
    // 1 passed, 0 governing ratio above the limit ratio, -1 limit slenderness reached,
    // -2 not checkable (unsupported section or data), stored in the record's status.
    int Check() override;

private:
    int RunChecks(CheckState& state, SHORT shape);
    int NotCheckableStatus(NotCheckable reason) { return MarkNotCheckable(static_cast<LONG>(reason)); }

    // The section values of the bound section, read again only when its version changes.
    const SectionRead& Section();

    SectionRead section_;
    std::uint64_t sectionVersion_ = 0;
};

// The module's checks for the calculation driver.
std::unique_ptr<codefw::CodeCheck> CreateAijCheck(codefw::CheckAccessors& accessors);

}  // namespace steeljp
