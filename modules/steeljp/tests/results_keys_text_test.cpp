// Text keys and table keys.
#include <string>

#include <gtest/gtest.h>

#include "modules/steeljp/tests/results_lines_fixture.h"

namespace {

using steeljp_test::ResultsLinesTest;

// GetTextKey rewrites its argument in place. Unchanged text with result 1 marks a known key; an
// unknown key also leaves the text as it was, but returns 0.
TEST_F(ResultsLinesTest, TextKeyMaterialStaysAsWritten)
{
    std::string text = "Material";
    EXPECT_EQ(results.GetTextKey(text), 1);
    EXPECT_EQ(text, "Material");
    // The value key of the same name gives the language string.
    std::string line, second;
    EXPECT_EQ(results.GetValueKey("Material", line, second), 1);
    EXPECT_EQ(line, "S21041");
}

TEST_F(ResultsLinesTest, TextKeyMaterialNameIsTheHostsName)
{
    SetForces({}, "SN490B");
    std::string text = "MaterialName";
    EXPECT_EQ(results.GetTextKey(text), 1);
    EXPECT_EQ(text, "SN490B");
}

// SetUp binds a material, so it has to be unbound here. The key still counts as known, and its
// name is replaced by an empty text.
TEST_F(ResultsLinesTest, TextKeyMaterialNameWithoutHostIsEmpty)
{
    results.SetMaterial(nullptr);
    std::string text = "MaterialName";
    EXPECT_EQ(results.GetTextKey(text), 1);
    EXPECT_EQ(text, "");
}

TEST_F(ResultsLinesTest, UnknownTextKeysStay)
{
    // Matching is exact: lower case and a trailing blank both miss, and CodeName and ForN are
    // known to GetValueKey only.
    for (const char* key : {"material", "CodeName", "", "Material ", "ForN"}) {
        std::string text = key;
        EXPECT_EQ(results.GetTextKey(text), 0) << key;
        EXPECT_EQ(text, key);
    }
}

TEST_F(ResultsLinesTest, NoTableKeyHasRows)
{
    for (const char* key : {"", "Points", "Material", "VerifLine1", "AnyTable"}) EXPECT_EQ(results.GetTableKey(key), 0);
}

}  // namespace
