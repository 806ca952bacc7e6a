#include "modules/woodpol/definition/woodpol_record.h"

#include <gtest/gtest.h>

#include "modules/woodpol/definition/tests/pn_sample_record.h"

namespace {

using hostexchange::Channels;
using woodpol::MembDefRecord;

Channels WrittenBy(const codefw::DefinitionRecord& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(record.Write(stream.Get()), 1);
    return hostexchange::ContentsOf(stream.Get());
}

// A cut stream leaves the record behind the handle as it was; a whole one replaces it.
TEST(WoodpolRecordTest, CutStreamLeavesTheRecordUnchanged)
{
    auto source = woodpol::CreateDefinitionRecord();
    codefw::RecordAs<MembDefRecord>(*source) = woodpol_test::SampleRecord();
    const Channels whole = WrittenBy(*source);

    auto record = woodpol::CreateDefinitionRecord();
    codefw::RecordAs<MembDefRecord>(*record).Name = "kept";
    const MembDefRecord before = codefw::RecordAs<MembDefRecord>(*record);
    struct Cut {
        std::size_t longs, doubles, strings;
    };
    // Inside the checks, at the marker, inside the point lists, in the braces; the doubles of the
    // code parameters and of the lists; the name.
    const std::size_t longs = whole.longs.size(), doubles = whole.doubles.size();
    const Cut cuts[] = {{5, doubles, 1},      {35, doubles, 1},     {37, doubles, 1}, {longs - 1, doubles, 1},
                        {longs, 12, 1},       {longs, 24, 1},       {longs, doubles - 1, 1}, {longs, doubles, 0}};
    for (const Cut& c : cuts) {
        Channels cut = whole;
        cut.longs.resize(c.longs);
        cut.doubles.resize(c.doubles);
        cut.strings.resize(c.strings);
        auto stream = hostexchange::StreamWith(cut);
        EXPECT_EQ(record->Read(stream.Get(), -1.0, {}), 0) << c.longs << " " << c.doubles << " " << c.strings;
        EXPECT_EQ(codefw::RecordAs<MembDefRecord>(*record), before) << c.longs << " " << c.doubles;
    }
    auto stream = hostexchange::StreamWith(whole);
    ASSERT_EQ(record->Read(stream.Get(), -1.0, {}), 1);
    EXPECT_TRUE(record->Equals(*source));
}

// The parts the framework's slots reach are the record's own fields, in a copy its copy's.
TEST(WoodpolRecordTest, PartsPointIntoTheRecord)
{
    auto record = woodpol::CreateDefinitionRecord();
    auto copy = record->Clone();
    MembDefRecord& r = codefw::RecordAs<MembDefRecord>(*copy);
    const codefw::RecordParts& parts = copy->Parts();
    EXPECT_EQ(parts.name, &r.Name);
    EXPECT_EQ(parts.pointEditModes, &r.PointsSel);
    EXPECT_EQ(parts.lengths, (std::array<double*, 4>{&r.SystemLengthY, &r.SystemLengthZ, nullptr, nullptr}));
    EXPECT_EQ(parts.limitOn, (std::array<LONG*, 4>{&r.DispXOn, &r.DispYOn, &r.DeflYOn, &r.DeflZOn}));
    EXPECT_EQ(parts.limitValue,
              (std::array<double*, 4>{&r.DispXLimit, &r.DispYLimit, &r.DeflYLimit, &r.DeflZLimit}));
    EXPECT_EQ(parts.deflCheckOn, &r.CamberOn);
    EXPECT_EQ(parts.deflCheckExtra, &r.CamberMode);
    EXPECT_EQ(parts.lengthTypes, (std::array<SHORT*, 4>{&r.SuppCondY, &r.SuppCondZ, &r.UppFlange, &r.LowFlange}));
    EXPECT_EQ(parts.lengthFactors,
              (std::array<double*, 4>{&r.CoefY, &r.CoefZ, &r.UppFlangeCoef, &r.LowFlangeCoef}));
    EXPECT_EQ(parts.pointsChoices, (std::array<SHORT, 4>{8, 8, 5, 5}));
    EXPECT_EQ(parts.options, (std::array<LONG*, 2>{&r.DeflOption, &r.IsPipe}));
    EXPECT_EQ(parts.buckAxes, (std::array<codefw::BuckAxisBlock*, 2>{nullptr, nullptr}));
    EXPECT_EQ(parts.loadTypes, (std::array<SHORT*, 2>{nullptr, nullptr}));
    EXPECT_NE(parts.name, record->Parts().name);
}

TEST(WoodpolRecordTest, StoredCodesOutsideTheirDomainsAreUnknown)
{
    struct Case {
        const char* what;
        void (*change)(MembDefRecord&);
        bool known;
    };
    const Case cases[] = {
        {"defaults", [](MembDefRecord&) {}, true},
        {"the sample", [](MembDefRecord& r) { r = woodpol_test::SampleRecord(); }, true},
        {"buckling type 8", [](MembDefRecord& r) { r.SuppCondY = 8; }, true},
        {"buckling type 9", [](MembDefRecord& r) { r.SuppCondY = 9; }, false},
        {"buckling type -1", [](MembDefRecord& r) { r.SuppCondZ = -1; }, false},
        {"load level 3", [](MembDefRecord& r) { r.LoadLevel = 3; }, false},
        {"flange type 6", [](MembDefRecord& r) { r.UppFlange = 6; }, false},
        {"flange type -1", [](MembDefRecord& r) { r.LowFlange = -1; }, false},
        {"service class 0", [](MembDefRecord& r) { r.TimbClass = 0; }, false},
        {"service class 4", [](MembDefRecord& r) { r.TimbClass = 4; }, false},
        {"tapered kind 2", [](MembDefRecord& r) { r.CurveType = 2; }, false},
    };
    for (const Case& c : cases) {
        auto record = woodpol::CreateDefinitionRecord();
        c.change(codefw::RecordAs<MembDefRecord>(*record));
        EXPECT_EQ(record->HasKnownCodes(), c.known) << c.what;
    }
}

// Initialise through the handle takes the member type's defaults and the texts' name.
TEST(WoodpolRecordTest, InitialiseTakesTheMemberTypesDefaults)
{
    auto record = woodpol::CreateDefinitionRecord();
    record->Initialise(4, woodpol_test::TextOfId);
    const MembDefRecord& r = codefw::RecordAs<MembDefRecord>(*record);
    EXPECT_EQ(r.Name, "text 24582");
    EXPECT_EQ(r.SuppCondY, 0);
    EXPECT_EQ(r.DispYOn, 1);
}

}  // namespace
