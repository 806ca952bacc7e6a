// The interfaces a host asks of a code module's objects, whatever its framework.
#pragma once

#include <array>

#include "hostapi/iqdsn_adjoin_service.h"
#include "hostapi/iqdsn_client.h"
#include "hostapi/iqdsn_code_service.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_params_bs59.h"
#include "hostapi/iqdsn_memb_res.h"

namespace moduletest {

inline constexpr std::array kHostInterfaces = {
    IQDsnClient::iid,   IQDsnCodeService::iid, IQDsnMembDef::iid,       IQDsnMembDefData::iid,
    IQDsnMembCalc::iid, IQDsnMembRes::iid,     IQDsnAdjoinService::iid, IQDsnIntPsEditService::iid,
    // A code's own parameter objects, which the host reads and writes the code's block through.
    IQDsnMembParamsBS59_2000::iid,
};

}  // namespace moduletest
