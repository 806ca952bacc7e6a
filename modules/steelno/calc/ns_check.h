// steelno's checks of one calculation point for the calculation driver: the NS checks over the
// accessors and the member definition, into the results record.
#pragma once

#include <memory>

#include "common/codefw/check_accessors.h"
#include "common/codefw/record_check.h"
#include "modules/steelno/calc/code_result.h"
#include "modules/steelno/calc/result_fields.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

class NsCheck final : public codefw::RecordCheck<CODE_Result> {
public:
    // Each point checks the member's definition as the accessors hold it, in place.
    explicit NsCheck(codefw::CheckAccessors& accessors) : RecordCheck(accessors, kNsResultFields) {}
    // Each point checks this definition, which outlives the object, whatever the accessors hold.
    NsCheck(codefw::CheckAccessors& accessors, const MembDefRecord& definition)
        : RecordCheck(accessors, kNsResultFields), fixed_(&definition)
    {
    }

protected:
    // No definition, or one of another module: not checkable, never a check on defaults.
    int Check() override;

private:
    const MembDefRecord* fixed_ = nullptr;
};

// The module's checks for the calculation driver.
std::unique_ptr<codefw::CodeCheck> CreateNsCheck(codefw::CheckAccessors& accessors);

}  // namespace steelno
