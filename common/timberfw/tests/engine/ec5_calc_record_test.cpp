// The results record and its deflection part: initial values, Reset and Clear.
#include "common/timberfw/ec5_calc_record.h"

#include <gtest/gtest.h>

namespace {

using timberfw::EC5_CalcRecord;
using timberfw::EC5_Messages;

TEST(CalcRecord, StartsWithFactorsAndLimitsAt1AndEverythingElseAt0)
{
    const EC5_CalcRecord r;
    EXPECT_EQ(r.FinalResults, 0);
    EXPECT_EQ(r.BuckYActive, 1);
    EXPECT_EQ(r.BuckZActive, 1);
    EXPECT_EQ(r.CheckFlags, 0);
    EXPECT_EQ(r.BetaC, 1.0);
    EXPECT_EQ(r.BuckLy, 1.0);
    EXPECT_EQ(r.BuckLefy, 0.0);
    EXPECT_EQ(r.KhT, 1.0);
    EXPECT_EQ(r.Km, 0.0);
    EXPECT_EQ(r.Fvd, 1.0);
    EXPECT_EQ(r.MaxRatio, 0.0);
    EXPECT_EQ(r.RatioLimit, 1.0);
    EXPECT_EQ(r.Kls, 1.0);
    EXPECT_EQ(r.Kvol, 0.0);
    EXPECT_EQ(r.Kdis, 1.0);
    EXPECT_EQ(r.Kfi, 1.0);
    EXPECT_EQ(r.Itor, 0.0);
    EXPECT_EQ(r.Messages.DispY, 0.0);
    EXPECT_TRUE(r.Messages.CaseTextDispY.empty());
}

TEST(CalcRecord, ResetRestoresEveryFieldItsDeflectionPartIncluded)
{
    EC5_CalcRecord r;
    r.FinalResults = 1;
    r.BuckZActive = 0;
    r.CheckFlags = 0x40;
    r.Kc = 0.62;
    r.RatioLimit = 0.95;
    r.MaxRatio = 1.3;
    r.FireIy2 = 2.5e-4;
    r.Messages.DeflFinZ = 0.012;
    r.Messages.CaseTextFinZ = "LC 3";
    r.Reset();
    EXPECT_EQ(r.FinalResults, 0);
    EXPECT_EQ(r.BuckZActive, 1);
    EXPECT_EQ(r.CheckFlags, 0);
    EXPECT_EQ(r.Kc, 1.0);
    EXPECT_EQ(r.RatioLimit, 1.0);
    EXPECT_EQ(r.MaxRatio, 0.0);
    EXPECT_EQ(r.FireIy2, 0.0);
    EXPECT_EQ(r.Messages.DeflFinZ, 0.0);
    EXPECT_TRUE(r.Messages.CaseTextFinZ.empty());
}

TEST(CalcMessages, ClearSetsTenValuesTo0AndSixTextsEmpty)
{
    EC5_Messages m;
    m.DeflFinY = 1, m.DeflFinYLoad = 2, m.DeflInstY = 3, m.DeflInstYLoad = 4, m.DispX = 5;
    m.DeflFinZ = 6, m.DeflFinZLoad = 7, m.DeflInstZ = 8, m.DeflInstZLoad = 9, m.DispY = 10;
    m.CaseTextFinY = "a", m.CaseTextInstY = "b", m.CaseTextDispX = "c";
    m.CaseTextFinZ = "d", m.CaseTextInstZ = "e", m.CaseTextDispY = "f";
    const EC5_Messages copy = m;
    m.Clear();
    for (double value : {m.DeflFinY, m.DeflFinYLoad, m.DeflInstY, m.DeflInstYLoad, m.DispX, m.DeflFinZ,
                         m.DeflFinZLoad, m.DeflInstZ, m.DeflInstZLoad, m.DispY})
        EXPECT_EQ(value, 0.0);
    for (const std::string* text : {&m.CaseTextFinY, &m.CaseTextInstY, &m.CaseTextDispX, &m.CaseTextFinZ,
                                    &m.CaseTextInstZ, &m.CaseTextDispY})
        EXPECT_TRUE(text->empty());
    // A copy keeps its own values and texts.
    EXPECT_EQ(copy.DeflInstZLoad, 9.0);
    EXPECT_EQ(copy.DispY, 10.0);
    EXPECT_EQ(copy.CaseTextDispX, "c");
    EXPECT_EQ(copy.CaseTextDispY, "f");
}

}  // namespace
