// The user page of woodeu's keys (docs/keys-woodeu.md) against framework B's key table.
#include <gtest/gtest.h>

#include "common/modulecore/testing/key_docs.h"
#include "modules/woodeu/catalogue/eu5_param_keys.h"
#include "common/timberfw/member_defaults.h"

namespace {

const char* const kWoodeuKeysPage = "keys-woodeu.md";

// The key list names LEffectZ twice, as its table always has; the page names it once.
TEST(WoodeuKeysPage, NamesEveryListedKeyInTheModulesOrder)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(timberfw::ParamKeys().ListKeys(stream.Get()), 1);
    EXPECT_EQ(moduletest::NamesOf(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kWoodeuKeysPage)),
              moduletest::ListedKeyNames(*stream.Get()));
}

TEST(WoodeuKeysPage, GivesTheCodesTheModuleTakes)
{
    moduletest::ExpectDocumentedCodes(moduletest::ReadDocumentedKeys(CODECHECK_DOCS_DIR, kWoodeuKeysPage),
                                      [](const std::string& name, LONG value) {
                                          // A new definition, so that the curved-beam lists have their places.
                                          MEMB_Definition record;
                                          timberfw::WriteModuleDefaults(2, record);
                                          return timberfw::ParamKeys().SetByKey(
                                              name, moduletest::StreamWithLong(value).Get(), record);
                                      });
}

}  // namespace
