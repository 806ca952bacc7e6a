// The user page of woodpol's keys (docs/keys-woodpol.md) against the module's key table.
#include <gtest/gtest.h>

#include "common/modulecore/testing/key_docs.h"
#include "modules/woodpol/definition/pn_param_keys.h"

namespace {

const char* const kWoodpolKeysPage = "keys-woodpol.md";

TEST(WoodpolKeysPage, NamesEveryListedKeyInTheModulesOrder)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    // The names go into the stream, which the comparison below reads, so a failed listing ends the
    // test here.
    ASSERT_EQ(woodpol::MembDefKeys().ListKeys(stream.Get()), 1);
    EXPECT_EQ(moduletest::NamesOf(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kWoodpolKeysPage)),
              moduletest::ListedKeyNames(*stream.Get()));
}

TEST(WoodpolKeysPage, GivesTheCodesTheModuleTakes)
{
    // The page's codes are tried on the real setter, whose result is the answer for each:
    // SuppCondY takes 30, for example, but refuses 40.
    moduletest::ExpectDocumentedCodes(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kWoodpolKeysPage),
                                      [](const std::string& name, LONG value) {
                                          // A fresh record for each call keeps one code's outcome
                                          // from depending on those set before it.
                                          woodpol::MembDefRecord record;
                                          return woodpol::MembDefKeys().SetByKey(
                                              name, moduletest::StreamWithLong(value).Get(), record);
                                      });
}

}  // namespace
