// How codecheck names a parameter value the module refused: as the member file writes it.
#include "host/memberrun/member_definition.h"

#include <gtest/gtest.h>

namespace {

using host::DefinitionParameter;
using host::StreamValues;

TEST(ParameterText, TheValueAsTheFileWritesIt)
{
    const struct {
        DefinitionParameter parameter;
        const char* text;
    } cases[] = {
        {{"LaterBuck", 7.0, 7}, "7"},
        {{"LaterBuck", -1.0, -1}, "-1"},
        {{"LaterBuck", 7.0, std::nullopt}, "7.0"},
        {{"LaterBuck", 2.5, std::nullopt}, "2.5"},
        {{"LaterBuck", 1e308, std::nullopt}, "1e+308"},
        {{"Key", StreamValues{{3, 1}, {0.5, 2.0, 1e-3}}},
         R"({"longs": [3, 1], "doubles": [0.5, 2.0, 0.001]})"},
        {{"Key", StreamValues{}}, R"({"longs": [], "doubles": []})"},
    };
    for (const auto& c : cases) EXPECT_EQ(codecheck::ParameterText(c.parameter), c.text) << c.text;
}

}  // namespace
