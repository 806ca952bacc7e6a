// The coefficient of a picture choice comes from the module's table, with the plain-one rule on
// the kind the table names.
#include <gtest/gtest.h>

#include "common/codefw/code_module.h"
#include "common/codefw/picture_coefficients.h"

namespace {

using codefw::PictureCoefficient;

constexpr double kMinus1e11 = -1e11;
constexpr double kKindTwo[] = {0.25, -3.0};
constexpr double kKindFive[] = {4.0, kMinus1e11, codefw::kCoefficientUserFactor};
constexpr codefw::PictureCoefficientList kLists[] = {{2, kKindTwo}, {5, kKindFive}};
constexpr codefw::PictureCoefficients kCoefficients{.lists = kLists, .plainOneKind = 5};

TEST(PictureCoefficients, EachKindReadsItsOwnListAndOutsideIsOne)
{
    const struct {
        int kind;
        SHORT index;
        double expected;
    } cases[] = {
        {2, 0, 0.25}, {2, 1, -3.0}, {2, 2, 1.0},  {2, -1, 1.0}, {5, 0, 4.0},
        {5, 2, codefw::kCoefficientUserFactor},   {5, 3, 1.0},  {0, 0, 1.0}, {3, 1, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureCoefficient(kCoefficients, c.kind, c.index, false), c.expected) << c.kind << " " << c.index;
}

TEST(PictureCoefficients, ThePlainOneKindReadsMinus1e11AsOneUnlessRaw)
{
    EXPECT_EQ(PictureCoefficient(kCoefficients, 5, 1, false), 1.0);
    EXPECT_EQ(PictureCoefficient(kCoefficients, 5, 1, true), kMinus1e11);
    constexpr codefw::PictureCoefficients kNoRule{.lists = kLists};
    EXPECT_EQ(PictureCoefficient(kNoRule, 5, 1, false), kMinus1e11);
}

// The test executable's module has no coefficients: every choice reads 1.0.
TEST(PictureCoefficients, AModuleWithoutTableReadsOne)
{
    for (int kind : {0, 3, 7, 8})
        EXPECT_EQ(PictureCoefficient(kind, 1, false), 1.0) << kind;
}

}  // namespace
