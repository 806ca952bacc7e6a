// steeljp's section property ids and material items as the framework's host data access asks
// the host for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/codefw/tests/int_data_section_fixture.h"
#include "modules/steeljp/tables/steeljp_tables.h"

namespace {

using host::Call;

// Asks the data access for a section property or material item by steeljp's own number and checks
// both the value and the exact host calls behind it. The fixture is built over steeljp's value
// table, which supplies the numbering under test. The host objects keep a call log shared by the
// checks, so each case clears it before asking.
class SteeljpHostCodes : public codefwtest::IntDataSectionTest {
protected:
    SteeljpHostCodes() : IntDataSectionTest(steeljp::kHostValues) {}
};

TEST_F(SteeljpHostCodes, PropertyIdsMapToHostCodes)
{
    Bind(10, 0);
    const struct {
        int id;
        LONG code;
    } cases[] = {{2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 8},   {7, 5},   {8, 6},   {9, 7},   {10, 9},
                 {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 18}, {17, 19}, {18, 16}, {19, 17},
                 {20, 20}, {21, 21}, {22, 22}, {23, 23}, {24, 24}, {25, 25}, {26, 26}, {27, 27}, {28, 36},
                 {29, 37}, {30, 38}, {31, 39}, {32, 32}, {33, 33}, {34, 34}, {35, 35}};
    for (const auto& c : cases) {
        Section().Log().Clear();
        // The expected value is 1000 plus the host's code, so a wrong mapping shows in the result:
        // id 6 asks code 8 and must give 1008.
        EXPECT_EQ(data_.GetSectionValue(c.id, 0, 0), 1000.0 + c.code) << c.id;
        EXPECT_EQ(Section().Log().Calls(), (std::vector<Call>{{11, ""}, {14, "1, " + std::to_string(c.code)}})) << c.id;
    }
    Section().Log().Clear();
    // These ids lie just outside 2 to 35 or below zero; they give 0 without reaching the host and
    // leave the error flag unset.
    for (int id : {1, 36, 0, -1}) EXPECT_EQ(data_.GetSectionValue(id, 0, 0), 0.0) << id;
    EXPECT_TRUE(Section().Log().Calls().empty());
    EXPECT_EQ(data_.GetError(), 0);
}

TEST_F(SteeljpHostCodes, MaterialItemsMapToHostCodes)
{
    Bind(10, 0);
    const struct {
        int item;
        int slot;
        const char* code;
        double value;
    } cases[] = {{1, 13, "2", 1002},   {2, 13, "11", 1011}, {3, 13, "4", 1004},   {4, 13, "7", 1007},
                 {5, 13, "3", 1003},   {6, 13, "9", 1009},  {7, 15, "1", 7},      {8, 15, "3", 9},
                 {9, 13, "15", 1015},  {10, 13, "16", 1016}, {11, 13, "5", 1005}, {12, 13, "19", 1019},
                 {13, 13, "17", 1017}, {14, 13, "18", 1018}};
    for (const auto& c : cases) {
        Member().Log().Clear();
        EXPECT_EQ(data_.GetMaterialValue(c.item), c.value) << c.item;
        // Items 7 and 8 go through slot 15, the others through slot 13, so the slot is checked
        // with the code.
        EXPECT_EQ(Member().Log().Calls(), (std::vector<Call>{{c.slot, c.code}})) << c.item;
    }
    Member().Log().Clear();
    EXPECT_EQ(data_.GetMaterialValue(0), 0.0);
    EXPECT_EQ(data_.GetMaterialValue(15), 0.0);
    EXPECT_TRUE(Member().Log().Calls().empty());
    EXPECT_EQ(data_.GetMaterialName(), "SN400B");
    EXPECT_EQ(data_.GetError(), 0);
}

}  // namespace
