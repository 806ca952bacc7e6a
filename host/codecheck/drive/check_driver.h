// The seam between codecheck and the ways a host reaches a module's checks. The COM path (code
// object, code service, member definition, calculation and results objects) is one driver; a
// module whose calculation object comes from a factory export brings a driver of its own, and
// everything around the driver (the member file, the printout) stays as it is.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/codecheck/drive/detailed_checks_result.h"
#include "host/codecheck/output/member_summary.h"
#include "host/codemodules/installed_codes.h"
#include "host/memberrun/check_run.h"
#include "host/objects/member_model.h"

namespace codecheck {

class CheckDriver {
public:
    virtual ~CheckDriver() = default;

    // Runs every point of the member through the module, in order, handing each to the listener
    // as it is checked, then the module's messages; what the member's check came to. Throws
    // std::runtime_error with one line naming the step that failed.
    virtual MemberSummary Check(std::shared_ptr<const host::MemberModel> model, const CheckOptions& options,
                                CheckListener& listener) = 0;
};

// What every driver does around its points: the member to the listener, each point as it is
// checked, then the messages, the detailed checks (when detailed gives any) and the summary,
// which it answers.
MemberSummary ListenToPoints(CheckListener& listener, const CheckedMember& member, std::size_t points,
                    const std::function<PointResult(std::size_t)>& checkPoint,
                    const std::function<std::vector<CheckMessage>()>& messages,
                    const std::function<std::optional<DetailedChecksResult>()>& detailed = {});

// The driver of an installed code. Every code of a "COM Services" entry takes the COM path: its
// code object is made and handed the host client, and the module kind it answers chooses the
// driver: 2 (framework B) TimberCheckDriver, any other ComCheckDriver. Throws
// std::runtime_error for a code object that cannot be made or does not answer.
std::unique_ptr<CheckDriver> DriverFor(const InstalledCode& code, const CheckOptions& options);

}  // namespace codecheck
