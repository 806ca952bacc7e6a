#include "common/moduleui/typed_numbers.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using moduleui::DialogPolicy;
using moduleui::ReadTypedList;
using moduleui::ReadTypedNumber;

constexpr DialogPolicy kPointOnly{};
constexpr DialogPolicy kEveryComma{.commaAsDecimalPoint = true};
constexpr DialogPolicy kFirstComma{.commaAsDecimalPoint = true, .firstCommaOnly = true};

struct TypedNumberCase {
    const char* typed;
    const DialogPolicy* policy;
    std::optional<double> value;
};

// A number runs to the end of its text: decimal digits, one point, a whole exponent, in a
// double's range; the comma is a point as the module's rule says.
TEST(ReadTypedNumber, OnlyADecimalNumberToItsEnd)
{
    const TypedNumberCase cases[] = {
        {"2,5", &kEveryComma, 2.5},       {" -.5\t", &kEveryComma, -0.5},  {"5.", &kPointOnly, 5.0},
        {"+1E-3", &kPointOnly, 0.001},    {"1e+3", &kPointOnly, 1000.0},   {"0e999", &kPointOnly, 0.0},
        {"2,5", &kFirstComma, 2.5},       {"2,5", &kPointOnly, {}},        {"1,2,5", &kFirstComma, {}},
        {"1,2,5", &kEveryComma, {}},      {"12abc", &kEveryComma, {}},     {"1e", &kEveryComma, {}},
        {"1e+", &kEveryComma, {}},        {"0x10", &kEveryComma, {}},      {"1e-400", &kEveryComma, {}},
        {"1e400", &kEveryComma, {}},      {"nan", &kEveryComma, {}},       {"inf", &kEveryComma, {}},
        {".", &kEveryComma, {}},          {"-", &kEveryComma, {}},         {"", &kEveryComma, {}},
        {"1 2", &kEveryComma, {}},        {"0.25;0.5", &kEveryComma, {}},
    };
    for (const TypedNumberCase& c : cases) EXPECT_EQ(ReadTypedNumber(c.typed, *c.policy), c.value) << c.typed;
}

struct TypedListCase {
    const char* typed;
    double scale;
    std::optional<std::vector<double>> values;
};

// Only blanks separate; one token that is no number refuses the whole list, and so does a value
// that the scale carries beyond a double (1e308 * 10).
TEST(ReadTypedList, NumbersToTheEndOfEachToken)
{
    using List = std::vector<double>;
    const TypedListCase cases[] = {
        {"0,25  0,5", 1.0, List{0.25, 0.5}}, {" \t1,5 3 ", 1000.0, List{1500.0, 3000.0}},
        {"", 1.0, List{}},                   {" \t ", 1.0, List{}},
        {"0.25 0.5;0.75", 1.0, {}},          {"0.25\t0.5", 1.0, {}},
        {"0.25 abc", 1.0, {}},               {"12abc", 1.0, {}},
        {"0.5 0x10", 1.0, {}},               {"1e-400 0.5", 1.0, {}},
        {"1e 2", 1.0, {}},                   {"1e308", 10.0, {}},
    };
    for (const TypedListCase& c : cases) EXPECT_EQ(ReadTypedList(c.typed, kEveryComma, c.scale), c.values) << c.typed;
}

// Each token takes the module's comma rule: the first comma of each, not of the text.
TEST(ReadTypedList, TheCommaRuleHoldsPerToken)
{
    EXPECT_EQ(ReadTypedList("0,25 0,5", kFirstComma, 1.0), (std::vector<double>{0.25, 0.5}));
    EXPECT_FALSE(ReadTypedList("0,25", kPointOnly, 1.0).has_value());
}

}  // namespace
