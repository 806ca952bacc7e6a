// The calls of a timber point, over a calculation object of the test: the host's order of
// complete results, the deflections only over a load-case set, and the results object every point
// must have.
#include "host/memberrun/timber_point_calls.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "host/codecheck/output/member_summary.h"
#include "host/codecheck/tests/fake_member_calc.h"
#include "host/codecheck/tests/fake_results.h"
#include "host/objects/host_object.h"

namespace {

using codecheck::CalculateTimberPoint;
using codecheck::CaseSetObject;
using codecheck::PointResult;
using codecheck_test::FakeMemberCalc;
using codecheck_test::FakeResults;

class TimberPointCalls : public ::testing::Test {
protected:
    platform::ComPtr<FakeMemberCalc> calc_ = host::MakeHostObject<FakeMemberCalc>();
    platform::ComPtr<FakeResults> someObject_ = host::MakeHostObject<FakeResults>();
    CaseSetObject cases_{someObject_.Get(), 4};
    PointResult point_;
};

TEST_F(TimberPointCalls, OverALoadCaseSetCalculateDeflectionsFinalThenResults)
{
    calc_->status = 0;
    calc_->ratio = 1.25;
    calc_->passedSet = 0;
    calc_->passedLimits = 1;
    calc_->deflectionRatio = 0.5;
    calc_->results = platform::ComPtr<IQDsnMembRes>(someObject_.Get());
    const auto results = CalculateTimberPoint(*calc_.Get(), &cases_, point_);
    EXPECT_EQ(calc_->slots, (std::vector<int>{18, 19, 22, 23, 24, 26, 25}));
    EXPECT_EQ(calc_->caseSet, someObject_.Get());
    EXPECT_EQ(calc_->scale, (std::vector<double>{1.0, 1.0}));  // deflections unscaled
    EXPECT_EQ(calc_->finalWhat, 1);
    EXPECT_EQ(point_.status, 0);
    EXPECT_EQ(point_.ratio, 1.25);
    ASSERT_TRUE(point_.deflections);
    EXPECT_EQ(point_.deflections->caseSet, 4);
    EXPECT_EQ(point_.deflections->passedSet, 0);
    EXPECT_EQ(point_.deflections->passedLimits, 1);
    EXPECT_EQ(point_.deflections->ratio, 0.5);
    EXPECT_EQ(results.Get(), someObject_.Get());
}

// A module that answers no deflection ratio could not read the set's deflections: they are not
// checkable and fail the point, whatever slots 22 and 23 said, and the ratio it left is not kept;
// the calls go on to the results object. A results object that then finds an asked check without
// a ratio keeps that reason.
TEST_F(TimberPointCalls, NoDeflectionRatioIsNotCheckable)
{
    calc_->passedSet = 1;
    calc_->passedLimits = 1;
    calc_->deflectionRatio = 1e308;
    calc_->deflectionRatioResult = E_FAIL;
    calc_->results = platform::ComPtr<IQDsnMembRes>(someObject_.Get());
    CalculateTimberPoint(*calc_.Get(), &cases_, point_);
    EXPECT_EQ(calc_->slots, (std::vector<int>{18, 19, 22, 23, 24, 26, 25}));
    ASSERT_TRUE(point_.deflections);
    EXPECT_EQ(point_.deflections->state, codecheck::DeflectionState::NotCheckable);
    EXPECT_EQ(point_.deflections->reason, "deflections that could not be read");
    EXPECT_EQ(point_.deflections->ratio, 0.0);
    EXPECT_FALSE(point_.Passed());

    platform::ComPtr<FakeResults> results = host::MakeHostObject<FakeResults>();
    results->checksActive = {{0, 1}};
    codecheck::DescribeDeflections(*results.Get(), true, point_);
    EXPECT_EQ(point_.deflections->state, codecheck::DeflectionState::NotCheckable);
    EXPECT_EQ(point_.deflections->reason, "deflections that could not be read");
}

TEST_F(TimberPointCalls, WithoutLoadCasesNoDeflections)
{
    calc_->results = platform::ComPtr<IQDsnMembRes>(someObject_.Get());
    CalculateTimberPoint(*calc_.Get(), nullptr, point_);
    EXPECT_EQ(calc_->slots, (std::vector<int>{18, 19, 26, 25}));
    EXPECT_FALSE(point_.deflections);
}

TEST_F(TimberPointCalls, AResultsObjectTheModuleMadeIsHandedOn)
{
    calc_->results = platform::ComPtr<IQDsnMembRes>(someObject_.Get());
    const auto results = CalculateTimberPoint(*calc_.Get(), &cases_, point_);
    EXPECT_EQ(results.Get(), someObject_.Get());
}

// Every point of a timber member has its results object: one the module cannot make is an error
// naming its step, after the calls before it.
TEST_F(TimberPointCalls, AResultsObjectThatCannotBeMadeNamesItsStep)
{
    try {
        CalculateTimberPoint(*calc_.Get(), &cases_, point_);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).rfind("creating the results failed: E_FAIL", 0), 0u) << error.what();
    }
    EXPECT_EQ(calc_->slots, (std::vector<int>{18, 19, 22, 23, 24, 26, 25}));
}

TEST_F(TimberPointCalls, AFailedCalculationNamesItsStep)
{
    calc_->calculateResult = E_FAIL;
    try {
        CalculateTimberPoint(*calc_.Get(), &cases_, point_);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).rfind("calculating the point failed: E_FAIL", 0), 0u) << error.what();
    }
    EXPECT_EQ(calc_->slots, (std::vector<int>{18}));
}

// The results object says which deflection checks the definition asks for and which it could
// evaluate: none asked is "not asked" (also without load cases: no line then), an asked check
// without a ratio is not checkable, and so is any asked check of a member without load cases.
TEST_F(TimberPointCalls, DeflectionsAsTheResultsObjectDescribesThem)
{
    using codecheck::DeflectionState;
    const struct {
        const char* name;
        std::map<LONG, LONG> active;
        std::map<LONG, double> ratios;
        bool withCases;
        bool line;
        DeflectionState state;
        const char* reason;
    } cases[] = {
        {"not reported", {}, {}, true, true, codecheck::DeflectionState::Checked, ""},
        {"none asked", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {}, true, true, DeflectionState::NotAsked, ""},
        {"none asked, no cases", {{0, 0}}, {}, false, false, codecheck::DeflectionState::Checked, ""},
        {"asked and evaluated", {{0, 1}}, {{0, 0.5}}, true, true, codecheck::DeflectionState::Checked, ""},
        {"asked without a ratio", {{1, 1}}, {}, true, true, DeflectionState::NotCheckable,
         "a limit L/n or a deflection that cannot be evaluated"},
        {"asked, no cases", {{0, 1}}, {{0, 0.0}}, false, true, DeflectionState::NotCheckable, "no load cases"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ComPtr<FakeResults> results = host::MakeHostObject<FakeResults>();
        results->checksActive = c.active;
        results->checkRatios = c.ratios;
        PointResult point;
        if (c.withCases) point.deflections = codecheck::DeflectionChecks{4, 1, 1, 0.5, codecheck::DeflectionState::Checked, ""};
        codecheck::DescribeDeflections(*results.Get(), c.withCases, point);
        ASSERT_EQ(point.deflections.has_value(), c.line);
        if (!c.line) continue;
        EXPECT_EQ(point.deflections->state, c.state);
        EXPECT_EQ(point.deflections->reason, c.reason);
    }
}

// A point passes when its status does and, where they were checked, its deflections against the
// ratio limit and the limits L/n.
TEST(TimberPointVerdict, StatusAndBothDeflectionChecks)
{
    const struct {
        LONG status;
        bool withDeflections;
        LONG passedSet, passedLimits;
        bool passed;
    } cases[] = {
        {1, false, 0, 0, true}, {1, true, 1, 1, true},   {1, true, 0, 1, false},
        {1, true, 1, 0, false}, {0, true, 1, 1, false},  {-2, false, 0, 0, false},
    };
    for (const auto& c : cases) {
        PointResult point;
        point.status = c.status;
        if (c.withDeflections)
            point.deflections = codecheck::DeflectionChecks{1, c.passedSet, c.passedLimits, 0.0,
                                                            codecheck::DeflectionState::Checked, ""};
        EXPECT_EQ(point.Passed(), c.passed) << c.status << ' ' << c.withDeflections << c.passedSet << c.passedLimits;
        codecheck::MemberSummary summary(codecheck::CheckedMember{"EC5", "B1", 4.0});
        summary.Add(point);
        EXPECT_EQ(summary.Passed(), c.passed);
    }
}

// Deflections not asked leave the point to its status; deflections asked that cannot be
// evaluated fail it, whatever slots 22 and 23 answered.
TEST(TimberPointVerdict, DeflectionsNotAskedOrNotCheckable)
{
    using codecheck::DeflectionState;
    PointResult point;
    point.status = 1;
    point.deflections = codecheck::DeflectionChecks{1, 1, 1, 0.0, DeflectionState::NotAsked, ""};
    EXPECT_TRUE(point.Passed());
    point.deflections = codecheck::DeflectionChecks{1, 1, 1, 0.0, DeflectionState::NotCheckable, "no load cases"};
    EXPECT_FALSE(point.Passed());
}

}  // namespace
