// The keys of the detailed report: its condition and value keys (its title and count keys are the
// framework's).
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/timbercommon/condition_key.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_detail_checks.h"
#include "common/timberfw/ec5_detail_report_view.h"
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

// Openings switched on pass when every opening of the input (a position with its size) has a
// satisfied result: a list without openings, or with one left without a result, checked nothing
// there.
bool OpeningsPass(const DetailReportView& view)
{
    const EC5_DetailInput& input = *view.Input();
    if (!input.OpeningsOn()) return true;
    const std::vector<EC5_OpeningCheck>& openings = view.Checks().OpeningResults();
    const std::size_t count = std::min(input.Openings.Positions.size(), input.Openings.Sizes.size());
    if (count == 0 || openings.size() < count) return false;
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

}  // namespace

int DetailConditionKeys(const DetailReportView& view, std::string& key)
{
    return timbercommon::MatchConditionKey(key, [&view](std::string_view name) {
        const auto* found = std::find_if(std::begin(kConditionKeys), std::end(kConditionKeys),
                                         [name](const ConditionKeyEntry& entry) { return name == entry.name; });
        if (found == std::end(kConditionKeys)) return timbercommon::ConditionAnswer{};
        const std::optional<bool> answer = found->answer(view);
        if (!answer) return timbercommon::ConditionAnswer{.known = true, .text = std::nullopt};
        return timbercommon::ConditionAnswer{.known = true, .text = *answer ? kAnswerOk : kAnswerNotOk};
    });
}

int DetailValueKeys(const DetailReportView& view, const std::string& key, std::string& text, std::string&)
{
    std::optional<std::string> value = DetailValueText(view, key);
    if (!value) return 0;
    text = std::move(*value);
    return 1;
}

}  // namespace timberfw
