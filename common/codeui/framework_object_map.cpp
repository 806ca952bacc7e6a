/*
 * Translates a class role into the function that creates the COM object for it. Nothing is created
 * here: the caller gets a plain function pointer and decides when to call it.
 */
#include "common/codeui/framework_object_map.h"

#include "common/codefw/co_norm_adjoin_service.h"
#include "common/codefw/co_norm_code.h"
#include "common/codefw/co_norm_code_service.h"
#include "common/codefw/co_norm_memb_calc.h"
#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/co_norm_memb_res.h"
#include "common/codeui/co_norm_int_ps_edit_service.h"

namespace codeui {

// Each role has its own class, and the result is null for None, so callers have to test it before
// the call.
platform::CreateInstanceFn CreatorOfRole(modulecore::ClassRole role)
{
    using modulecore::ClassRole;
    switch (role) {
    case ClassRole::Code: return &platform::ComObject<codefw::CoNormCode>::CreateInstance;
    case ClassRole::CodeService: return &platform::ComObject<codefw::CoNormCodeService>::CreateInstance;
    case ClassRole::MembDef: return &platform::ComObject<codefw::CoNormMembDef>::CreateInstance;
    case ClassRole::MembCalc: return &platform::ComObject<codefw::CoNormMembCalc>::CreateInstance;
    case ClassRole::MembRes: return &platform::ComObject<codefw::CoNormMembRes>::CreateInstance;
    case ClassRole::AdjoinService: return &platform::ComObject<codefw::CoNormAdjoinService>::CreateInstance;
    case ClassRole::IntPsEditService: return &platform::ComObject<CoNormIntPsEditService>::CreateInstance;
    case ClassRole::None: break;
    }
    // Also reached by a value without a case above, such as a role newly added to the enum.
    return nullptr;
}

}  // namespace codeui
