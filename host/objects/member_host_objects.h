// The host's data objects of one member, made over one shared member model: what the host binds
// to a member calculation or member results object.
#pragma once

#include <memory>

#include "host/objects/calc_params.h"
#include "host/objects/forces_data.h"
#include "host/objects/load_cases.h"
#include "host/objects/member_data.h"
#include "host/objects/member_model.h"
#include "host/objects/section_data.h"
#include "platform/com/comptr.h"

namespace host {

struct MemberHostObjects {
    platform::ComPtr<ForcesData> forces;
    platform::ComPtr<SectionData> section;
    platform::ComPtr<MemberData> member;
    platform::ComPtr<CalcParams> calcParams;  // null when the model has no calculation parameters
    platform::ComPtr<LoadCases> loadCases;    // null when the model has no load cases
};

// Throws std::bad_alloc when an object cannot be made.
MemberHostObjects CreateMemberHostObjects(std::shared_ptr<const MemberModel> model);

}  // namespace host
