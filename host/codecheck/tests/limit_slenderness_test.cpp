// The limit slenderness a printout states, by where each code takes it from, and the case's limit
// carried into the configuration of a code that reads it only from there.
#include "host/memberrun/limit_slenderness.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
        {"EC5", WithCase({}, {{2, 1.0}}), "0 (case.reals.limitSlenderness not given)" + off},
        {"BS 5950:2000", WithCase({{1, 0}}, {{1, 180.0}}), "180 (case.reals.limitSlenderness)" + off},
        // woodpol: its own 150 until the host holds a configuration of it with a long.
        {"PN-B-03150", WithCase({{1, 1}}, {{1, 100.0}}),
         "150 (PN-B-03150's own: the host holds no configuration of it)" + on},
        {"PN-B-03150", WithCase({{1, 1}}, {{1, 100.0}}, {1}), "100 (case.reals.limitSlenderness)" + on},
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
