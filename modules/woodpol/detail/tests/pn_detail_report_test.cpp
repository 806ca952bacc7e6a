// The detailed report: the template asks only keys the detailed checks know, the keys of the
// four checks each once, and the results object answers them only in its detailed mode.
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "modules/woodpol/definition/woodpol_record.h"
#include "modules/woodpol/detail/tests/pn_detail_host.h"
#include "platform/testing/test_paths.h"

namespace {

using woodpol_detail_test::PnDetailHost;

// The value keys the template must ask: each quantity's name, value and description, the block
// titles, the kind texts, the verification lines and why the checks are not checkable.
std::set<std::string> ExpectedValueKeys()
{
    std::set<std::string> keys{"CurvesTitle", "TransCompTitle", "OpeningsTitle", "CutsTitle",  "CUR_Type",
                               "OP_NumName",  "CUT_Type",       "CUR_VerLine1",  "CUR_VerLine2", "TC_VerLine",
                               "OP_VerLine",  "CUT_VerLine",    "MemberNotCheckable"};
    const std::pair<const char*, std::vector<const char*>> stems[] = {
        {"CUR_", {"Mapd", "alfa", "rini", "hap", "t", "kvol", "kl", "Sigmd", "kr", "fmd", "kp", "kdis", "Sigt90d", "ft90d"}},
        {"TC_", {"Angle", "LengthL", "LengthL1", "Dista", "Load", "Kc90", "Sigc90", "fc90"}},
        {"OP_", {"PosLi", "Diam", "Width", "Higth", "Khol", "Vz", "Tau", "fvd"}},
        {"CUT_", {"Case", "He", "La", "Lb", "Kv", "Vz", "Tau", "fvd"}},
    };
    for (const auto& [prefix, names] : stems)
        for (const char* name : names)
            for (const char* part : {"Name", "Val", "Desc"}) keys.insert(std::string(prefix) + name + part);
    return keys;
}

class PnDetailReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host_.Loaded());
        host_.Rectangle(0.12, 0.4);
        host_.tables.SetDetailedMode(true);
    }
    PnDetailHost host_;
};

// Every field of woodpol_dr.rtf is a key the detailed checks know; every value key is asked once,
// and each of the twelve condition keys and the six text keys at least once.
TEST_F(PnDetailReport, TheTemplateAsksOnlyKnownKeys)
{
    std::ifstream file(test_paths::FromBin(WOODPOL_REPORTS_DIR) + "woodpol_dr.rtf");
    ASSERT_TRUE(file) << "woodpol_dr.rtf";
    std::multiset<std::string> values;
    std::set<std::string> conditions, texts;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string kind, key;
        fields >> kind >> key;
        if (kind.empty() || kind[0] == '#' || kind == "end") continue;
        std::string copy = key, first, second;
        if (kind == "value") {
            EXPECT_EQ(host_.tables.GetValueKey(key, first, second), 1) << key;
            values.insert(key);
        } else if (kind == "text") {
            EXPECT_EQ(host_.tables.GetTextKey(copy), 1) << key;
            texts.insert(key);
        } else if (kind == "condition") {
            host_.tables.GetConditionKey(copy);
            EXPECT_EQ(copy, "") << key << ": a known key empties its text";
            conditions.insert(key.substr(0, key.find('=')));
        } else if (kind == "table") {
            EXPECT_EQ(key, "OpeningsCount");
        } else {
            ADD_FAILURE() << "field kind " << kind;
        }
    }
    const std::set<std::string> expected = ExpectedValueKeys();
    EXPECT_EQ(std::set<std::string>(values.begin(), values.end()), expected);
    EXPECT_EQ(values.size(), expected.size()) << "each value key once";
    EXPECT_EQ(conditions.size(), 12u);
    EXPECT_EQ(texts, (std::set<std::string>{"Title", "Title_Norm", "Title_BarNo", "BarNo", "OK", "NotOK"}));
}

TEST_F(PnDetailReport, ConditionAndTextKeys)
{
    // Before any calculation the member is not failed by any check.
    std::string key = "MemberState=IsOK";
    EXPECT_EQ(host_.tables.GetConditionKey(key), 1);
    EXPECT_EQ(key, "");
    key = "MemberState";
    EXPECT_EQ(host_.tables.GetConditionKey(key), 0);
    EXPECT_EQ(key, "MemberState");
    key = "Unknown=";
    EXPECT_EQ(host_.tables.GetConditionKey(key), 1);
    EXPECT_EQ(key, "Unknown=");
    key = "Unknown=IsOK";
    EXPECT_EQ(host_.tables.GetConditionKey(key), 0);
    // The part keys follow the stored flags; the kind keys their choice.
    host_.Data().Cuts.Enabled = 1;
    EXPECT_EQ(host_.Condition("Cuts=IsOK"), 1);
    EXPECT_EQ(host_.Condition("TransComp=IsNotOK"), 1);
    EXPECT_EQ(host_.Condition("CutType=Type0"), 1);
    EXPECT_EQ(host_.Condition("CurvesType=Type2"), 1) << "no kind calculated";
    EXPECT_EQ(host_.Condition("MemberState=isok"), 0) << "answers compare exactly";

    std::string text = "Title";
    EXPECT_EQ(host_.tables.GetTextKey(text), 1);
    EXPECT_EQ(text, host_.String(21291));
    EXPECT_FALSE(text.empty());
    text = "Subtitle";
    EXPECT_EQ(host_.tables.GetTextKey(text), 0);
    EXPECT_EQ(text, "Subtitle");
    EXPECT_EQ(host_.Value("CutsTitle"), host_.String(21325));
    EXPECT_EQ(host_.Value("Unknown"), "(unknown)");
}

// The member length of the definition bound to the results reaches the openings: a position of
// 0.25 on a member of 8 m is 2 m.
TEST_F(PnDetailReport, TheDefinitionsMemberLengthPlacesTheOpenings)
{
    host_.tables.SetDefinition(*woodpol::CreateDefinitionRecord(), 8.0);
    EXPECT_EQ(host_.Data().Openings.MemberLength, 8.0);
    host_.Data().Openings.Positions = {0.25};
    EXPECT_EQ(host_.Value("OP_PosLiVal"), host_.WithUnit(5, 2.0));
}

// Outside the detailed mode the keys are the main report's; a module without detailed checks has
// no detailed mode.
TEST_F(PnDetailReport, OnlyTheDetailedModeAnswersTheDetailedKeys)
{
    host_.Data().Openings.Positions = {0.2, 0.5, 0.8};
    EXPECT_EQ(host_.tables.GetTableKey("OpeningsCount"), 3);
    host_.tables.SetDetailedMode(false);
    EXPECT_EQ(host_.tables.GetTableKey("OpeningsCount"), 0);
    EXPECT_EQ(host_.Value("OP_NumName"), "(unknown)");
    {
        const codefw::DetailedModeScope scope(host_.tables);
        EXPECT_TRUE(host_.tables.DetailedMode());
        EXPECT_EQ(host_.tables.GetTableKey("OpeningsCount"), 3);
    }
    EXPECT_FALSE(host_.tables.DetailedMode());

    codefw::ResultsModule plain = woodpol::kPnResults;
    plain.createDetailed = nullptr;
    codefw::MRES_Results without(plain);
    EXPECT_EQ(without.Detailed(), nullptr);
    without.SetDetailedMode(true);
    EXPECT_FALSE(without.DetailedMode());
}

}  // namespace
