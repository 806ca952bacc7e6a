// The user page of steelru's keys (docs/keys-steelru.md) against the module's key table.
#include <gtest/gtest.h>

#include "common/modulecore/testing/key_docs.h"
#include "modules/steelru/definition/norm_param_keys.h"

namespace {

const char* const kSteelruKeysPage = "keys-steelru.md";

// The two name lists are compared whole, so a key that is missing, extra or out of place on the
// page fails the test.
TEST(SteelruKeysPage, NamesEveryListedKeyInTheModulesOrder)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    // Asserted, because the comparison below reads the stream that this call fills.
    ASSERT_EQ(steelru::MembDefKeys().ListKeys(stream.Get()), 1);
    EXPECT_EQ(moduletest::NamesOf(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kSteelruKeysPage)),
              moduletest::ListedKeyNames(*stream.Get()));
}

TEST(SteelruKeysPage, GivesTheCodesTheModuleTakes)
{
    moduletest::ExpectDocumentedCodes(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kSteelruKeysPage),
                                      [](const std::string& name, LONG value) {
                                          // Each code is tried on a new record, so an earlier
                                          // accepted code cannot influence the next answer.
                                          steelru::MembDefRecord record;
                                          return steelru::MembDefKeys().SetByKey(
                                              name, moduletest::StreamWithLong(value).Get(), record);
                                      });
}

}  // namespace
