// Condition keys: "Key=Expected" gives 1 when the answer for Key is Expected; a known key empties
// the text. Records filled by hand.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/steeljp/results/report_keys.h"
#include "modules/steeljp/tests/results_lines_fixture.h"

namespace {

using steeljp::CODE_Result;
using steeljp_test::Forces;
using steeljp_test::ResultsLinesTest;

struct ConditionCase {
    const char* text;
    int result;
    const char* textAfter;
};

class ConditionKeyTest : public ResultsLinesTest {
protected:
    void Check(const std::vector<ConditionCase>& cases)
    {
        for (const ConditionCase& c : cases) {
            std::string text = c.text;
            EXPECT_EQ(results.GetConditionKey(text), c.result) << c.text;
            EXPECT_EQ(text, c.textAfter) << c.text;
        }
    }

    // A compressed beam-column: buckling about both axes with types 3 and 5, load types 2 and
    // 4, lateral buckling checked, web and flange ratios checked, lines of every kind shown.
    void FillBeamColumn()
    {
        SetForces(Forces{200e3, 40e3});
        CODE_Result& r = Rec();
        Def().buckTypeY = 3;
        Def().buckTypeZ = 5;
        Def().lbmType1 = 2;
        Def().lbmType2 = 4;
        Def().latBuckType = 1;
        Def().loadType = 0;
        r.sigN = r.sigC = 24e6;
        r.stressState = 5;
        r.cSigBy = 34e6;
        r.tSigBy = 10e6;
        r.sigMax = 58e6;
        r.webRatioMax = 70.5;
        r.webCheck = 0.6;
        r.flangeRatioMax = 15.5;
        r.flangeCheck = 0.5;
        r.sectionCase = 6;
        r.ufsNMy = 0.375;
        r.shearCase = 1;
        r.ufsQy = 0.25;
        r.slenderLimitChecked = 1;
        r.lamY = 36.0;
        r.lamYMax = 200.0;
        r.memberCase = 4;
        r.ufbNcMy1 = 0.845;
        r.memberCase2 = 1;
        r.ufbNcMy2 = 0.0625;
    }
};

const std::vector<ConditionCase> kBeamColumnAnswers = {
        {"IsWebCtrl=ON", 1, ""},
        {"IsFlangeCtrl=ON", 1, ""},
        {"IsOmegaCalc=OFF", 1, ""},
        {"Buckling=ON", 1, ""},
        {"BuckY=BuckTypeY3", 1, ""},
        {"BuckZ=BuckTypeZ5", 1, ""},
        {"LoadCaseY=ON", 1, ""},
        {"LoadY=LoadTypeY3", 1, ""},
        {"LoadCaseZ=ON", 1, ""},
        {"LoadZ=LoadTypeZ5", 1, ""},
        {"LaterBuck=ON", 1, ""},
        {"LatBT=LatBuckType1", 1, ""},
        {"LoadType=LType1", 1, ""},
        {"StrIsLine1=ON", 1, ""},
        {"StrIsLine2=ON", 1, ""},
        {"StrIsLine3=ON", 1, ""},
        {"IsFc=OFF", 1, ""},
        {"IsVerifLine1=ON", 1, ""},
        {"IsVerifLine2=ON", 1, ""},
        {"IsVerifLine3=ON", 1, ""},
        {"IsVerifLine4=ON", 1, ""},
        {"IsVerifLine5=ON", 1, ""},
        {"IsVerifLine6=ON", 1, ""},
        // A known key with another expectation: 0, and the text is still emptied.
        {"IsWebCtrl=OFF", 0, ""},
        {"BuckY=BuckTypeY12", 0, ""},
};

TEST_F(ConditionKeyTest, BeamColumnAnswers)
{
    FillBeamColumn();
    Check(kBeamColumnAnswers);
}

// Every key of the table is asked above, in the table's order.
TEST(ConditionKeyTable, BeamColumnCaseCoversEveryKeyInOrder)
{
    const auto keys = steeljp::ConditionKeys();
    ASSERT_LE(keys.size(), kBeamColumnAnswers.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string text = kBeamColumnAnswers[i].text;
        EXPECT_EQ(keys[i].name, text.substr(0, text.find('=')));
    }
}

// A reset record with no forces, no lateral buckling and load type 1 in the definition.
TEST_F(ConditionKeyTest, EmptyResultsAnswers)
{
    Def().latBuckType = 0;
    Def().loadType = 1;
    Check({
        {"IsWebCtrl=OFF", 1, ""},
        {"IsFlangeCtrl=OFF", 1, ""},
        {"Buckling=ON", 1, ""},  // no flag 0x1, and the types are 12, not 11
        {"BuckY=BuckTypeY12", 1, ""},
        {"BuckZ=BuckTypeZ12", 1, ""},
        {"LoadCaseY=ON", 1, ""},
        {"LoadY=LoadTypeY0", 1, ""},
        {"LoadZ=LoadTypeZ0", 1, ""},
        {"LaterBuck=OFF", 1, ""},
        {"LatBT=LatBuckType0", 1, ""},
        {"LoadType=LType2", 1, ""},
        {"StrIsLine1=OFF", 1, ""},
        {"StrIsLine2=OFF", 1, ""},
        {"StrIsLine3=OFF", 1, ""},
        {"IsFc=OFF", 1, ""},
        {"IsVerifLine1=OFF", 1, ""},
        {"IsVerifLine2=ON", 1, ""},  // the fallback text
        {"IsVerifLine3=OFF", 1, ""},
        {"IsVerifLine4=OFF", 1, ""},
        {"IsVerifLine5=ON", 1, ""},  // the fallback text
        {"IsVerifLine6=OFF", 1, ""},
    });
}

TEST_F(ConditionKeyTest, TensionMemberHasNoBuckling)
{
    SetForces(Forces{-100e3});
    Rec().sigT = 12e6;
    Rec().flags = steeljp::kFlagNoFlexuralBuckling | steeljp::kFlagNoLateralBuckling;
    Check({
        {"Buckling=ON", 0, ""},
        {"Buckling=OFF", 1, ""},
        {"LoadCaseY=OFF", 1, ""},
        {"LoadCaseZ=OFF", 1, ""},
        {"BuckY=BuckTypeY12", 1, ""},
        {"LaterBuck=OFF", 1, ""},
        {"LatBT=LatBuckType0", 1, ""},
        {"StrIsLine1=ON", 1, ""},  // Sig,t stands in for Sig,c
    });
}

TEST_F(ConditionKeyTest, BucklingTypesElevenAndThirteen)
{
    Rec().sigN = 24e6;
    Def().buckTypeY = 11;
    Def().buckTypeZ = 11;
    Check({{"Buckling=OFF", 1, ""}});
    Def().buckTypeZ = 13;
    Check({{"Buckling=ON", 1, ""}, {"LoadCaseY=ON", 1, ""}, {"LoadCaseZ=OFF", 1, ""}});
}

TEST_F(ConditionKeyTest, SingleLinesSwitchTheirBlocks)
{
    Check({{"StrIsLine2=OFF", 1, ""}});
    Rec().tSigBz = 10e6;
    Check({{"StrIsLine2=ON", 1, ""}, {"StrIsLine1=OFF", 1, ""}});
    Rec().sigFl = 40e6;
    Check({{"StrIsLine3=ON", 1, ""}});
    Rec().sigN = 24e6;
    Rec().buckY = Rec().buckZ = 0;
    Check({{"IsFc=ON", 1, ""}});
}

TEST_F(ConditionKeyTest, UnknownAndMalformedTexts)
{
    Check({
        {"buckling=OFF", 0, "buckling=OFF"},  // keys compare case-sensitively
        {"NoSuchKey=ON", 0, "NoSuchKey=ON"},
        {"NoSuchKey=", 1, "NoSuchKey="},
        {"Buckling", 0, "Buckling"},
        {"", 0, ""},
        {"=", 1, "="},
        {"LoadY=LoadTypeY0=more", 0, ""},  // everything after the first '=' is expected
        {"IsOmegaCalc=", 0, ""},
    });
}

}  // namespace
