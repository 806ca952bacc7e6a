#include "modules/steelno/calc/ns_check.h"

#include "common/codefw/module_record.h"
#include "modules/steelno/calc/ns_driver.h"

namespace steelno {

int NsCheck::Check()
{
    const MembDefRecord* def = fixed_ ? fixed_ : codefw::RecordIfOwn<MembDefRecord>(in_.GetDefinition());
    if (!def) return MarkNotCheckable(codefw::kReasonUnreadDefinition);
    return CheckResetPoint(in_, *def, result_);
}

std::unique_ptr<codefw::CodeCheck> CreateNsCheck(codefw::CheckAccessors& accessors)
{
    return std::make_unique<NsCheck>(accessors);
}

}  // namespace steelno
