#include "modules/steeljp/results/rtf_results.h"

#include "modules/steeljp/results/report_keys.h"

namespace steeljp {

namespace {

constexpr std::string_view kTextKeyMaterial = "Material";
constexpr std::string_view kTextKeyMaterialName = "MaterialName";

}  // namespace

LONG RTF_Results::GetTableKey(std::string) { return 0; }

int RTF_Results::GetConditionKey(std::string& text)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) return 0;
    const std::string key = text.substr(0, equals);
    const std::string expected = text.substr(equals + 1);
    std::string answer;
    if (const ConditionKey* entry = FindConditionKey(key)) {
        answer = entry->answer(*this);
        text.clear();
    }
    // An unknown key answers empty, so it matches an empty expectation.
    return expected == answer ? 1 : 0;
}

int RTF_Results::GetTextKey(std::string& text)
{
    if (text == kTextKeyMaterial) return 1;  // the template's own word stays
    if (text == kTextKeyMaterialName) {
        text = GetMaterialName();
        return 1;
    }
    return 0;
}

int RTF_Results::GetValueKey(std::string key, std::string& line, std::string&)
{
    const ValueKey* entry = FindValueKey(key);
    if (!entry) return 0;
    line = ValueKeyLine(*this, *entry);
    return 1;
}

}  // namespace steeljp
