/*
 * Tests the defaults of a bare record, the changes InitMembDefRecord makes for each member type,
 * and the independence of copies. Names come from a stand-alone function in the simpler tests and
 * from a language library written to a temporary directory in the last one.
 */
#include "modules/steeljp/definition/memb_def_record.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/codefw/module_context.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "modules/steeljp/definition/tests/sample_record.h"

namespace {

using steeljp::InitMembDefRecord;
using steeljp::MembDefRecord;
using codefw::TextSource;

// Names 21026..21028 as a language library would give them.
std::string NameText(UINT id)
{
    // The id is part of the text, so a test can tell which name was asked for: 21028 gives "name
    // 21028".
    return "name " + std::to_string(id);
}

TEST(MembDefRecordTest, DefaultsAreThoseOfTheTables)
{
    // A bare record holds the struct's initialisers; the 7 and 1 expected for the buckling types
    // are replaced by every member type's setter.
    const MembDefRecord r;
    EXPECT_EQ(r.buckTypeY, 7);
    EXPECT_EQ(r.buckTypeZ, 7);
    EXPECT_EQ(r.pointFlags, 255);
    EXPECT_EQ(r.paramShort4, 3);
    EXPECT_EQ(r.varForceCaseY, 4);
    EXPECT_EQ(r.latBuckType, 1);
    EXPECT_EQ(r.buckLengthY, -1.0);
    EXPECT_EQ(r.limitValue, (std::array<double, 4>{150.0, 150.0, 250.0, 250.0}));
    EXPECT_EQ(r.name, "");
    EXPECT_EQ(r.buckAxisZ.itemKindA[5], 1);
    EXPECT_EQ(r.buckAxisZ.itemKindB[5], 2);
    EXPECT_EQ(r.buckAxisY.settings, (codefw::BuckSettings{2, 2, 1.0, 1.0, 0.5, 0.5, 1}));
    EXPECT_EQ(modulecore::PointPair{}, (modulecore::PointPair{-1.0, -1.0}));
}

TEST(MembDefRecordTest, MemberTypesSetTheirDefaults)
{
    struct Case {
        LONG memberType;
        const char* name;
        SHORT buckType;
        SHORT latBuckType;
        SHORT loadType;
        std::array<LONG, 4> limitOn;
        SHORT lbmType;
    };
    // Types 0 and -3 take the default branch, as 1 and 2 do. Type 4 turns on the first two limits
    // instead of the last two, and its lbmType of 0 is the struct's own value.
    const Case cases[] = {
        {1, "name 21026", 0, 0, 1, {0, 0, 1, 1}, 1},
        {2, "name 21026", 0, 0, 1, {0, 0, 1, 1}, 1},
        {3, "name 21028", 12, 0, 0, {0, 0, 1, 1}, 2},
        {4, "name 21027", 0, 2, 1, {1, 1, 0, 0}, 0},
        {0, "name 21026", 0, 0, 1, {0, 0, 1, 1}, 1},
        {-3, "name 21026", 0, 0, 1, {0, 0, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        MembDefRecord r;
        // 5 differs from the default 0, so the check on loadLevel also shows that the old value is
        // dropped.
        r.loadLevel = 5;
        InitMembDefRecord(c.memberType, r, NameText);
        EXPECT_EQ(r.name, c.name) << c.memberType;
        EXPECT_EQ(r.buckTypeY, c.buckType) << c.memberType;
        EXPECT_EQ(r.buckTypeZ, c.buckType) << c.memberType;
        EXPECT_EQ(r.latBuckType, c.latBuckType) << c.memberType;
        EXPECT_EQ(r.loadType, c.loadType) << c.memberType;
        EXPECT_EQ(r.loadLevel, 0) << c.memberType;
        EXPECT_EQ(r.limitOn, c.limitOn) << c.memberType;
        EXPECT_EQ(r.lbmType1, c.lbmType) << c.memberType;
        EXPECT_EQ(r.lbmType2, c.lbmType) << c.memberType;
    }
}

TEST(MembDefRecordTest, InitReplacesEveryField)
{
    MembDefRecord r = steeljp_test::SampleRecord();
    InitMembDefRecord(1, r, NameText);

    // loadType and loadLevel need no line below, since type 1 sets them to 1 and 0, which a bare
    // record already has.
    MembDefRecord expected;
    expected.name = "name 21026";
    expected.buckTypeY = expected.buckTypeZ = 0;
    expected.latBuckType = 0;
    expected.lbmType1 = expected.lbmType2 = 1;
    expected.limitOn = {0, 0, 1, 1};
    EXPECT_EQ(r, expected);
}

TEST(MembDefRecordTest, NameStaysEmptyWithoutTexts)
{
    MembDefRecord r;
    InitMembDefRecord(3, r, TextSource{});
    EXPECT_EQ(r.name, "");
    // A source that answers with an empty text ends in the same empty name as having no source.
    InitMembDefRecord(4, r, [](UINT) { return std::string(); });
    EXPECT_EQ(r.name, "");
}

TEST(MembDefRecordTest, CopiesShareNoStorage)
{
    const MembDefRecord source = steeljp_test::SampleRecord();
    MembDefRecord copy = source;
    ASSERT_EQ(copy, source);
    // Each change goes into storage held by the copy, nested lists included; shared storage would
    // show it in source as well.
    copy.points[0][1].position = 0.6;
    copy.paramList1.push_back(9.0);
    copy.stiffenerPositions[0] = 0.2;
    copy.buckAxisY.itemList[2][0] = 77;
    copy.name[0] = 'X';
    EXPECT_EQ(source.points[0][1].position, 0.5);
    EXPECT_EQ(source.paramList1.size(), 2u);
    EXPECT_EQ(source.stiffenerPositions[0], 0.1);
    EXPECT_EQ(source.buckAxisY.itemList[2][0], 102);
    EXPECT_EQ(source.name, "Stütze B2");

    MembDefRecord assigned;
    // Assignment onto an existing record is checked apart from copy construction.
    assigned = source;
    assigned.points[2].clear();
    EXPECT_EQ(source.points[2].size(), 2u);
}

// The names come from the module's language library when one is loaded.
TEST(MembDefRecordTest, ContextTextsReadTheLanguageLibrary)
{
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("memb_def_record_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Only 21028 is defined, so type 3 finds a name and type 4, which asks for 21027, does not.
    std::ofstream(dir / "codefw_001.dll") << "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  21028 \"Beam\"\nEND\n";
    auto site = host::CreateHostObject<host::ClientSite>();
    site->SetLanguageDirectory(dir.string());

    codefw::ModuleContext context;
    MembDefRecord r;
    InitMembDefRecord(3, r, codefw::ContextTexts(context));
    EXPECT_EQ(r.name, "");  // no library held

    // The site carries the language directory, so the context needs it before it can load the
    // library.
    context.SetHostClient(site.Get());
    ASSERT_TRUE(context.EnsureLanguageLibrary("codefw", "codefw"));
    InitMembDefRecord(3, r, codefw::ContextTexts(context));
    EXPECT_EQ(r.name, "Beam");
    // r still holds "Beam" here, so an empty result proves that a missing text clears the old
    // name.
    InitMembDefRecord(4, r, codefw::ContextTexts(context));
    EXPECT_EQ(r.name, "");  // 21027 missing
    // The library is released before the directory holding its file is removed.
    context.FreeLibrary();
    fs::remove_all(dir);
}

}  // namespace
