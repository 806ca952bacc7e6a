// The user page of steelno's keys (docs/keys-steelno.md) against the module's key table.
#include <gtest/gtest.h>

#include "common/modulecore/testing/key_docs.h"
#include "modules/steelno/definition/norm_param_keys.h"

namespace {

const char* const kSteelnoKeysPage = "keys-steelno.md";

// Compares the complete name lists, so a key that is missing or extra on either side fails, as
// does a documented name spelled differently from the table's.
TEST(SteelnoKeysPage, NamesEveryListedKeyInTheModulesOrder)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(steelno::MembDefKeys().ListKeys(stream.Get()), 1);
    EXPECT_EQ(moduletest::NamesOf(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kSteelnoKeysPage)),
              moduletest::ListedKeyNames(*stream.Get()));
}

TEST(SteelnoKeysPage, GivesTheCodesTheModuleTakes)
{
    // The callback puts one documented code under its key name and hands back the status, from
    // which the helper judges the page.
    moduletest::ExpectDocumentedCodes(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kSteelnoKeysPage),
                                      [](const std::string& name, LONG value) {
                                          // A new record for each call keeps one code's put from
                                          // influencing the next.
                                          steelno::MembDefRecord record;
                                          return steelno::MembDefKeys().SetByKey(
                                              name, moduletest::StreamWithLong(value).Get(), record);
                                      });
}

}  // namespace
