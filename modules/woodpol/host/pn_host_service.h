// The force of the current member at any position, asked of the host's force calculator through
// the host application object and the chain of its five objects (document, model, results,
// member forces, calculator). The application object is the one the host bound with the member
// (its material data), else one made by class, asked for each query; the five objects are made on
// the first query and kept for the life of this object, which belongs to one member's host data,
// while that member stays bound, and released in the order of the chain.
#pragma once

#include "common/codefw/int_data.h"
#include "hostapi/host_application.h"
#include "platform/com/comptr.h"

namespace woodpol {

class PnHostService {
public:
    PnHostService() = default;
    PnHostService(const PnHostService&) = delete;
    PnHostService& operator=(const PnHostService&) = delete;
    ~PnHostService();

    // The host's force (N) at relative position x of the member the forces data of `data` is
    // bound to, for its current case. A query the host cannot answer sets the error flag of
    // `data` (forces, 37) and gives 0.0.
    double Query(codefw::INT_Data& data, double x);
    // Whether the chain down to the calculator is kept.
    bool HasChain() const { return static_cast<bool>(calculator_); }

private:
    // Makes each object of the chain that is not kept yet; false when one cannot be made.
    bool WalkChain(HostApplication& application);
    // Lets go of the chain kept for another member than the one bound now.
    void FollowMember(HostMemberData* member);
    void ReleaseChain();

    platform::ComPtr<HostAppDocument> document_;
    platform::ComPtr<HostAppModel> model_;
    platform::ComPtr<HostAppResults> results_;
    platform::ComPtr<HostAppMemberForces> memberForces_;
    platform::ComPtr<HostForceCalculator> calculator_;
    platform::ComPtr<HostMemberData> member_;  // the member the chain was made for
};

}  // namespace woodpol
