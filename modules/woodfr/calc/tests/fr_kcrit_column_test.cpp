// Bending with kcrit under compression, and the column interaction beside it on the 0.3
// threshold, over a GL24h column (fc,0,d 16 MPa, fm,y,d 16 MPa set by hand).
#include "modules/woodfr/calc/fr_kcrit_column.h"

#include <gtest/gtest.h>

#include "modules/woodfr/calc/tests/fr_engine_fixture.h"

namespace {

class FrKcritColumnTest : public woodfrtest::FrEngineFixture {
protected:
    void SetUp() override
    {
        FrEngineFixture::SetUp();
        engine_.SetPointForces({.N = 160e3, .My = 10e3, .Mz = 0.0});
        timberfw::EC5_CalcRecord& r = Record();
        r.SigMyd1 = 6e6;
        r.SigMyd2 = -6e6;
        r.SigN0d = 4e6;
        r.KCrit = 0.8;
        r.FmYd = 16e6;
        r.FmZd = 16e6;
        r.Fc0d = 16e6;
        r.Kcy = 1.0;
        r.Kcz = 1.0;
        r.BuckYActive = 1;
        r.BuckZActive = 1;
        engine_.FillCombinationStresses();
    }
};

// (6 / (0.8 * 16))^2 + 4 / (1.0 * 16) = 0.46875^2 + 0.25 = 0.2197266 + 0.25 = 0.4697266; both
// fibres alike.
TEST_F(FrKcritColumnTest, SquaredKcritBendingPlusColumnTerm)
{
    woodfr::FrCheckKcritColumn(engine_);
    EXPECT_NEAR(Record().RatioLatBuckComp, 0.4697265625, 1e-12);
    // kc,z 0.8: 0.2197266 + 4 / 12.8 = 0.2197266 + 0.3125 = 0.5322266.
    Record().Kcz = 0.8;
    woodfr::FrCheckKcritColumn(engine_);
    EXPECT_NEAR(Record().RatioLatBuckComp, 0.5322265625, 1e-12);
}

TEST_F(FrKcritColumnTest, OnlyUnderCompressionWithBucklingAboutZ)
{
    engine_.SetPointForces({.N = -160e3, .My = 10e3, .Mz = 0.0});
    woodfr::FrCheckKcritColumn(engine_);
    EXPECT_EQ(Record().RatioLatBuckComp, 0.0);
    engine_.SetPointForces({.N = 160e3, .My = 10e3, .Mz = 0.0});
    Record().BuckZActive = 0;
    woodfr::FrCheckKcritColumn(engine_);
    EXPECT_EQ(Record().RatioLatBuckComp, 0.0);
}

// lambda_rel 0.3 about both axes: kc 1.0 (k = 0.5 (1 + 0.09) = 0.545, 1 / (0.545 + 0.455)), no
// column interaction, while the kcrit check under compression is made. 0.31 about z:
// k = 0.5 (1 + 0.1 * 0.01 + 0.0961) = 0.54855, kc,z = 1 / (0.54855 + sqrt(0.300907 - 0.0961))
// = 1 / 1.001106 = 0.998895; the interaction of row 5 is then made.
TEST_F(FrKcritColumnTest, ColumnInteractionAboveThreeTenthsOnly)
{
    timberfw::EC5_CalcRecord& r = Record();
    r.LamRelY = r.LamRelZ = 0.3;
    for (timberfw::EngineCheck check : woodfr::FrCaseChecks()[timberfw::kCaseAxialBendingY])
        if (check != nullptr) check(engine_);
    EXPECT_EQ(r.RatioCombinedBuck, 0.0);
    EXPECT_NEAR(r.RatioLatBuckComp, 0.4697265625, 1e-12);

    r.LamRelZ = 0.31;
    r.Kcz = 0.998895;
    for (timberfw::EngineCheck check : woodfr::FrCaseChecks()[timberfw::kCaseAxialBendingY])
        if (check != nullptr) check(engine_);
    EXPECT_GT(r.RatioCombinedBuck, 0.0);
    // 0.2197266 + 4 / (0.998895 * 16) = 0.2197266 + 0.2502766 = 0.4700032.
    EXPECT_NEAR(r.RatioLatBuckComp, 0.4700032, 1e-6);
}

// Rows 5 and 7 hold the kcrit check under compression; rows 1, 3, 5 and 7 bend about y with kcrit
// (CheckBendingY); row 6 never uses kcrit.
TEST(FrCaseChecks, KcritRowsOfTheForceCases)
{
    const auto& rows = woodfr::FrCaseChecks();
    const auto holds = [&](int row, timberfw::EngineCheck check) {
        for (timberfw::EngineCheck c : rows[static_cast<std::size_t>(row)])
            if (c == check) return true;
        return false;
    };
    const timberfw::EngineCheck bendingY = timberfw::OwnCheck<&timberfw::EC5_CalcEngine::CheckBendingY>;
    for (int row : {1, 3, 5, 7}) EXPECT_TRUE(holds(row, bendingY)) << row;
    for (int row : {0, 2, 4, 6, 8}) EXPECT_FALSE(holds(row, bendingY)) << row;
    for (int row = 0; row < timberfw::kForceCaseRows; ++row)
        EXPECT_EQ(holds(row, woodfr::FrCheckKcritColumn), row == 5 || row == 7) << row;
}

}  // namespace
