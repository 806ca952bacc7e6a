// A member on the COM path, the part every kind of module shares: the host's data objects over
// the member file, the definition made through the code service, the calculation object bound
// to both, the place and forces of each point, a results object prepared and read, and the
// messages after the points.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "host/memberrun/check_run.h"
#include "host/memberrun/code_link.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_model.h"
#include "hostapi/iqdsn_code_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "platform/com/comptr.h"

namespace codecheck {

class ComMember {
public:
    // Creates the code service, the definition (filled from the file) and the calculation
    // object. Throws std::runtime_error naming the step that failed.
    ComMember(CodeLink& link, std::shared_ptr<const host::MemberModel> model, const CheckOptions& options);

    // Binds the definition and the host's data objects to the calculation object.
    void Bind();

    // Selects point index (0-based) on the host's forces object: the result with its place and
    // forces as the file gives them.
    PointResult SelectPoint(std::size_t index);

    // Asks a first results object for the options' language, so that a library that is missing
    // stops the check before anything is printed.
    void ProbeLanguage();

    // Prepares results for texts (language, units, definition and data objects) and reads its
    // verification lines, and its items and report fields when asked.
    void DescribeResults(IQDsnMembRes* results, PointResult& point);
    // Prepares results for texts: language, units, definition and data objects.
    void PrepareResults(IQDsnMembRes* results);

    // The messages of the calculation object in the options' language; with their kinds when
    // withKinds.
    std::vector<CheckMessage> Messages(bool withKinds) const;

    // The member as the printout names it.
    CheckedMember Checked() const;

    IQDsnMembCalc* Calc() const { return calc_.Get(); }
    IQDsnMembDef* Definition() const { return definition_.Get(); }
    const host::MemberHostObjects& Objects() const { return objects_; }
    const std::shared_ptr<const host::MemberModel>& Model() const { return model_; }
    const CheckOptions& Options() const { return options_; }
    const std::string& CodeName() const { return link_.Code().codeName; }

private:
    void WarnOfUnusedKeys() const;
    void NameTheLimit(IQDsnMembRes* results, PointResult& point) const;

    CodeLink& link_;
    std::shared_ptr<const host::MemberModel> model_;
    CheckOptions options_;
    host::MemberHostObjects objects_;
    ReportTemplates reports_;
    platform::ComPtr<IQDsnCodeService> service_;
    platform::ComPtr<IQDsnMembDef> definition_;
    platform::ComPtr<IQDsnMembCalc> calc_;
};

// Asks results for its language; throws the language library's failure in words.
void SetResultsLanguage(IQDsnMembRes* results, const CheckOptions& options);

}  // namespace codecheck
