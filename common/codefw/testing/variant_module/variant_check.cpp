#include "common/codefw/testing/variant_module/variant_check.h"

#include "common/codefw/module_record.h"
#include "common/codefw/testing/variant_module/variant_record.h"

namespace variantmodule {

int VariantCheck::Check()
{
    const VariantRecord* def = codefw::RecordIfOwn<VariantRecord>(in_.GetDefinition());
    if (!def) return MarkNotCheckable(codefw::kReasonUnreadDefinition);
    if (in_.HasCaseData()) result_.limit = in_.GetCaseReal2();
    result_.slenderY = def->coefY;
    result_.slenderZ = def->coefZ;
    result_.ratio = 0.5 * def->coefY;
    result_.status = result_.ratio <= result_.limit ? 1 : 0;
    return result_.status;
}

std::unique_ptr<codefw::CodeCheck> CreateVariantCheck(codefw::CheckAccessors& accessors)
{
    return std::make_unique<VariantCheck>(accessors);
}

}  // namespace variantmodule
