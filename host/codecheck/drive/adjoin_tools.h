// The host's adjoining-members tools of one member: its model of the members adjoining the
// member and the buckling-data object of the adjoining-members tool, which the client site
// offers the module.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/memberrun/check_run.h"
#include "host/objects/adjoin_model.h"
#include "host/objects/buckling_data.h"
#include "host/objects/client_site.h"
#include "host/objects/member_data.h"
#include "host/objects/member_model.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "platform/com/comptr.h"

namespace codecheck {

struct AdjoinTools {
    platform::ComPtr<host::AdjoinModel> model;  // with a frame model
    platform::ComPtr<host::BucklingData> data;  // with a frame model or the tool's items
};

// Sets the tools the member needs on the site and with the member's data object, which the
// calculation of this member reaches them through (HostMemberTools); none for a member with
// neither. Throws std::runtime_error when they cannot be made.
AdjoinTools OfferAdjoinTools(host::ClientSite& site, host::MemberData& member,
                             const std::shared_ptr<const host::MemberModel>& model);

// Hands the tool's items of each axis to the definition through the buckling-data object, as the
// host does after its tool ran. Throws std::runtime_error when the definition refuses them.
void ImportToolItems(IQDsnMembDef* definition, const AdjoinTools& tools, const host::MemberModel& model);

// After slot 17: for each axis whose buckling length the definition takes from the adjoining
// members (slot 56 answers 1), the factor the calculation reports through IAdjoiningFactors.
// Empty when the calculation does not answer that interface.
std::vector<AdjoiningFactor> AdjoiningFactors(IQDsnMembCalc* calc, IQDsnMembDef* definition);

// Why the module could not compute its buckling lengths from the adjoining members, in words,
// from what it asked the host's model of them: no frame, another member, a plane the frame does
// not model. Empty when nothing it asked explains the failure.
std::string AdjoinFailure(const AdjoinTools& tools, const host::MemberModel& model);

}  // namespace codecheck
