// What woodfr's detailed-report keys read: its checks and their bound input. Internal to the keys.
#pragma once

#include <optional>

#include "common/timberfw/ec5_detail_report_view.h"
#include "modules/woodfr/detail/fr_detail_checks.h"

namespace woodfr {

struct FrReportState {
    const timberfw::DetailReportView& view;
    const FR_DetailChecks& checks;
    const timberfw::EC5_DetailInput& input;
};

// None when the view's checks are not woodfr's or have no input bound.
inline std::optional<FrReportState> FrReportStateOf(const timberfw::DetailReportView& view)
{
    const auto* checks = dynamic_cast<const FR_DetailChecks*>(&view.Checks());
    if (!checks || !view.Input()) return std::nullopt;
    return FrReportState{view, *checks, *view.Input()};
}

}  // namespace woodfr
