/*
 * Builds a MEMB_Definition for each member type and checks the fields BuildMemberDefinition leaves
 * in it, first over a host that gives nothing and then over a host that gives a known definition.
 * The fixture tests show the module's values alone. The last test runs the same table of types
 * over the known host and shows which host values survive and which the module writes over. A
 * changed default therefore has to be followed in both halves.
 */
#include "common/timberfw/member_defaults.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "common/timberfw/tests/host_default_sources.h"

namespace {

using timberfw::BuildMemberDefinition;
using timberfw::MemberServiceKind;

// The module's own defaults, over a host that gives no definition.
class MemberDefaults : public ::testing::Test {
    // A member of the fixture, so it is in force before the test body starts and ends with the
    // fixture, which gtest builds anew for each test.
    timberfw::ScopedHostDefaultSource noHost_{&timberfw_test::NoHostDefinition};
};

// The defaults that depend on the member type, from the type table of the default definition.
struct TypeCase {
    LONG type;
    SHORT serviceKind;
    SHORT suppCond;
    SHORT laterBuck;
    SHORT loadY;
};

// Types 0, 1 and 2 share the row 9, 6, 3, 1, and so do 5 and -3, which lie outside 0 to 4. Type 3
// differs in kind 11 and LaterBuck 0; type 4 differs in kind 10, support condition 0 and LoadY 0.
constexpr TypeCase kTypeCases[] = {
    {3, 11, 6, 0, 1}, {4, 10, 0, 3, 0}, {2, 9, 6, 3, 1}, {1, 9, 6, 3, 1}, {0, 9, 6, 3, 1}, {5, 9, 6, 3, 1},
    {-3, 9, 6, 3, 1},
};

TEST_F(MemberDefaults, TypeDependentValues)
{
    for (const TypeCase& c : kTypeCases) {
        SCOPED_TRACE(c.type);
        // A new record for each type, so that a value left by the type before cannot satisfy the
        // checks.
        MEMB_Definition record;
        BuildMemberDefinition(c.type, record);
        EXPECT_EQ(MemberServiceKind(c.type), c.serviceKind);
        for (SHORT supp : {record.SuppCondY, record.SuppCondZ, record.SuppCond3, record.SuppCond4})
            EXPECT_EQ(supp, c.suppCond);
        EXPECT_EQ(record.LaterBuck, c.laterBuck);
        EXPECT_EQ(record.LoadY, c.loadY);
        EXPECT_EQ(record.LoadYAux, c.loadY);
    }
}

TEST_F(MemberDefaults, ValuesOfEveryType)
{
    for (const TypeCase& c : kTypeCases) {
        SCOPED_TRACE(c.type);
        MEMB_Definition record;
        BuildMemberDefinition(c.type, record);
        EXPECT_EQ(record.CoefY, 1.0);
        EXPECT_EQ(record.CoefZ, 1.0);
        EXPECT_EQ(record.AuxDoublesA[0], 1.0);
        EXPECT_EQ(record.AuxDoublesA[1], 1.0);
        EXPECT_EQ(record.AuxShortB, 1);
        EXPECT_EQ(record.LowFlange, 1);
        EXPECT_EQ(record.UppFlange, 1);
        // A new record might hold this 0 by itself; ListsReplacedAndHostFieldsKept starts from 7
        // to show that it is written.
        EXPECT_EQ(record.HostShortB, 0);
        EXPECT_EQ(record.gammaM0, 1.3);
        EXPECT_EQ(record.DistXY, 0.0);
        EXPECT_EQ(record.InstLimitY, 300.0);
        EXPECT_EQ(record.InstLimitZ, 300.0);
        EXPECT_EQ(record.TimbClass, 1);
        EXPECT_EQ(record.AuxShortE, 0);
        EXPECT_EQ(record.CodeData.CurveInts, (std::vector<LONG>{0, 0}));
        EXPECT_EQ(record.CodeData.CurveValues, (std::vector<double>{0.0, 0.0, 0.0, 0.0, 0.0, 1.0}));
    }
}

// The curved-beam lists are replaced whole; the fields the host owns keep what they held.
TEST_F(MemberDefaults, ListsReplacedAndHostFieldsKept)
{
    MEMB_Definition record;
    // One list starts longer than its result and the other shorter, so both shrinking and growing
    // are covered. Appending instead of replacing would give 5 + 2 = 7 and 1 + 6 = 7 entries, not
    // 2 and 6.
    record.CodeData.CurveInts = {4, 5, 6, 7, 8};
    record.CodeData.CurveValues = {9.0};
    record.Name = "kept";
    record.DispLimitX = 200.0;
    record.Fire_resist = 0.5;
    record.CodeData.PointFlags = 0x13;
    // Unlike the fields above, this one and DistXY belong to the module: they start away from 0
    // and must come back as 0.
    record.HostShortB = 7;
    record.DistXY = 0.25;
    BuildMemberDefinition(2, record);
    EXPECT_EQ(record.CodeData.CurveInts.size(), 2u);
    EXPECT_EQ(record.CodeData.CurveValues.size(), 6u);
    EXPECT_EQ(record.Name, "kept");
    EXPECT_EQ(record.DispLimitX, 200.0);
    EXPECT_EQ(record.Fire_resist, 0.5);
    EXPECT_EQ(record.CodeData.PointFlags, 0x13);
    EXPECT_EQ(record.HostShortB, 0);
    EXPECT_EQ(record.DistXY, 0.0);
}

// The host's definition of the type's service kind first, then the module's values over it;
// the host's own fields keep the host's values.
TEST(MemberDefaultsOverTheHost, HostDefinitionThenModuleValues)
{
    const timberfw::ScopedHostDefaultSource source(&timberfw_test::KnownHostDefinition);
    for (const TypeCase& c : kTypeCases) {
        SCOPED_TRACE(c.type);
        MEMB_Definition record;
        // With a host definition the name already in the record must give way, whereas without one
        // it is kept.
        record.Name = "replaced";
        BuildMemberDefinition(c.type, record);
        // The host is asked by service kind, not by member type: type 3 asks for kind 11 and type
        // 4 for kind 10.
        EXPECT_EQ(timberfw_test::lastHostKind, c.serviceKind);
        EXPECT_EQ(record.Name, "host default");
        EXPECT_EQ(record.DispLimitX, 200.0);
        EXPECT_EQ(record.FinLimitZ, 250.0);
        EXPECT_EQ(record.LengthFactor[2], -1.0);
        EXPECT_EQ(record.HostText, "host text");
        EXPECT_EQ(record.CodeId, 433);
        EXPECT_EQ(record.CodeData.HostTextList, (std::list<std::string>{"a", "b"}));
        // From here on the values must be the module's, the same as those found without a host.
        EXPECT_EQ(record.SuppCondY, c.suppCond);
        EXPECT_EQ(record.LaterBuck, c.laterBuck);
        EXPECT_EQ(record.LoadYAux, c.loadY);
        EXPECT_EQ(record.CoefY, 1.0);
        EXPECT_EQ(record.gammaM0, 1.3);
        EXPECT_EQ(record.TimbClass, 1);
        EXPECT_EQ(record.HostShortB, 0);
        EXPECT_EQ(record.CodeData.CurveInts, (std::vector<LONG>{0, 0}));
        EXPECT_EQ(record.CodeData.CurveValues.size(), 6u);
    }
}

}  // namespace
