/*
 * Finds the member definition behind the accessors and runs the BS member check on its parameters,
 * with the answer going into the inherited results record.
 */
#include "modules/steeluk/calc/uk_check.h"

#include "common/codefw/module_record.h"
#include "modules/steeluk/calc/bs_driver.h"
#include "modules/steeluk/definition/memb_def_record.h"

namespace steeluk {

int UkCheck::Check()
{
    const MembDefRecord* def = codefw::RecordIfOwn<MembDefRecord>(in_.GetDefinition());
    // Leaves before def->params is touched, since def is null here.
    if (!def) return MarkNotCheckable(codefw::kReasonUnreadDefinition);
    return steeluk::CheckMember(in_, def->params, result_);
}

std::unique_ptr<codefw::CodeCheck> CreateUkCheck(codefw::CheckAccessors& accessors)
{
    return std::make_unique<UkCheck>(accessors);
}

}  // namespace steeluk
