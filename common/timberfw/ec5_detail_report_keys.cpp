#include "common/timberfw/ec5_detail_checks.h"

namespace timberfw {

void EC5_DetailChecks::GetTemplateName(std::string& out) const { out = "woodeu_dr.rtf"; }
int EC5_DetailChecks::ConditionKey(std::string&) const { return 0; }
int EC5_DetailChecks::CountKey(const std::string&) const { return 0; }
int EC5_DetailChecks::TitleKey(std::string&) const { return 0; }
int EC5_DetailChecks::ValueKey(const std::string&, std::string&, std::string&) const { return 0; }

}  // namespace timberfw
