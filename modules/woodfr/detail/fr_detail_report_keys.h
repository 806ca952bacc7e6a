// The keys of woodfr's detailed report ("woodfr_dr.rtf") over the view of its detailed checks:
// condition keys ("Name=Value"), the count of openings, titles and values. They read the bound
// input record and the results of the last run; a check that was not made or could not be
// evaluated is "IsNotOK" and has an empty verification line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/timberfw/ec5_detail_report_view.h"
#include "common/timberfw/module_catalogues.h"

namespace woodfr {

inline constexpr const char* kFrDetailReportTemplate = "woodfr_dr.rtf";

int FrDetailConditionKeys(const timberfw::DetailReportView& view, std::string& key);
int FrDetailValueKeys(const timberfw::DetailReportView& view, const std::string& key, std::string& text,
                      std::string& second);
// The text of a value key; none for a key the report does not know.
std::optional<std::string> FrDetailValueText(const timberfw::DetailReportView& view, std::string_view key);

// The four key operations, for woodfr's catalogues (ModuleCatalogues::detailReport).
timberfw::ReportKeyTable<timberfw::DetailReportView> FrDetailReportKeys();

}  // namespace woodfr
