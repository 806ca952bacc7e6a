// The member-definition object's parameters by name (slots 60 and 61).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/modulecore/tests/stream_channels.h"
#include "common/timberfw/co_eu5_memb_def.h"
#include "common/timberfw/member_defaults.h"
#include "common/timberfw/tests/memb_def_object_fixture.h"
#include "host/objects/call_log.h"
#include "platform/com/bstr.h"

namespace {

using hostexchange::Channels;
using hostexchange::ContentsOf;
using hostexchange::StreamWith;
using timberfw::CoEu5MembDef;

// A definition of member type 2 in the object.
class MembDefParams : public timberfw_test::MembDefObjectTest {
protected:
    // The base set-up runs first, so the type 2 record built afterwards is what a test starts
    // from, whatever the fixture left in Definition().
    void SetUp() override
    {
        MembDefObjectTest::SetUp();
        timberfw::BuildMemberDefinition(2, Definition());
    }

    // Puts one key through a stream made for this call. The 1 selects the write direction, the
    // lists fill the long and double channels, and the string channel stays empty. The HRESULT
    // goes back unchecked, so tests can expect a refusal as well as S_OK.
    HRESULT Put(const char* name, const std::vector<LONG>& longs, const std::vector<double>& doubles = {})
    {
        auto stream = StreamWith({longs, doubles, {}});
        return def_->ParamByName(platform::BStr(name).Get(), 1, stream.Get());
    }

    // The value written for the key; the channels stay empty when the get fails.
    Channels Get(const char* name, HRESULT expected = S_OK)
    {
        // The get writes into a new stream, so what ContentsOf returns comes from this call and
        // not from an earlier put. EXPECT is used because a gtest ASSERT cannot be placed in a
        // function that returns a value.
        auto stream = host::CreateHostObject<host::DataStream>();
        EXPECT_EQ(def_->ParamByName(platform::BStr(name).Get(), 0, stream.Get()), expected) << name;
        return ContentsOf(stream.Get());
    }
};

// The supported keys in the key table's order; "LEffectZ" has two rows.
const std::vector<std::string> kNames = {
    "IsPipe",        "CoefY",         "CoefZ",        "SuppCondY",   "SuppCondZ",    "LaterBuck",
    "LoadY",         "DistXY",        "LowFlange",    "LowFlangeCoef", "UppFlange",  "UppFlangeCoef",
    "gammaM0",       "ComposeY",      "ComposeZ",     "Fire_side1",  "Fire_side2",   "Fire_side3",
    "Fire_side4",    "Fire_resist",   "MoisFull",     "Fire_surfprot", "IsDrectSolid", "BetaNoY",
    "BetaNoZ",       "SystemCoeff",   "DoVerify",     "CurveType",   "CurveAngle",   "CurveHap",
    "CurveRayon",    "CurveLamThick", "CurveKvol",    "TimbClass",   "Fire_method",  "Fire_carbon",
    "Fire_speed",    "Fire_speedval", "FourrTypeY",   "FourrTypeZ",  "LEffectY",     "LEffectZ",
    "LEffectZ",      "IntBracesY",    "IntBracesZ",   "DeflInstY",   "DeflInstZ",
};

TEST_F(MembDefParams, NamesListsTheSupportedKeysInTableOrder)
{
    // The stream starts with a value in each channel. The leftover 7, 1.0 and "old" must be gone
    // afterwards, which shows that GetParamNames resets the stream before it writes.
    auto stream = StreamWith({{7}, {1.0}, {"old"}});
    ASSERT_EQ(def_->GetParamNames(stream.Get()), S_OK);
    const Channels written = ContentsOf(stream.Get());
    // 47 rows, not 47 different names: "LEffectZ" counts twice. A rewrite that removes duplicates
    // would break this count and the order checked next.
    EXPECT_EQ(written.strings.size(), 47u);
    EXPECT_EQ(written.strings, kNames);
    EXPECT_TRUE(written.longs.empty());
    EXPECT_TRUE(written.doubles.empty());
}

TEST_F(MembDefParams, NamesFailWithTheStream)
{
    for (int slot : {host::DataStream::SlotReset, host::DataStream::SlotWriteString}) {
        auto stream = host::CreateHostObject<host::DataStream>();
        // The product is 0 for the reset and 5 for the string write, so the second case fails
        // part-way through the list, after some names have already gone out.
        stream->Log().FailCall(slot, 5 * (slot == host::DataStream::SlotWriteString), E_FAIL);
        EXPECT_EQ(def_->GetParamNames(stream.Get()), E_FAIL);
    }
    // A null stream answers E_FAIL here, unlike the slots with a plain out pointer, which answer
    // E_POINTER.
    EXPECT_EQ(def_->GetParamNames(nullptr), E_FAIL);
}

// A put and the get after it, with the record's field where the code maps change the value.
struct KeyCase {
    const char* name;
    std::vector<LONG> putLongs;
    std::vector<double> putDoubles;
    // Kept apart from putLongs because the maps in and out are not inverses: SuppCondY put as 16
    // reads back as 15. Empty lists mean that the get must write nothing.
    std::vector<LONG> getLongs;
    std::vector<double> getDoubles;
};

// The rows run in order against one definition with no reset between them, so a repeated key must
// also overwrite what its earlier row stored. "Anetto" is accepted by ParamByName although kNames
// does not list it.
const KeyCase kKeyCases[] = {
    // Support types: map S in, map G out.
    {"SuppCondY", {16}, {}, {15}, {}},
    {"SuppCondY", {12}, {}, {31}, {}},
    {"SuppCondZ", {5}, {}, {5}, {}},
    {"SuppCondZ", {0}, {}, {0}, {}},
    {"SuppCondZ", {30}, {}, {30}, {}},
    {"SuppCondY", {9}, {}, {8}, {}},
    // Lateral buckling: 0 to 2 kept, 3 not checked.
    {"LaterBuck", {2}, {}, {2}, {}},
    {"LaterBuck", {3}, {}, {3}, {}},
    // Load type: the load map in, 0 -> 1, 1 -> 0, 2 -> 2 out.
    {"LoadY", {10}, {}, {1}, {}},
    {"LoadY", {3}, {}, {2}, {}},
    {"LoadY", {0}, {}, {0}, {}},
    {"LoadY", {11}, {}, {0}, {}},
    // Edge types: the flange map in and out.
    {"LowFlange", {1}, {}, {5}, {}},
    {"LowFlange", {3}, {}, {3}, {}},
    {"UppFlange", {7}, {}, {7}, {}},
    {"UppFlange", {0}, {}, {0}, {}},
    // Plain values.
    {"IsPipe", {1}, {}, {1}, {}},
    {"MoisFull", {1}, {}, {1}, {}},
    {"TimbClass", {3}, {}, {3}, {}},
    {"IsDrectSolid", {1}, {}, {1}, {}},
    {"CoefY", {}, {0.7}, {}, {0.7}},
    {"CoefZ", {}, {2.0}, {}, {2.0}},
    {"DistXY", {}, {0.12}, {}, {0.12}},
    {"LowFlangeCoef", {}, {0.9}, {}, {0.9}},
    {"UppFlangeCoef", {}, {1.1}, {}, {1.1}},
    {"gammaM0", {}, {1.25}, {}, {1.25}},
    {"Fire_resist", {}, {0.5}, {}, {0.5}},
    {"Fire_surfprot", {}, {10.0}, {}, {10.0}},
    {"Fire_speedval", {}, {0.8}, {}, {0.8}},
    // Bits: 1 sets them, 0 clears them; they read as 1 or 0.
    {"ComposeY", {1}, {}, {1}, {}},
    {"ComposeZ", {1}, {}, {1}, {}},
    {"Fire_side1", {1}, {}, {1}, {}},
    {"Fire_side4", {1}, {}, {1}, {}},
    {"Fire_method", {1}, {}, {1}, {}},
    {"Fire_carbon", {1}, {}, {1}, {}},
    {"Fire_speed", {0}, {}, {0}, {}},
    {"FourrTypeY", {1}, {}, {1}, {}},
    {"FourrTypeZ", {0}, {}, {0}, {}},
    // Lateral-buckling direction of a built-up column.
    {"LEffectY", {1}, {}, {1}, {}},
    {"LEffectY", {2}, {}, {2}, {}},
    {"LEffectZ", {2}, {}, {2}, {}},
    {"LEffectZ", {0}, {}, {0}, {}},
    // Curved-beam elements.
    {"DoVerify", {1}, {}, {1}, {}},
    {"CurveType", {2}, {}, {2}, {}},
    {"CurveAngle", {}, {0.1}, {}, {0.1}},
    {"CurveRayon", {}, {8.0}, {}, {8.0}},
    {"CurveHap", {}, {0.4}, {}, {0.4}},
    {"CurveLamThick", {}, {0.033}, {}, {0.033}},
    {"CurveKvol", {}, {0.9}, {}, {0.9}},
    {"SystemCoeff", {}, {1.1}, {}, {1.1}},
    // Brace positions: a count, the values, then the relative flag when there are values.
    {"IntBracesY", {2, 1}, {1.5, 3.0}, {2, 1}, {1.5, 3.0}},
    {"IntBracesZ", {1, 0}, {0.5}, {1, 0}, {0.5}},
    {"IntBracesZ", {0}, {}, {0}, {}},
    // Instantaneous deflection: the limit divisor, then the check flag (1 sets it, 0 clears it).
    {"DeflInstY", {1}, {250.0}, {1}, {250.0}},
    {"DeflInstZ", {0}, {200.0}, {0}, {200.0}},
    // Known to the table, moving no value.
    {"BetaNoY", {}, {}, {}, {}},
    {"BetaNoZ", {4}, {1.0}, {}, {}},
    {"Anetto", {4}, {}, {}, {}},
};

TEST_F(MembDefParams, PutThenGetOfEveryKind)
{
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        // A failed put ends the test here, since the get after it would compare against a value
        // left by an earlier row.
        ASSERT_EQ(Put(c.name, c.putLongs, c.putDoubles), S_OK);
        const Channels got = Get(c.name);
        EXPECT_EQ(got.longs, c.getLongs);
        EXPECT_EQ(got.doubles, c.getDoubles);
        EXPECT_TRUE(got.strings.empty());
    }
}

// Checks the middle of the round trip, the code held in the record. SuppCondY goes 16 -> 4 here
// and reads 15 in the table above; LowFlange goes 1 -> 3 and reads 5; LoadY goes 10 -> 0 and reads
// 1.
TEST_F(MembDefParams, CodeMapsStoreTheModulesCodes)
{
    ASSERT_EQ(Put("SuppCondY", {16}), S_OK);
    EXPECT_EQ(Definition().SuppCondY, 4);
    ASSERT_EQ(Put("SuppCondZ", {12}), S_OK);
    EXPECT_EQ(Definition().SuppCondZ, 1000);
    ASSERT_EQ(Put("LowFlange", {1}), S_OK);
    EXPECT_EQ(Definition().LowFlange, 3);
    ASSERT_EQ(Put("LoadY", {10}), S_OK);
    EXPECT_EQ(Definition().LoadY, 0);
    ASSERT_EQ(Put("CurveRayon", {}, {8.0}), S_OK);
    ASSERT_EQ(Put("CurveHap", {}, {0.4}), S_OK);
    // CurveRayon lands at index 1 and CurveHap at index 2, although the key table lists CurveHap
    // first. The other four elements keep the values the type 2 definition was built with.
    EXPECT_EQ(Definition().CodeData.CurveValues, (std::vector<double>{0.0, 8.0, 0.4, 0.0, 0.0, 1.0}));
    ASSERT_EQ(Put("IntBracesZ", {1, 1}, {0.5}), S_OK);
    // The second long, the relative flag, is kept as bit 0x2 of a shared word for IntBracesZ, not
    // beside the positions.
    EXPECT_EQ(Definition().CodeData.IntBracesBits, 0x2);
}

// Values beyond the host's vocabulary of a key are refused and change nothing.
TEST_F(MembDefParams, ValuesOutsideAKeysCodesAreRefused)
{
    const MEMB_Definition before = Definition();
    // Many of the values sit just past an accepted one: LaterBuck takes 3 and refuses 4, LEffectY
    // takes 2 and refuses 3, TimbClass takes 3 and refuses 0 and 4.
    const struct {
        const char* name;
        LONG value;
    } cases[] = {{"SuppCondY", 32}, {"SuppCondZ", -1}, {"LaterBuck", 4}, {"LoadY", 12},  {"LowFlange", 8},
                 {"TimbClass", 0},  {"TimbClass", 4},  {"MoisFull", 2},  {"IsPipe", -1}, {"IsDrectSolid", 2},
                 {"DoVerify", 2},   {"DoVerify", -1},  {"LEffectY", 3},  {"LEffectZ", -1}, {"ComposeY", 5},
                 {"Fire_side4", -1}, {"Fire_speed", 2}, {"FourrTypeZ", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // E_INVALIDARG marks a value that was read but refused; a value missing from the stream
        // answers E_FAIL instead.
        EXPECT_EQ(Put(c.name, {c.value}), E_INVALIDARG);
    }
    // The switch of a limit or a brace list, after its values.
    EXPECT_EQ(Put("DeflInstZ", {2}, {200.0}), E_INVALIDARG);
    // The count 1 and the position 0.5 are good and just the flag 7 is not, so the new position
    // must not reach the record before the flag has been checked.
    EXPECT_EQ(Put("IntBracesZ", {1, 7}, {0.5}), E_INVALIDARG);
    EXPECT_TRUE(Definition() == before);
}

TEST_F(MembDefParams, LEffectDirectionsKeepTheirOwnBits)
{
    ASSERT_EQ(Put("LEffectZ", {1}), S_OK);
    ASSERT_EQ(Put("LEffectY", {2}), S_OK);
    // LEffectZ 1 sets 0x2 and LEffectY 2 sets 0x4. The later LEffectZ 2 swaps 0x2 for 0x8 and must
    // leave the 0x4 of the other key, giving 0xC.
    EXPECT_EQ(Definition().LEffectBits, 0x2 | 0x4);
    ASSERT_EQ(Put("LEffectZ", {2}), S_OK);
    EXPECT_EQ(Definition().LEffectBits, 0x8 | 0x4);
}

TEST_F(MembDefParams, DeflInstZLeavesTheYFlag)
{
    // Setting the whole word to 0x4 leaves no other Y bit, so the check for 0 further down is
    // exact. The Z word is masked with 0x4 because its other bits come from the built definition.
    Definition().DeflFlagsY = 0x4;
    ASSERT_EQ(Put("DeflInstZ", {1}, {250.0}), S_OK);
    EXPECT_EQ(Definition().InstLimitZ, 250.0);
    EXPECT_EQ(Definition().DeflFlagsZ & 0x4, 0x4);
    ASSERT_EQ(Put("DeflInstY", {0}, {300.0}), S_OK);
    EXPECT_EQ(Definition().DeflFlagsY, 0);
    EXPECT_EQ(Definition().DeflFlagsZ & 0x4, 0x4);
}

// A definition read from an old stream may hold fewer curved-beam values than the keys address.
TEST_F(MembDefParams, ElementsBeyondACurveListFail)
{
    // One integer and two values remain, so CurveType and the three value keys tried below address
    // elements past the end. They must fail without growing the lists.
    Definition().CodeData.CurveInts = {1};
    Definition().CodeData.CurveValues = {0.1, 8.0};
    const MEMB_Definition before = Definition();
    for (const char* name : {"CurveType", "CurveHap", "CurveKvol", "SystemCoeff"}) {
        SCOPED_TRACE(name);
        // The put carries both a long and a double, so an empty channel cannot be the cause of the
        // failure for either kind of key.
        EXPECT_EQ(Put(name, {1}, {1.0}), E_FAIL);
        EXPECT_TRUE(Get(name, E_FAIL).longs.empty());
    }
    EXPECT_TRUE(Definition() == before);
    // Index 1 still exists in the shortened list, so this key keeps working: the bound is checked
    // per element, not per list.
    EXPECT_EQ(Get("CurveRayon").doubles, (std::vector<double>{8.0}));
}

TEST_F(MembDefParams, UnknownNamesFailWithoutAStreamCall)
{
    const host::CallLogging logging;
    // "suppcondy" differs from a supported key just in case, so the lookup has to be
    // case-sensitive.
    for (const char* name : {"suppcondy", "NoSuchKey", ""}) {
        SCOPED_TRACE(name);
        auto stream = host::CreateHostObject<host::DataStream>();
        EXPECT_EQ(def_->ParamByName(platform::BStr(name).Get(), 1, stream.Get()), E_FAIL);
        EXPECT_EQ(def_->ParamByName(platform::BStr(name).Get(), 0, stream.Get()), E_FAIL);
        // An empty log shows that the name is looked up before the stream is touched, so a
        // caller's stream keeps its position after an unknown name.
        EXPECT_TRUE(stream->Log().Calls().empty());
    }
}

// The channels are positioned first, then a key that moves no value answers.
TEST_F(MembDefParams, KeysWithoutAValueSeekAndMoveNothing)
{
    const host::CallLogging logging;
    for (const char* name : {"BetaNoY", "Anetto"}) {
        SCOPED_TRACE(name);
        auto stream = StreamWith({{3}, {2.0}, {}});
        const MEMB_Definition before = Definition();
        EXPECT_EQ(def_->ParamByName(platform::BStr(name).Get(), 1, stream.Get()), S_OK);
        EXPECT_EQ(def_->ParamByName(platform::BStr(name).Get(), 0, stream.Get()), S_OK);
        // One seek for each of the three channels, times one put and one get, makes 6. The total
        // of 6 calls below then leaves no room for a read or a write.
        EXPECT_EQ(stream->Log().CountOf(host::DataStream::SlotSeek), 6);
        EXPECT_EQ(stream->Log().Calls().size(), 6u);
        EXPECT_TRUE(Definition() == before);
    }
}

TEST_F(MembDefParams, StreamFailuresAnswerEFail)
{
    auto seekFails = StreamWith({{1}, {}, {}});
    // The long channel holds a good value, so the failure can come from nothing but positioning
    // the channels. Index 2 falls within the three seeks that open a call.
    seekFails->Log().FailCall(host::DataStream::SlotSeek, 2, E_FAIL);
    EXPECT_EQ(def_->ParamByName(platform::BStr("IsPipe").Get(), 1, seekFails.Get()), E_FAIL);
    EXPECT_EQ(Put("IsPipe", {}), E_FAIL);
    // The limit 250.0 is there but its check flag is missing; half of a two-part value is a
    // failure, not a default.
    EXPECT_EQ(Put("DeflInstY", {}, {250.0}), E_FAIL);
    EXPECT_EQ(def_->ParamByName(platform::BStr("IsPipe").Get(), 0, nullptr), E_FAIL);
}

}  // namespace
