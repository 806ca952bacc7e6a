// steelno's member definition object through the code service: its fixed answers, its four
// lengths, and which buckling types take the adjoining members.
#include "modules/steelno/tests/code_service_fixture.h"

namespace steelno_test {
namespace {

class SteelnoMembDef : public CodeServiceTest {};

TEST_F(SteelnoMembDef, FixedAnswers)
{
    platform::ComPtr<IQDsnMembDef> def = MakeDefinition();
    ASSERT_TRUE(def);
    LONG value = 9;
    EXPECT_EQ(def->GetNonDefaultLoad(&value), S_OK);
    EXPECT_EQ(value, 0);
    double first = 0.0, second = 0.0;
    EXPECT_EQ(def->GetDefaultPointPositions(&first, &second), S_OK);
    EXPECT_EQ(first, -1.0);
    EXPECT_EQ(second, -1.0);
    value = 9;
    EXPECT_EQ(def->GetOption2(&value), S_OK);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(def->GetMaterialKind(&value), S_OK);
    EXPECT_EQ(value, 1);
    IDispatch* params = nullptr;
    EXPECT_EQ(def->GetCodeParams(&params), E_FAIL);
    // Length 4 is 1.0 by default; there is no fifth.
    double length = 0.0;
    EXPECT_EQ(def->GetLengthFactor(4, &length), S_OK);
    EXPECT_EQ(length, 1.0);
    EXPECT_EQ(def->GetLengthFactor(5, &length), E_FAIL);
}

// Types 4..8 and 12 about y take the adjoining members (slot 56: 1, slot 54: 0); type 9 does
// not; the flanges never do; a fifth selector fails.
TEST_F(SteelnoMembDef, AdjoiningTypes)
{
    const struct {
        SHORT type;
        LONG uses;
    } cases[] = {{0, 0}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 0}, {12, 1}, {13, 0}};
    for (const auto& c : cases) {
        platform::ComPtr<IQDsnMembDef> def = MakeDefinition();
        ASSERT_TRUE(def);
        steelno::MembDefRecord r = SavedRecord(def.Get());
        r.params.SuppCondY = c.type;
        ASSERT_EQ(LoadRecord(def.Get(), r), S_OK);
        LONG uses = -1, applies = -1;
        EXPECT_EQ(def->GetUsesAdjoining(1, &uses), S_OK);
        EXPECT_EQ(uses, c.uses) << c.type;
        EXPECT_EQ(def->GetAxisApplies(1, &applies), S_OK);
        EXPECT_EQ(applies, 1 - c.uses) << c.type;
        EXPECT_EQ(def->GetUsesAdjoining(3, &uses), S_OK);
        EXPECT_EQ(uses, 0) << c.type;
        EXPECT_EQ(def->GetUsesAdjoining(5, &uses), E_FAIL) << c.type;
    }
}

}  // namespace
}  // namespace steelno_test
