// steelno's member definition object through the code service: its fixed answers, its four
// lengths, and which buckling types take the adjoining members.
#include <string>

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

namespace steelno_test {
namespace {

// Save after a put by name takes the type's factor: buckling host code 8 (type 3) gives CoefY
// 2.0, host code 10 (type 4, adjoining members) keeps the stored 0.65; flange host code 0 (type 0)
// gives 2.0, host code 1 (type 3, user value) keeps the stored 0.65.
TEST_F(SteelnoMembDef, SaveAfterAPutByNameTakesTheTypesFactor)
{
    const struct {
        const char* key;
        LONG code;
        double expected;
    } cases[] = {{"SuppCondY", 8, 2.0}, {"SuppCondY", 10, 0.65}, {"UppFlange", 0, 2.0}, {"UppFlange", 1, 0.65}};
    for (const auto& c : cases) {
        platform::ComPtr<IQDsnMembDef> def = MakeDefinition();
        ASSERT_TRUE(def);
        steelno::MembDefRecord r = SavedRecord(def.Get());
        r.params.CoefY = r.params.UppFlangeCoef = 0.65;
        ASSERT_EQ(LoadRecord(def.Get(), r), S_OK);
        ASSERT_EQ(PutLongKey(def.Get(), c.key, c.code), S_OK) << c.key << c.code;
        const steelno::MembDefRecord saved = SavedRecord(def.Get());
        const double taken = std::string(c.key) == "SuppCondY" ? saved.params.CoefY : saved.params.UppFlangeCoef;
        EXPECT_EQ(taken, c.expected) << c.key << " " << c.code;
    }
}

}  // namespace
}  // namespace steelno_test
