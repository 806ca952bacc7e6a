// The check reads the section values once per bound section: again whenever the accessors give
// a new section version, at every point when they give none.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/expect_near.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"

namespace {

using steeljp::CODE_Calc;
using steeljp::testing::FakeCheckAccessors;
using steeljp::testing::Near;

// Counts the section values asked for, under a version the test sets.
class CountingAccessors : public FakeCheckAccessors {
public:
    int sectionReads = 0;
    std::uint64_t version = 5;

    double GetSectionValue(int id, int flag) override
    {
        ++sectionReads;
        return FakeCheckAccessors::GetSectionValue(id, flag);
    }
    std::uint64_t SectionVersion() override { return version; }
};

TEST(SectionReading, TheSameVersionIsReadOnceAndNoVersionAtEveryPoint)
{
    for (std::uint64_t version : {std::uint64_t{5}, std::uint64_t{0}}) {
        CountingAccessors a;
        steeljp::testing::SetH400(a);
        a.Value(0, 200e3);
        a.version = version;
        CODE_Calc calc(a);
        ASSERT_EQ(calc.CheckMember(), 1) << version;
        const int once = a.sectionReads;
        EXPECT_GT(once, 0) << version;
        EXPECT_EQ(calc.CheckMember(), 1) << version;
        EXPECT_EQ(calc.CheckMember(), 1) << version;
        EXPECT_EQ(a.sectionReads, version == 0 ? 3 * once : once) << version;
    }
}

// H-400 under N = 200 kN: sigN = 200e3 / 8.337e-3 = 23.9894 N/mm²; with A = 1e-2 m² bound
// instead, sigN = 20.0 N/mm².
TEST(SectionReading, ANewSectionIsReadAtTheNextPoint)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Value(0, 200e3);
    CODE_Calc calc(a);
    ASSERT_EQ(calc.CheckMember(), 1);
    EXPECT_TRUE(Near(calc.Result().sigN, 23.9894e6));
    a.Section(23, 1e-2);
    ASSERT_EQ(calc.CheckMember(), 1);
    EXPECT_TRUE(Near(calc.Result().sigN, 20.0e6));
}

// A section value that is not finite makes every point not checkable, not only the first.
TEST(SectionReading, ASectionJudgedNotFiniteStaysNotCheckable)
{
    CountingAccessors a;
    steeljp::testing::SetH400(a);
    a.Value(0, 200e3);
    a.Section(21, std::numeric_limits<double>::quiet_NaN());
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), -2);
    EXPECT_EQ(calc.CheckMember(), -2);
    EXPECT_EQ(calc.NotCheckableReason(), steeljp::NotCheckable::NonFinite);
}

}  // namespace
