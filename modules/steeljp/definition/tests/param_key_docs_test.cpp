// The user page of steeljp's keys (docs/keys-steeljp.md) against the module's key table.
#include <gtest/gtest.h>

#include "common/modulecore/testing/key_docs.h"
#include "modules/steeljp/definition/norm_param_keys.h"

namespace {

// File name only; the tests look for the page under CODECHECK_DOCS_DIR.
const char* const kSteeljpKeysPage = "keys-steeljp.md";

// Order counts as well as content: the two name lists are compared as whole sequences, so a key
// added, dropped or moved on one side alone fails the test.
TEST(SteeljpKeysPage, NamesEveryListedKeyInTheModulesOrder)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(steeljp::MembDefKeys().ListKeys(stream.Get()), 1);
    EXPECT_EQ(moduletest::NamesOf(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kSteeljpKeysPage)),
              moduletest::ListedKeyNames(*stream.Get()));
}

TEST(SteeljpKeysPage, GivesTheCodesTheModuleTakes)
{
    moduletest::ExpectDocumentedCodes(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kSteeljpKeysPage),
                                      [](const std::string& name, LONG value) {
                                          // A fresh default record for each value tried, so that a
                                          // code stored by one call cannot influence the answer to
                                          // the next.
                                          steeljp::MembDefRecord record;
                                          return steeljp::MembDefKeys().SetByKey(name, moduletest::StreamWithLong(value).Get(),
                                                                                 record);
                                      });
}

}  // namespace
