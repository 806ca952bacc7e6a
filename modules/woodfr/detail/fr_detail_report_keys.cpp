// The condition keys of woodfr's detailed report, and its key table.
#include "modules/woodfr/detail/fr_detail_report_keys.h"

#include <algorithm>
#include <optional>

#include "common/timbercommon/condition_key.h"
#include "common/timberfw/ec5_detail_key_tables.h"
#include "common/timberfw/ec5_detail_verdict.h"
#include "modules/woodfr/detail/fr_detail_checks.h"
#include "modules/woodfr/detail/fr_detail_report_state.h"
#include "modules/woodfr/detail/fr_kc90.h"

namespace woodfr {

namespace {

using timberfw::DetailRatioCondition;

const char* FrVerdict(bool ok) { return ok ? timberfw::kDetailIsOk : timberfw::kDetailIsNotOk; }

// No verdict while no check is switched on: nothing was checked.
std::optional<std::string> MemberState(const FrReportState& s)
{
    const std::optional<timberfw::EC5_DetailVerdict> verdict = timberfw::DetailChecksVerdict(s.checks);
    if (!verdict) return std::nullopt;
    return verdict->condition;
}

bool FrBothFaces(const FrReportState& s) { return s.input.TransComp.Arrangement == 1 && s.input.TransComp.TwoSided == 1; }
bool FrTallBothFaces(const FrReportState& s)
{
    return FrBothFaces(s) && FrTallSection(s.checks.MinEndDepth(), s.checks.MemberWidth());
}

std::optional<std::string> TransCompView(const FrReportState& s)
{
    const timberfw::EC5_TransCompInput& t = s.input.TransComp;
    if (t.Arrangement == 0) return "Case1";
    if (t.Arrangement != 1) return std::string();
    if (t.TwoSided == 0) return "Case2";
    return FrTallBothFaces(s) ? "Case4" : "Case3";
}

std::optional<std::string> TransCompOn(const FrReportState& s) { return FrVerdict(s.input.TransComp.Enabled); }
std::optional<std::string> OpeningsOn(const FrReportState& s) { return FrVerdict(s.input.OpeningsOn()); }
std::optional<std::string> CutsOn(const FrReportState& s) { return FrVerdict(s.input.Notch.Enabled); }
std::optional<std::string> OpeningsView(const FrReportState& s)
{
    return s.input.Openings.Shape == 0 ? "Case1" : "Case2";
}
std::optional<std::string> TransCompRat(const FrReportState& s)
{
    return DetailRatioCondition(s.checks, timberfw::kDetailPartCompression, 0);
}
std::optional<std::string> OpeningsRat(const FrReportState& s)
{
    return DetailRatioCondition(s.checks, timberfw::kDetailPartOpenings, s.checks.CurrentOpening());
}
std::optional<std::string> CutsRat(const FrReportState& s)
{
    return DetailRatioCondition(s.checks, timberfw::kDetailPartNotch, 0);
}

// These four answer "OK" / "NotOK".
const char* FrShown(bool shown) { return shown ? "OK" : "NotOK"; }
std::optional<std::string> IsAs(const FrReportState& s) { return FrShown(FrTallBothFaces(s)); }
std::optional<std::string> IsLs(const FrReportState& s) { return FrShown(FrBothFaces(s)); }
std::optional<std::string> IsL1(const FrReportState& s) { return FrShown(s.input.TransComp.Arrangement != 0); }

struct FrConditionKey {
    const char* name;
    std::optional<std::string> (*answer)(const FrReportState&);
};

constexpr FrConditionKey kFrConditionKeys[] = {
    {"MemberState", MemberState},   {"TransComp", TransCompOn},     {"TransCompView", TransCompView},
    {"Openings", OpeningsOn},       {"OpeningsView", OpeningsView}, {"Cuts", CutsOn},
    {"TransCompRat", TransCompRat}, {"OpeningsRat", OpeningsRat},   {"CutsRat", CutsRat},
    {"IsAs", IsAs},                 {"IsLs", IsLs},                 {"IsL1", IsL1},
    {"IsLef", IsL1},
};

}  // namespace

int FrDetailConditionKeys(const timberfw::DetailReportView& view, std::string& key)
{
    return timbercommon::MatchConditionKey(key, [&view](std::string_view name) {
        const auto* found = std::find_if(std::begin(kFrConditionKeys), std::end(kFrConditionKeys),
                                         [name](const FrConditionKey& entry) { return name == entry.name; });
        if (found == std::end(kFrConditionKeys)) return timbercommon::ConditionAnswer{};
        const std::optional<FrReportState> state = FrReportStateOf(view);
        if (!state) return timbercommon::ConditionAnswer{.known = true, .text = std::nullopt};
        return timbercommon::ConditionAnswer{.known = true, .text = found->answer(*state)};
    });
}

int FrDetailValueKeys(const timberfw::DetailReportView& view, const std::string& key, std::string& text, std::string&)
{
    std::optional<std::string> value = FrDetailValueText(view, key);
    if (!value) return 0;
    text = std::move(*value);
    return 1;
}

timberfw::ReportKeyTable<timberfw::DetailReportView> FrDetailReportKeys()
{
    return {.condition = FrDetailConditionKeys,
            .value = FrDetailValueKeys,
            .title = timberfw::DetailTitleKeys,
            .count = timberfw::DetailCountKeys};
}

}  // namespace woodfr
