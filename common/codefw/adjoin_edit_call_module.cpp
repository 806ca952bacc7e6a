// The buckling dialog's call of this module's own adjoin service.
#include "common/codefw/adjoin_edit_call.h"

#include "common/codefw/co_norm_code_service_classes.h"
#include "common/codefw/code_module.h"

namespace codefw {

AdjoinEditCall::AdjoinEditCall()
    : AdjoinEditCall({&ModuleClassId(ModuleClass::AdjoinService), &ThisModule(),
                      ThisModuleDefinition().adjoining.editCallFlag})
{
}

}  // namespace codefw
