// The keys of the Eurocode 5 detailed report over the view of the detailed checks: condition keys
// ("Name=Value", true "IsOK"), the count of openings, titles and values.
#pragma once

#include <string>

#include "common/timberfw/ec5_detail_report_view.h"

namespace timberfw {

int DetailConditionKeys(const DetailReportView& view, std::string& key);
int DetailCountKeys(const DetailReportView& view, const std::string& key);
int DetailTitleKeys(const DetailReportView& view, std::string& key);
int DetailValueKeys(const DetailReportView& view, const std::string& key, std::string& text, std::string& second);

}  // namespace timberfw
