// Section values per axis, section codes the host has not, ids kept as their own codes, and
// material items a module does not ask: over a made-up module table of the tests.
#include <gtest/gtest.h>

#include "common/codefw/tests/int_data_section_fixture.h"
#include "host/objects/member_data.h"
#include "host/objects/section_data.h"

namespace {

using host::SectionData;

// Ids 21 to 24 with codes 21, "not available", 23 and none; any other id its own code. Material
// items 1 (code 2), 2 (not asked) and 3 (code 4).
constexpr LONG kAxisPropertyCodes[] = {21, codefw::kSectionCodeNotAvailable, 23, 0};
constexpr codefw::MaterialQuery kAxisMaterial[] = {{false, 2}, {false, 0}, {false, 4}};
constexpr codefw::HostValueTables kAxisTables{
    .values = {},
    .sectionProperties = {.firstId = 21, .codes = kAxisPropertyCodes, .othersUnchanged = true},
    .materialItems = {.firstItem = 1, .queries = kAxisMaterial},
};

class IntDataAxisTest : public codefwtest::IntDataSectionTest {
protected:
    IntDataAxisTest() : IntDataSectionTest(kAxisTables) {}
};

// Each value is 1000 times the view plus the code: view 6 about y, 7 about z.
TEST_F(IntDataAxisTest, AxisValuesAreViewsSixAndSeven)
{
    Bind(1, 0);
    EXPECT_EQ(data_.GetSectionAxisValue(21, 0), 6021.0);
    EXPECT_EQ(data_.GetSectionAxisValue(21, 1), 7021.0);
    EXPECT_EQ(data_.GetSectionAxisValue(5, 1), 7005.0);  // outside the codes: its own
    EXPECT_EQ(Section().Log().ArgsOf(SectionData::SlotGetProperty), (std::vector<std::string>{"6, 21", "7, 21", "7, 5"}));
    EXPECT_EQ(data_.GetError(), 0);
}

TEST_F(IntDataAxisTest, NotAvailableAndNoCodeAreZeroWithoutACall)
{
    Bind(1, 0);
    for (int id : {22, 24}) {
        EXPECT_EQ(data_.GetSectionAxisValue(id, 0), 0.0) << id;
        EXPECT_EQ(data_.GetSectionValue(id, 0, 0), 0.0) << id;
        EXPECT_EQ(data_.GetSectionValueCached(id, 0, 0), 0.0) << id;
    }
    EXPECT_EQ(Section().Log().CountOf(SectionData::SlotGetProperty), 0);
    EXPECT_EQ(Section().Log().CountOf(SectionData::SlotGetSectionKind), 0);
    EXPECT_EQ(data_.GetError(), 0);
}

TEST_F(IntDataAxisTest, IdsOutsideTheCodesAreTheirOwnCodesOfEveryView)
{
    Bind(1, 0);
    EXPECT_EQ(data_.GetSectionValue(10, 0, 0), 1010.0);
    EXPECT_EQ(data_.GetSectionValueCached(23, 0, 0), 1023.0);
}

TEST_F(IntDataAxisTest, AnotherAxisOrAFailedCallIsAnError)
{
    Bind(1, 0);
    EXPECT_EQ(data_.GetSectionAxisValue(21, 2), 0.0);
    EXPECT_EQ(data_.GetError(), 1);
    EXPECT_EQ(Section().Log().CountOf(SectionData::SlotGetProperty), 0);
    data_.Clear();
    Section().Log().FailCall(SectionData::SlotGetProperty, 0, E_FAIL);
    EXPECT_EQ(data_.GetSectionAxisValue(21, 1), 0.0);
    EXPECT_EQ(data_.GetError(), 1);
}

TEST_F(IntDataAxisTest, NoSectionBoundIsZeroWithoutError)
{
    EXPECT_EQ(data_.GetSectionAxisValue(21, 0), 0.0);
    EXPECT_EQ(data_.GetError(), 0);
}

TEST_F(IntDataAxisTest, AMaterialItemNotAskedIsZeroWithoutACall)
{
    Bind(1, 0);
    EXPECT_EQ(data_.GetMaterialValue(2), 0.0);
    EXPECT_EQ(Member().Log().CountOf(host::MemberData::SlotGetMaterialReal), 0);
    EXPECT_EQ(data_.GetMaterialValue(3), 1004.0);
    EXPECT_EQ(data_.GetError(), 0);
}

}  // namespace
