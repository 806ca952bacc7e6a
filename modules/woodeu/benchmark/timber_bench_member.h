// One timber member as the host checks it through woodeu's COM objects: the host's classes
// registered in the process (call logging off), the built module registered once in a registry
// file of its own, its code
// object created through the registry and handed a host client, a member definition and a
// calculation object made by the code service, and the host's data objects of the member bound.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "host/codecheck/full_results_reading.h"
#include "host/objects/client_site.h"
#include "host/objects/host_classes.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_model.h"
#include "host/objects/unit_service.h"
#include "hostapi/iqdsn_client.h"
#include "hostapi/iqdsn_code_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/comptr.h"

namespace woodeu_bench {

// What failed, or null when every call succeeded.
using Failure = const char*;

class TimberBenchMember {
public:
    // The model needs load cases. Throws std::runtime_error naming the step that failed.
    explicit TimberBenchMember(std::shared_ptr<const host::MemberModel> model);
    TimberBenchMember(const TimberBenchMember&) = delete;
    TimberBenchMember& operator=(const TimberBenchMember&) = delete;

    std::size_t PointCount() const { return model_->points.size(); }

    // One point: the host selects it on its forces, then slot 21 (group values 0), calculate
    // (18), deflections over the member's load cases (22) and the ratio (19). A point that was
    // not checked fails too: every point of the member is checkable.
    Failure CheckPoint(std::size_t index, double& ratio);

    // The full results of the point calculated last, as the host shows them: a results object
    // made ready (language library, units, definition, host data), then every result item with
    // its columns and every field of the report template. answered counts the texts that are
    // not empty.
    Failure ReadFullResults(const codecheck::KeptReportFields& report, int& answered);

    // The report template file the module names, where the host keeps the module's files.
    // Throws std::runtime_error naming the step that failed.
    std::string ReportTemplatePath();

private:
    void CreateObjects();
    void Bind();
    Failure MakeResults(platform::ComPtr<IQDsnMembRes>& results);

    std::shared_ptr<const host::MemberModel> model_;
    host::HostClasses classes_;  // registered first, revoked last
    host::MemberHostObjects objects_;
    platform::ComPtr<host::ClientSite> site_;
    platform::ComPtr<host::UnitService> units_;
    platform::ComPtr<IQDsnClient> code_;
    platform::ComPtr<IQDsnCodeService> service_;
    platform::ComPtr<IQDsnMembDef> definition_;
    platform::ComPtr<IQDsnMembCalc> calc_;
};

}  // namespace woodeu_bench
