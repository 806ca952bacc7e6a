// woodfr's parameter keys against woodeu's: the load level (id 16) in place of the load's
// distance (id 20), the maps of the load level and load type, and the user page of the keys.
#include "modules/woodfr/fr_param_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/modulecore/testing/key_docs.h"
#include "common/modulecore/tests/stream_channels.h"
#include "common/timberfw/member_defaults.h"
#include "modules/woodeu/catalogue/eu5_param_keys.h"

namespace {

using modulecore::kParamPutDone;
using modulecore::kParamPutRefused;
using woodfr::FrParamKeys;

std::vector<std::string> ListedNames(const modulecore::ParamKeyAccess<MEMB_Definition>& keys)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(keys.ListKeys(stream.Get()), 1);
    return hostexchange::ContentsOf(stream.Get()).strings;
}

modulecore::ParamPutResult PutLong(const char* name, MEMB_Definition& record, LONG value)
{
    return FrParamKeys().SetByKey(name, moduletest::StreamWithLong(value).Get(), record);
}

hostexchange::Channels Get(const char* name, const MEMB_Definition& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(FrParamKeys().GetByKey(name, stream.Get(), record), 1) << name;
    return hostexchange::ContentsOf(stream.Get());
}

// woodeu's list, "DistXY" taken out and "LoadLevel" between "LaterBuck" and "LoadY" (table order
// 15, 16, 18); LEffectZ twice in both, as the key table holds it.
TEST(FrParamKeys, WoodeusKeysWithLoadLevelInPlaceOfDistXY)
{
    EXPECT_EQ(FrParamKeys().IsKeySupported(16), 1);
    EXPECT_EQ(FrParamKeys().IsKeySupported(20), 0);
    EXPECT_EQ(timberfw::ParamKeys().IsKeySupported(16), 0);
    EXPECT_EQ(timberfw::ParamKeys().IsKeySupported(20), 1);
    std::vector<std::string> expected = ListedNames(timberfw::ParamKeys());
    ASSERT_EQ(expected.size(), 47u);  // 46 keys, LEffectZ listed twice
    expected.erase(std::find(expected.begin(), expected.end(), "DistXY"));
    expected.insert(std::find(expected.begin(), expected.end(), "LoadY"), "LoadLevel");
    EXPECT_EQ(ListedNames(FrParamKeys()), expected);
}

// The host's load levels 0 to 4 onto upper edge, axis and lower edge, read back as 0, 2 and 4.
TEST(FrParamKeys, LoadLevelMapsBothWays)
{
    struct Row {
        LONG host;
        SHORT stored;
        LONG readBack;
    };
    constexpr Row kRows[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 2}, {3, 2, 4}, {4, 2, 4}};
    for (const Row& row : kRows) {
        MEMB_Definition record;
        record.AuxShortB = 9;
        ASSERT_EQ(PutLong("LoadLevel", record, row.host), kParamPutDone) << row.host;
        EXPECT_EQ(record.AuxShortB, row.stored) << row.host;
        EXPECT_EQ(Get("LoadLevel", record).longs, std::vector<LONG>{row.readBack}) << row.host;
    }
    // Outside the host's levels: refused, nothing stored; a stored level outside 0 to 2 reads 2.
    for (const LONG refused : {-1, 5}) {
        MEMB_Definition record;
        record.AuxShortB = 2;
        EXPECT_EQ(PutLong("LoadLevel", record, refused), kParamPutRefused) << refused;
        EXPECT_EQ(record.AuxShortB, 2) << refused;
    }
    MEMB_Definition foreign;
    foreign.AuxShortB = 7;
    EXPECT_EQ(Get("LoadLevel", foreign).longs, std::vector<LONG>{2});
}

// "LoadY" 3 is stored 2 and read back 2; 10 is stored 0 and read back 1.
TEST(FrParamKeys, LoadTypeKeepsWoodeusMaps)
{
    MEMB_Definition record;
    ASSERT_EQ(PutLong("LoadY", record, 3), kParamPutDone);
    EXPECT_EQ(record.LoadY, 2);
    EXPECT_EQ(Get("LoadY", record).longs, std::vector<LONG>{2});
    ASSERT_EQ(PutLong("LoadY", record, 10), kParamPutDone);
    EXPECT_EQ(record.LoadY, 0);
    EXPECT_EQ(Get("LoadY", record).longs, std::vector<LONG>{1});
}

// A key of the table woodfr does not support is found and changes and answers nothing.
TEST(FrParamKeys, DistXYIsAcceptedWithoutEffect)
{
    MEMB_Definition record;
    record.DistXY = 0.25;
    auto value = host::CreateHostObject<host::DataStream>();
    value->WriteDouble(3.5);
    EXPECT_EQ(FrParamKeys().SetByKey("DistXY", value.Get(), record), kParamPutDone);
    EXPECT_EQ(record.DistXY, 0.25);
    const hostexchange::Channels answer = Get("DistXY", record);
    EXPECT_TRUE(answer.longs.empty());
    EXPECT_TRUE(answer.doubles.empty());
}

const char* const kWoodfrKeysPage = "keys-woodfr.md";

TEST(WoodfrKeysPage, NamesEveryListedKeyInTheModulesOrder)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(FrParamKeys().ListKeys(stream.Get()), 1);
    EXPECT_EQ(moduletest::NamesOf(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kWoodfrKeysPage)),
              moduletest::ListedKeyNames(*stream.Get()));
}

TEST(WoodfrKeysPage, GivesTheCodesTheModuleTakes)
{
    moduletest::ExpectDocumentedCodes(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kWoodfrKeysPage),
                                      [](const std::string& name, LONG value) {
                                          MEMB_Definition record;
                                          timberfw::WriteModuleDefaults(2, record);
                                          return FrParamKeys().SetByKey(
                                              name, moduletest::StreamWithLong(value).Get(), record);
                                      });
}

}  // namespace
