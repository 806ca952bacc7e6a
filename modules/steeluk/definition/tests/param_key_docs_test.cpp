// The user page of steeluk's keys (docs/keys-steeluk.md) against the module's key table.
#include <gtest/gtest.h>

#include "common/modulecore/testing/key_docs.h"
#include "modules/steeluk/definition/norm_param_keys.h"

namespace {

const char* const kSteelukKeysPage = "keys-steeluk.md";

// The page and ListKeys must give the same names in the same order, so a key added, dropped or
// moved in the table needs the same edit in the page.
TEST(SteelukKeysPage, NamesEveryListedKeyInTheModulesOrder)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    // The assertion ends the test here when the listing fails, as the comparison below would then
    // run on an incomplete stream.
    ASSERT_EQ(steeluk::MembDefKeys().ListKeys(stream.Get()), 1);
    EXPECT_EQ(moduletest::NamesOf(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kSteelukKeysPage)),
              moduletest::ListedKeyNames(*stream.Get()));
}

TEST(SteelukKeysPage, GivesTheCodesTheModuleTakes)
{
    moduletest::ExpectDocumentedCodes(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kSteelukKeysPage),
                                      [](const std::string& name, LONG value) {
                                          // Each call starts from a default record, so one code
                                          // cannot influence the answer for the next.
                                          steeluk::MembDefRecord record;
                                          return steeluk::MembDefKeys().SetByKey(
                                              name, moduletest::StreamWithLong(value).Get(), record);
                                      });
}

}  // namespace
