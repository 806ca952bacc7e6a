// The adjoin service object of this module: its computation, context and key.
#include "common/codefw/co_norm_adjoin_service.h"

#include "common/codefw/code_module.h"

namespace codefw {

HRESULT CoNormAdjoinService::FinalConstruct()
{
    CodeModule& module = ThisModule();
    return Construct({module.Definition().createAdjoin, &module.Context(), &module});
}

}  // namespace codefw
