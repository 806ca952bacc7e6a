#include "modules/steelno/calc/ns_member_check.h"

#include "common/codefw/module_record.h"
#include "common/codefw/not_checkable.h"

namespace steelno {

int NsMemberCheck::CheckMember()
{
    try {
        const codefw::DefinitionRecord* record = in_.GetDefinition();
        if (!record) return check_.MarkNotCheckable(codefw::kReasonUnreadDefinition);
        def_ = codefw::RecordAs<MembDefRecord>(*record);
    } catch (...) {
        return check_.MarkNotCheckable(codefw::kReasonUnreadDefinition);
    }
    return check_.CheckMember();
}

std::unique_ptr<codefw::CodeCheck> CreateNsCheck(codefw::CheckAccessors& accessors)
{
    return std::make_unique<NsMemberCheck>(accessors);
}

}  // namespace steelno
