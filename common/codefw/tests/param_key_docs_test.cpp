// The user page of steeljp's keys (docs/keys-steeljp.md) against framework A's key table.
#include <gtest/gtest.h>

#include "common/codefw/norm_param_keys.h"
#include "common/modulecore/testing/key_docs.h"

namespace {

// Looked up in the docs directory by both tests, so renaming the page means changing it here too.
const char* const kSteeljpKeysPage = "keys-steeljp.md";

TEST(SteeljpKeysPage, NamesEveryListedKeyInTheModulesOrder)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    // Asserted, as a failed listing would leave no full list to compare with.
    ASSERT_EQ(codefw::ListKeys(stream.Get()), 1);
    // Whole lists are compared, so a key that is missing, extra or out of order on the page fails.
    EXPECT_EQ(moduletest::NamesOf(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kSteeljpKeysPage)),
              moduletest::ListedKeyNames(*stream.Get()));
}

TEST(SteeljpKeysPage, GivesTheCodesTheModuleTakes)
{
    moduletest::ExpectDocumentedCodes(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kSteeljpKeysPage),
                                      [](const std::string& name, LONG value) {
                                          // A new record for each value keeps one code from
                                          // affecting the next.
                                          codefw::MembDefRecord record;
                                          // The temporary stream lives until SetByKey returns.
                                          return codefw::SetByKey(name, moduletest::StreamWithLong(value).Get(),
                                                                  record);
                                      });
}

}  // namespace
