// woodfr's member definition: the default stream of each member type, item by item in the order
// of woodfr's member-data stream, and its code id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/modulecore/tests/stream_channels.h"
#include "common/timberfw/member_data_stream.h"
#include "common/timberfw/member_defaults.h"
#include "common/timberfw/tests/host_default_sources.h"
#include "modules/woodfr/fr_member_definition.h"

namespace {

using hostexchange::Channels;

// Over a host library that gives no definition: the fields it would give are 0.
class FrMemberDataStream : public ::testing::Test {
    timberfw::ScopedHostDefaultSource noHost_{&timberfw_test::NoHostDefinition};
};

// The defaults that differ by member type.
struct FrTypeDefaults {
    LONG memberType;
    LONG suppCond;   // SuppCondY, SuppCondZ, SuppCond3, SuppCond4
    LONG laterBuck;
    LONG loadY;      // LoadY, ExtraShort6
};

constexpr FrTypeDefaults kFrTypes[] = {{1, 6, 3, 1}, {2, 6, 3, 1}, {3, 6, 0, 1}, {4, 0, 3, 0}};

// The stream of a default definition, channel by channel in woodfr's order of the items.
Channels FrDefaultStream(const FrTypeDefaults& t)
{
    Channels c;
    c.strings = {""};  // Name
    c.doubles = {
        0.0, 0.0, 0.0, 0.0,  // LengthFactor1 .. LengthFactor4
        0.0, 0.0, 0.0, 0.0,  // DeflLimit2Y, DeflLimit2Z, DeflLimitY, DeflLimitZ
        1.0, 1.0, 1.0, 1.0,  // CoefY, CoefZ, ExtraDouble1, ExtraDouble2
        0.0, 0.0, 0.0, 0.0,  // ExtraDouble3, LowFlangeCoef, UppFlangeCoef, ExtraDouble4
        1.3, 0.0,            // gammaM0, ExtraDouble5
        300.0, 300.0,        // DeflInstY, DeflInstZ
        0.0, 0.0, 0.0, 0.0,  // Fire_speedval, Fire_resist, ModeValue1, ModeValue2
        // no points, no braces; DoubleList: CurveAngle .. CurveKvol, SystemCoeff
        0.0, 0.0, 0.0, 0.0, 0.0, 1.0,
        0.0,  // Fire_surfprot
    };
    c.longs = {
        t.suppCond, t.suppCond, t.suppCond, t.suppCond,  // SuppCondY, SuppCondZ, SuppCond3, SuppCond4
        0, 0,                                            // FlagsY, FlagsZ
        0, 0, 0, 0,                                      // ExtraShort1 .. ExtraShort4
        t.laterBuck, 1, 1, 1,                            // LaterBuck, LoadLevel, LowFlange, UppFlange
        0, t.loadY,                                      // ExtraShort5, LoadY
        t.loadY, 0, 0, 0,                                // ExtraShort6 .. ExtraShort9
        1, 0,                                            // TimbClass, ExtraShort10
        0, 0, 0, 0, 0,             // FourrBits, LEffectBits, FireBits, FireSideBits, MoisFull
        0, 0, 0, 0, 0,             // CheckModeOn, Option1, CheckModeOption, IsPipe, PointFlags
        0, 0, 0, 0,                // ExtraShort11 .. ExtraShort14
        1919191,                   // the list marker
        0, 0, 0, 0,                // counts of Points1 .. Points4
        0, 0, 0,                   // IntBracesFlags, counts of IntBracesY and IntBracesZ
        2, 0, 0,                   // IntList: DoVerify, CurveType
        6,                         // count of DoubleList
        0,                         // IsDrectSolid
    };
    return c;
}

TEST_F(FrMemberDataStream, TheDefaultStreamOfEachMemberType)
{
    for (const FrTypeDefaults& t : kFrTypes) {
        SCOPED_TRACE(t.memberType);
        MEMB_Definition record;
        timberfw::BuildMemberDefinition(t.memberType, record);
        auto stream = host::CreateHostObject<host::DataStream>();
        ASSERT_EQ(timberfw::MemberDataToHost(record, stream.Get()), 1);
        const Channels written = hostexchange::ContentsOf(stream.Get());
        const Channels expected = FrDefaultStream(t);
        EXPECT_EQ(written.longs, expected.longs);
        EXPECT_EQ(written.doubles, expected.doubles);
        EXPECT_EQ(written.strings, expected.strings);

        MEMB_Definition read;
        ASSERT_EQ(timberfw::MemberDataFromHost(stream.Get(), read), 1);
        EXPECT_EQ(read, record) << "the stream reads back into the record it came from";
    }
}

// The code id, which the record does not stream, written before the host receives a record.
TEST(FrMemberDefinition, CodeId468)
{
    EXPECT_EQ(woodfr::kFrCodeId, 468);
}

}  // namespace
