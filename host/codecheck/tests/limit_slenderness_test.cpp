// The limit slenderness a printout states, by where each code takes it from, the case's limit
// carried into the configuration of a code that reads it only from there, and the check that names
// the limit at a point failed by it.
#include "host/memberrun/limit_slenderness.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/memberrun/slenderness_limit_check.h"
#include "host/objects/calc_member.h"

namespace {

using codecheck::CarryCaseLimit;
using codecheck::LimitSlendernessText;

host::MemberModel WithCase(std::map<LONG, LONG> integers, std::map<LONG, double> reals, std::vector<LONG> longs = {},
                           std::vector<double> doubles = {})
{
    host::MemberModel model;
    host::CaseValues& params = model.calcParams.emplace();
    params.integers = std::move(integers);
    params.reals = std::move(reals);
    params.moduleData.longs = std::move(longs);
    params.moduleData.doubles = std::move(doubles);
    return model;
}

host::MemberModel WithState(double limit, bool stop)
{
    host::MemberModel model;
    auto member = std::make_shared<host::CalcMemberValues>();
    member->state.limitValue = limit;
    member->state.stopOnLimit = stop;
    model.calcMember = std::move(member);
    return model;
}

TEST(LimitSlendernessTest, EachCodeStatesTheLimitItTakes)
{
    const std::string on = ", check on (case.integers.slendernessCheck 1)";
    const std::string off = ", check off (case.integers.slendernessCheck 0)";
    const struct {
        const char* code;
        host::MemberModel model;
        std::string text;
    } cases[] = {
        // The checks take the magnitude of the case's limit.
        {"AIJ-ASD 05", WithCase({{1, 1}}, {{1, -120.0}}), "120 (case.reals.limitSlenderness)" + on},
        // A limit of 0, given or not, is none.
        {"EC5", WithCase({}, {{2, 1.0}}), "none (case.reals.limitSlenderness not given)" + off},
        {"EC5", WithCase({{1, 1}}, {{1, 0.0}}), "none (case.reals.limitSlenderness 0)" + on},
        {"NS 3472:2001", WithCase({{1, 1}}, {{1, -0.0}}), "none (case.reals.limitSlenderness 0)" + on},
        {"BS 5950:2000", WithCase({{1, 0}}, {{1, 180.0}}), "180 (case.reals.limitSlenderness)" + off},
        // woodpol: its own 150 until the host holds a configuration of it with a long.
        {"PN-B-03150", WithCase({{1, 1}}, {{1, 100.0}}),
         "150 (PN-B-03150's own: the host holds no configuration of it)" + on},
        {"PN-B-03150", WithCase({{1, 1}}, {{1, 100.0}}, {1}), "100 (case.reals.limitSlenderness)" + on},
        {"PN-B-03150", WithCase({{1, 1}}, {{1, 0.0}}, {1}), "none (case.reals.limitSlenderness 0)" + on},
        {"PN-B-03150", WithCase({}, {}, {}, {150.0}), "150 (PN-B-03150's own: the host holds no configuration of it)" + off},
        // steelru: kind 9 with its value given, the other settings at a new configuration's values.
        {"SNiP II-23-81", WithCase({{1, 1}}, {{1, 80.0}}, {9}, {180.0}),
         "the configuration's CompressionLimitKind 9, CompressionLimitValue 180, TensionLimitKind 0, "
         "TensionLimitValue 250, DynamicLoads 1" + on},
        {"steelnl", WithState(150.0, true), "150 (state.limitValue), stops the check (state.stopOnLimit true)"},
        {"steelnl", WithState(0.0, true), "none (state.limitValue 0)"},
        {"a code of no known source", WithCase({{1, 1}}, {{1, 100.0}}), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LimitSlendernessText(c.code, c.model), c.text) << c.code;
}

// A case limit a code never reads (steelru's limits are the settings of its configuration) is
// warned of, naming where the code takes its limits from; a code that reads it, or a case that
// gives none, is not.
TEST(LimitSlendernessTest, ACaseLimitTheCodeDoesNotReadIsWarnedOf)
{
    const struct {
        const char* code;
        host::MemberModel model;
        std::optional<std::string> warning;
    } cases[] = {
        {"SNiP II-23-81", WithCase({{1, 1}}, {{1, 80.0}}),
         "case.reals.limitSlenderness: SNiP II-23-81 takes its limit slenderness from its configuration "
         "(configuration.CompressionLimitKind, configuration.CompressionLimitValue, configuration.TensionLimitKind, "
         "configuration.TensionLimitValue, configuration.DynamicLoads), and this value changes nothing"},
        {"SNiP II-23-81", WithCase({{1, 1}}, {}), std::nullopt},
        {"SNiP II-23-81", host::MemberModel{}, std::nullopt},
        {"AIJ-ASD 05", WithCase({{1, 1}}, {{1, 80.0}}), std::nullopt},
        {"PN-B-03150", WithCase({{1, 1}}, {{1, 100.0}}), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(codecheck::UnreadCaseLimitWarning(c.code, c.model), c.warning) << c.code;
}

// The limit the checks take, where codecheck hands it: none where a code reads its own
// configuration, where the case gives none or 0, or steelnl's state sets none.
TEST(LimitSlendernessTest, TheLimitValueIsTheOneStated)
{
    const struct {
        const char* code;
        host::MemberModel model;
        std::optional<double> limit;
    } cases[] = {
        {"AIJ-ASD 05", WithCase({{1, 1}}, {{1, -120.0}}), 120.0},
        {"EC5", WithCase({}, {{2, 1.0}}), std::nullopt},
        {"EC5", WithCase({{1, 1}}, {{1, 0.0}}), std::nullopt},
        {"PN-B-03150", WithCase({{1, 1}}, {{1, 100.0}}), 150.0},
        {"PN-B-03150", WithCase({{1, 1}}, {{1, 0.0}}, {1}), std::nullopt},
        {"PN-B-03150", WithCase({{1, 1}}, {{1, 100.0}}, {1}), 100.0},
        {"SNiP II-23-81", WithCase({{1, 1}}, {{1, 80.0}}, {9}, {180.0}), std::nullopt},
        {"steelnl", WithState(150.0, true), 150.0},
        {"steelnl", WithState(0.0, true), std::nullopt},
        {"a code of no known source", WithCase({{1, 1}}, {{1, 100.0}}), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(codecheck::LimitSlendernessValue(c.code, c.model), c.limit) << c.code;
}

codecheck::ItemValue Shown(const char* text, std::optional<double> number) { return {text, number}; }

// Each axis shown at or beyond its limit is named in the module's figures, the module's own limit
// of the axis first; where no axis shows it, the limit alone is said, never a slenderness below it.
TEST(LimitSlendernessTest, TheLimitReachedNamesTheAxesBeyondIt)
{
    using Axis = codecheck::AxisSlendernessShown;
    const struct {
        const char* name;
        std::vector<Axis> axes;
        std::optional<double> limit;
        const char* text;
    } cases[] = {
        {"one axis beyond", {{"y", Shown("45.1848", 45.1848), {}}, {"z", Shown("38.5768", 38.5768), {}}}, 40.0,
         "limit slenderness: \u03bby 45.1848 > 40"},
        {"both beyond", {{"y", Shown("32.2198", 32.2198), {}}, {"z", Shown("60.6916", 60.6916), {}}}, 30.0,
         "limit slenderness: \u03bby 32.2198 > 30, \u03bbz 60.6916 > 30"},
        {"at the limit", {{"y", Shown("40", 40.0), {}}}, 40.0, "limit slenderness: \u03bby 40 = 40"},
        {"the module's limit of each axis",
         {{"y", Shown("36.3271", 36.3271), Shown("120", 120.0)}, {"z", Shown("111.98", 111.98), Shown("100", 100.0)}},
         std::nullopt, "limit slenderness: \u03bbz 111.98 > 100"},
        {"a reduced slenderness below the limit", {{"z", Shown("83.5124", 83.5124), {}}}, 85.0,
         "limit slenderness 85 reached"},
        {"no number shown", {{"y", Shown("", std::nullopt), {}}}, 40.0, "limit slenderness 40 reached"},
        {"nothing known", {}, std::nullopt, "limit slenderness reached"},
    };
    for (const auto& c : cases) EXPECT_EQ(codecheck::LimitReachedText(c.axes, c.limit), c.text) << c.name;
}

// A module that reports its plates' local stability by the limit's status (steelru) has the point
// named by that check where no axis shows its slenderness at the limit and the check's ratio is
// above 1; an axis at the limit names the limit, whatever the plates show.
TEST(LimitSlendernessTest, ALocalStabilityFailureIsNamedAsSuch)
{
    using Axis = codecheck::AxisSlendernessShown;
    const std::vector<Axis> shown{{"y", Shown("45.1848", 45.1848), {}}};
    const codecheck::LocalStabilityShown failing{"UFS[LocStab]", 1.15435};
    const codecheck::LocalStabilityShown within{"UFS[LocStab]", 0.916265};
    const struct {
        const char* name;
        std::vector<Axis> axes;
        std::optional<double> limit;
        std::optional<codecheck::LocalStabilityShown> local;
        const char* word;
        const char* check;
    } cases[] = {
        {"plates beyond, no axis at the limit", shown, 200.0, failing, "local stability not satisfied",
         "local stability: UFS[LocStab] 1.15435 > 1"},
        {"plates beyond, no slenderness shown", {}, std::nullopt, failing, "local stability not satisfied",
         "local stability: UFS[LocStab] 1.15435 > 1"},
        {"an axis at the limit", shown, 40.0, failing, "limit slenderness reached",
         "limit slenderness: \u03bby 45.1848 > 40"},
        {"plates within", shown, 200.0, within, "limit slenderness reached", "limit slenderness 200 reached"},
        {"no plates shown", {}, std::nullopt, std::nullopt, "limit slenderness reached", "limit slenderness reached"},
    };
    for (const auto& c : cases) {
        const codecheck::LimitFailure failure = codecheck::NameLimitFailure(c.axes, c.limit, c.local);
        EXPECT_EQ(failure.word, c.word) << c.name;
        EXPECT_EQ(failure.check, c.check) << c.name;
    }
}

// The limit governs; the check of the point's ratio follows it, with its clause, only where it
// fails as well.
TEST(LimitSlendernessTest, TheLimitComesFirstAndTheRatiosCheckOnlyWhereItFails)
{
    const codecheck::NamedCheck line{"Fc/min(Pcy,Pcz)", "4.8.3.3.1"};
    const std::string limit = "limit slenderness: \u03bby 45.1848 > 40";
    const codecheck::NamedCheck passing = codecheck::LimitGoverningCheck(limit, line, false);
    EXPECT_EQ(passing.text, limit);
    EXPECT_EQ(passing.clause, "");
    const codecheck::NamedCheck failing = codecheck::LimitGoverningCheck(limit, line, true);
    EXPECT_EQ(failing.text, limit + "; Fc/min(Pcy,Pcz)");
    EXPECT_EQ(failing.clause, "4.8.3.3.1");
    EXPECT_EQ(codecheck::LimitGoverningCheck(limit, std::nullopt, true).text, limit);
}

// Only woodpol's case limit, given with data that hold no long, brings the long of a configuration
// its dialog confirmed; data of its own and other codes stay.
TEST(LimitSlendernessTest, TheCaseLimitIsCarriedIntoAConfigurationWhereTheCodeReadsIt)
{
    const struct {
        const char* code;
        host::MemberModel model;
        std::vector<LONG> longs;
    } cases[] = {
        {"PN-B-03150", WithCase({}, {{1, 100.0}}), {1}},
        {"PN-B-03150", WithCase({}, {{1, 100.0}}, {}, {2.5}), {1}},
        {"PN-B-03150", WithCase({}, {{1, 100.0}}, {5, 6}), {5, 6}},
        {"PN-B-03150", WithCase({}, {{2, 1.0}}), {}},
        {"EC5", WithCase({}, {{1, 100.0}}), {}},
    };
    for (auto c : cases) {
        CarryCaseLimit(c.code, *c.model.calcParams);
        EXPECT_EQ(c.model.calcParams->moduleData.longs, c.longs) << c.code;
    }
}

}  // namespace
