#include "modules/steelno/calc/ns_check.h"

#include "common/codefw/module_record.h"
#include "modules/steelno/calc/ns_driver.h"

namespace steelno {

int NsCheck::Check()
{
    const MembDefRecord* def = fixed_ ? fixed_ : codefw::RecordIfOwn<MembDefRecord>(in_.GetDefinition());
    if (!def) return MarkNotCheckable(codefw::kReasonUnreadDefinition);
    return steelno::CheckMember(in_, *def, result_);
}

std::optional<codefw::DeflectionValues> NsCheck::DeflectionResults() const
{
    return codefw::DeflectionValues{result_.Reserved11, result_.Reserved12, result_.Reserved13, result_.Reserved14};
}

void NsCheck::ClearDeflectionResults()
{
    result_.Reserved11 = result_.Reserved12 = result_.Reserved13 = result_.Reserved14 = 0.0;
    result_.Text1.clear();
    result_.Text2.clear();
    result_.Text3.clear();
    result_.Text4.clear();
}

std::unique_ptr<codefw::CodeCheck> CreateNsCheck(codefw::CheckAccessors& accessors)
{
    return std::make_unique<NsCheck>(accessors);
}

}  // namespace steelno
