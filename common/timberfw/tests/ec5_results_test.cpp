// The results holder: its context, the report mode while the detailed checks run, and the dispatch
// of template and keys between the main and the detailed report.
#include "common/timberfw/ec5_results.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_host_data.h"
#include "modules/woodeu/catalogue/ec5_main_report_keys.h"
#include "hostapi/memb_definition.h"

namespace {

using timberfw::EC5_Results;

class Ec5Results : public ::testing::Test {
protected:
    void SetUp() override { holder_.Init(&hostData_, &record_, &definition_, &language_); }

    timberfw::EC5_HostData hostData_;
    timberfw::EC5_CalcRecord record_;
    MEMB_Definition definition_;
    timberfw::LangDllHolder language_{"timberfw"};
    EC5_Results holder_;
};

TEST_F(Ec5Results, InitFillsTheContextAndTheChecksReadTheInput)
{
    EXPECT_EQ(holder_.Context().HostData(), &hostData_);
    EXPECT_EQ(holder_.Context().Record(), &record_);
    EXPECT_EQ(holder_.Context().Definition(), &definition_);
    EXPECT_EQ(holder_.Context().Holder(), &language_);
    EXPECT_EQ(holder_.DetailChecks().Input(), &holder_.DetailInput());
    EXPECT_FALSE(holder_.DetailedMode());
    EXPECT_EQ(holder_.DetailInput(), timberfw::EC5_DetailInput{});
}

// The template is the detailed report's only inside the run; the openings take the member
// length; the mode is main again afterwards, also when the dialog ends by an exception.
TEST_F(Ec5Results, DetailedModeOnlyWhileTheDialogRuns)
{
    definition_.MemberLength = 6.5;
    EXPECT_EQ(holder_.GetTemplateName(), "timberfw.rtf");
    std::string inside;
    double length = 0.0;
    int runs = 0;
    holder_.SetDetailDialogRunner([&](EC5_Results& holder, IQDsnMembRes*, LONG) {
        inside = holder.GetTemplateName();
        length = holder.DetailInput().Openings.MemberLength;
        ++runs;
    });
    EXPECT_EQ(holder_.ShowDetailChecks(0, nullptr), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(inside, "timberfw_dr.rtf");
    EXPECT_EQ(length, 6.5);
    EXPECT_EQ(holder_.GetTemplateName(), "timberfw.rtf");
    EXPECT_FALSE(holder_.DetailedMode());

    holder_.SetDetailDialogRunner([](EC5_Results&, IQDsnMembRes*, LONG) { throw std::runtime_error("closed"); });
    EXPECT_THROW(holder_.ShowDetailChecks(0, nullptr), std::runtime_error);
    EXPECT_FALSE(holder_.DetailedMode());
}

TEST_F(Ec5Results, WithoutADialogRunnerTheDetailedChecksStillAnswerOne)
{
    EXPECT_EQ(holder_.ShowDetailChecks(0, nullptr), 1);
    EXPECT_FALSE(holder_.DetailedMode());
}

TEST_F(Ec5Results, ModelessDialogsOpenNoWindowYet)
{
    EXPECT_EQ(holder_.ShowShortResults(0), 0);
    EXPECT_EQ(holder_.ShowDispResults(0), 0);
}

// The answers of the holder, key by key, with the answers of one report's implementation.
struct KeyAnswers {
    int condition;
    std::string conditionKey;
    int value;
    std::string first, second;
    int count;
    int title;
    std::string titleKey;
    bool operator==(const KeyAnswers&) const = default;
};

// The four answers to key of one report: an object with the four key operations.
template <class Report>
KeyAnswers AnswersOf(const Report& report, const std::string& key)
{
    KeyAnswers a{0, key, 0, "", "", 0, 0, key};
    a.condition = report.ConditionKey(a.conditionKey);
    a.value = report.ValueKey(key, a.first, a.second);
    a.count = report.CountKey(key);
    a.title = report.TitleKey(a.titleKey);
    return a;
}

// The main report's free functions as such an object.
struct MainReport {
    const timberfw::EC5_Context& context;
    int ConditionKey(std::string& key) const { return timberfw::ConditionKeysMain(context, key); }
    int ValueKey(const std::string& key, std::string& first, std::string& second) const
    {
        return timberfw::FillReportKeys(context, key, first, second);
    }
    int CountKey(const std::string& key) const { return timberfw::CountKeysMain(key); }
    int TitleKey(std::string& key) const { return timberfw::TitleKeysMain(context, key); }
};

const char* const kKeys[] = {"VerifLine1", "MaxDeflLine", "CodeName", "Passed=1", "Title", "Openings",
                             "OpeningNo", "TransComp=1", "Notch=1", "NoSuchKey"};

// Main report keys outside the run; inside it every key, main-report names included, goes to
// the detailed report. In the main mode no key counts.
TEST_F(Ec5Results, KeysGoToTheReportOfTheMode)
{
    for (const char* key : kKeys) {
        EXPECT_EQ(AnswersOf(holder_, key), AnswersOf(MainReport{holder_.Context()}, key)) << key;
        EXPECT_EQ(holder_.CountKey(key), 0) << key;
    }
    int runs = 0;
    holder_.SetDetailDialogRunner([&](EC5_Results& holder, IQDsnMembRes*, LONG) {
        ++runs;
        for (const char* key : kKeys)
            EXPECT_EQ(AnswersOf(holder, key), AnswersOf(holder.DetailChecks(), key)) << key;
    });
    holder_.ShowDetailChecks(0, nullptr);
    EXPECT_EQ(runs, 1);
}

}  // namespace
