// The value line: symbol, value and unit joined by " = " and a space; percent signs and
// conversions in the texts are copied as they are.
#include <gtest/gtest.h>

#include <string>

#include "common/modulecore/value_line.h"

namespace value_line_test {
namespace {

using modulecore::ValueLine;

TEST(ValueLine, SymbolValueAndUnit)
{
    const struct {
        const char* symbol;
        const char* value;
        const char* unit;
        const char* withUnit;
        const char* withoutUnit;
    } cases[] = {
        {"sigma", "12.50", "N/mm2", "sigma = 12.50 N/mm2", "sigma = 12.50"},
        {"lambda", "87", "", "lambda = 87 ", "lambda = 87"},  // an empty unit keeps its space
        {"", "", "", " =  ", " = "},
        {"%s", "%d%%", "%c", "%s = %d%% %c", "%s = %d%%"},      // data, never a format
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withUnit);
        EXPECT_EQ(ValueLine(c.symbol, c.value, c.unit), c.withUnit);
        EXPECT_EQ(ValueLine(c.symbol, c.value), c.withoutUnit);
    }
    // Texts with embedded zero bytes stay whole.
    const std::string zero("a\0b", 3);
    EXPECT_EQ(ValueLine(zero, "1"), std::string("a\0b = 1", 7));
}

}  // namespace
}  // namespace value_line_test
