// The keys of the Eurocode 5 detailed report over the view of the detailed checks: condition keys
// ("Name=Value", true "IsOK") and values; the count of openings and the titles are the
// framework's (ec5_detail_key_tables.h).
#pragma once

#include <string>

#include "common/timberfw/ec5_detail_key_tables.h"
#include "common/timberfw/ec5_detail_report_view.h"

namespace timberfw {

int DetailConditionKeys(const DetailReportView& view, std::string& key);
int DetailValueKeys(const DetailReportView& view, const std::string& key, std::string& text, std::string& second);

}  // namespace timberfw
