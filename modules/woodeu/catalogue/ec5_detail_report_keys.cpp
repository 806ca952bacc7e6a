// The keys of the detailed report: its template, condition, count, title and value keys.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_detail_checks.h"
#include "common/timberfw/ec5_detail_report_view.h"
#include "common/timberfw/ec5_host_data.h"
#include "modules/woodeu/catalogue/ec5_detail_report_keys.h"

namespace timberfw {

namespace {

constexpr const char* kAnswerOk = "IsOK";
constexpr const char* kAnswerNotOk = "IsNotOK";

// ---- condition keys: true "IsOK", false "IsNotOK", none matches no value ----

using Condition = std::optional<bool> (*)(const DetailReportView&);

std::optional<bool> IfCalculated(const DetailReportView& view, bool answer)
{
    return view.Calculated() ? std::optional<bool>(answer) : std::nullopt;
}

// Openings are weighed up to the number of positions of the input.
bool OpeningsPass(const DetailReportView& view)
{
    const std::vector<EC5_OpeningCheck>& openings = view.Checks().OpeningResults();
    const std::size_t count = std::min(view.Input()->Openings.Positions.size(), openings.size());
    return std::all_of(openings.begin(), openings.begin() + static_cast<std::ptrdiff_t>(count),
                       [](const EC5_OpeningCheck& o) { return Passes(o.Values.Ratio, o.NotCheckable); });
}

std::optional<bool> TransCompPasses(const DetailReportView& view)
{
    const EC5_TransCompResult& r = view.Checks().TransCompResult();
    return IfCalculated(view, Passes(r.Ratio, r.NotCheckable));
}

std::optional<bool> NotchPasses(const DetailReportView& view)
{
    const EC5_NotchResult& r = view.Checks().NotchResult();
    return IfCalculated(view, Passes(r.Ratio, r.NotCheckable));
}

std::optional<bool> MemberPasses(const DetailReportView& view)
{
    if (!view.Calculated()) return std::nullopt;
    return *TransCompPasses(view) && *NotchPasses(view) && OpeningsPass(view);
}

// Whether a check is switched on in the input of the last calculation.
template <bool (*On)(const EC5_DetailInput&)>
std::optional<bool> SwitchedOn(const DetailReportView& view)
{
    const EC5_DetailInput* input = view.Input();
    return input ? std::optional<bool>(On(*input)) : std::nullopt;
}

bool TransCompOn(const EC5_DetailInput& input) { return input.TransComp.Enabled; }
bool OpeningsOn(const EC5_DetailInput& input) { return input.OpeningsOn(); }
bool CutsOn(const EC5_DetailInput& input) { return input.Notch.Enabled; }

std::optional<bool> OpeningPasses(const DetailReportView& view)
{
    const EC5_OpeningCheck* opening = view.Opening();
    if (!opening) return std::nullopt;
    return Passes(opening->Values.Ratio, opening->NotCheckable);
}

struct ConditionKeyEntry {
    const char* name;
    Condition answer;
};

constexpr ConditionKeyEntry kConditionKeys[] = {
    {"MemberState", MemberPasses},
    {"TransComp", SwitchedOn<TransCompOn>},
    {"Openings", SwitchedOn<OpeningsOn>},
    {"Cuts", SwitchedOn<CutsOn>},
    {"TransCompRat", TransCompPasses},
    {"OpeningsRat", OpeningPasses},
    {"CutsRat", NotchPasses},
};

// ---- title keys ----

struct TitleKeyEntry {
    const char* key;
    UINT id;
};

constexpr TitleKeyEntry kTitleKeys[] = {
    {"Title", 21291}, {"Title_Norm", 21292}, {"Title_BarNo", 21293}, {"OK", 21069}, {"NotOK", 21226},
};

constexpr const char* kMemberNumberKey = "BarNo";

// The host's bar number; empty when the host cannot give it.
std::string MemberNumber(EC5_HostData* host)
{
    if (!host) return {};
    host->Clear();
    const LONG number = host->GetMemberNumber();
    return host->GetError() ? std::string() : std::to_string(number);
}

}  // namespace

int DetailConditionKeys(const DetailReportView& view, std::string& key)
{
    const std::size_t equals = key.find('=');
    if (equals == std::string::npos) return 0;
    const std::string_view name = std::string_view(key).substr(0, equals);
    const std::string value = key.substr(equals + 1);
    const auto* found = std::find_if(std::begin(kConditionKeys), std::end(kConditionKeys),
                                     [name](const ConditionKeyEntry& entry) { return name == entry.name; });
    // A name this report does not know answers empty, and matches an empty value only.
    if (found == std::end(kConditionKeys)) return value.empty() ? 1 : 0;
    const std::optional<bool> answer = found->answer(view);
    key.clear();
    if (!answer) return 0;
    return value == (*answer ? kAnswerOk : kAnswerNotOk) ? 1 : 0;
}

int DetailCountKeys(const DetailReportView& view, const std::string& key)
{
    if (key != "OpeningsCount" || !view.Input()) return 0;
    return static_cast<int>(view.Input()->Openings.Positions.size());
}

int DetailTitleKeys(const DetailReportView& view, std::string& key)
{
    if (key == kMemberNumberKey) {
        key = MemberNumber(view.Host());
        return 1;
    }
    for (const TitleKeyEntry& entry : kTitleKeys) {
        if (key != entry.key) continue;
        key = view.Text(entry.id);
        return 1;
    }
    return 0;
}

int DetailValueKeys(const DetailReportView& view, const std::string& key, std::string& text, std::string&)
{
    std::optional<std::string> value = DetailValueText(view, key);
    if (!value) return 0;
    text = std::move(*value);
    return 1;
}

}  // namespace timberfw
