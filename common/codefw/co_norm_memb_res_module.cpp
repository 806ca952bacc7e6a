// The member results object of this module: its container and context.
#include "common/codefw/co_norm_memb_res.h"

#include "common/codefw/code_module.h"

namespace codefw {

HRESULT CoNormMembRes::FinalConstruct()
{
    CodeModule& module = ThisModule();
    return Construct({module.Definition().createResults, &module.Context(), module.Identity().shortName,
                      module.Identity().reportName, module.Definition().resultsObject});
}

}  // namespace codefw
