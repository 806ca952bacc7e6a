// The check-line list: which lines are added, how they are capped, how the array grows, and which
// line governs.
#include <gtest/gtest.h>

#include <limits>

#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/nlib_settings.h"

namespace {

using namespace nenlib;

// Used only as input in the capping cases: NaN compares unequal even to itself, so an expected
// value of NaN would fail every EXPECT_EQ.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Holds one list as the library sees it: a count and an array pointer that are passed by address
// together, so an add can allocate or grow the array and raise the count. Each test starts from a
// null array and a count of 0.
class CheckLinesTest : public testing::Test {
protected:
    // Runs also when an ASSERT ends a test early. The body executes before the members are
    // destroyed, so context_ is still usable here.
    ~CheckLinesTest() override { ResetCheckLines(&context_, &count_, &lines_); }

    // Returns the number of lines added, 1 or 0. The default value of 1 lies above 1e-6, so the
    // components 1, 2 and 3 stay far under their cap, and a test varies only what it names.
    int16_t Line(float ratio, float value = 1.0f, int16_t clause2 = 22106, int16_t status = 2)
    {
        return AddCheckLine(&context_, &count_, &lines_, 3, 0.0f, kStandardNen6771, clause2, 22309, value, status,
                            1.0f, 2.0f, 3.0f, ratio);
    }
    // The message number comes first here but last in AddMessage. The clauses default to 0, so two
    // calls with the same number count as the same message.
    int16_t Message(int16_t number, int16_t clause1 = 0, int16_t clause2 = 0, int16_t clause3 = 0)
    {
        return AddMessage(&context_, &count_, &lines_, 0, 0.0f, clause1, clause2, clause3, number);
    }
    // Needs a count of at least 1; on an empty list the index would be -1.
    const NLIB_CheckLine& Last() const { return lines_[count_ - 1]; }

    NLIB_Context context_{kVariantNen};
    int16_t count_ = 0;
    NLIB_CheckLine* lines_ = nullptr;
};

TEST_F(CheckLinesTest, AVerificationLineKeepsWhatItWasGiven)
{
    ASSERT_EQ(1, AddCheckLine(&context_, &count_, &lines_, 4, 0.25f, 26771, 22106, 22309, 3.0f, 2, 10.0f, -20.0f,
                              30.0f, 0.75f));
    ASSERT_EQ(1, count_);
    const NLIB_CheckLine& line = lines_[0];
    EXPECT_EQ(4, line.Point);
    EXPECT_EQ(0.25f, line.Aux);
    EXPECT_EQ(26771, line.Clause1);
    EXPECT_EQ(22106, line.Clause2);
    EXPECT_EQ(22309, line.Clause3);
    EXPECT_EQ(3.0f, line.Value);
    EXPECT_EQ(2, line.Status);
    EXPECT_EQ(10.0f, line.C1);
    EXPECT_EQ(-20.0f, line.C2);
    EXPECT_EQ(30.0f, line.C3);
    EXPECT_EQ(0.75f, line.Ratio);
}

TEST_F(CheckLinesTest, AMessageIsItsNumberWithStatusMinusTwoAndNoComponents)
{
    ASSERT_EQ(1, AddMessage(&context_, &count_, &lines_, 2, -1.0f, 26300, 26304, 5, 75));
    const NLIB_CheckLine& line = Last();
    EXPECT_EQ(2, line.Point);
    EXPECT_EQ(-1.0f, line.Aux);
    EXPECT_EQ(26300, line.Clause1);
    EXPECT_EQ(26304, line.Clause2);
    EXPECT_EQ(5, line.Clause3);
    EXPECT_EQ(75.0f, line.Value);
    EXPECT_EQ(kStatusMessage, line.Status);
    EXPECT_EQ(0.0f, line.C1);
    EXPECT_EQ(0.0f, line.C2);
    EXPECT_EQ(0.0f, line.C3);
    EXPECT_EQ(0.0f, line.Ratio);
}

// The limit is inclusive, since 0.01 itself is kept. It looks at the signed ratio, so -3 is
// dropped despite its size.
TEST_F(CheckLinesTest, RatiosBelowOneHundredthAreDroppedExceptForMessages)
{
    EXPECT_EQ(0, Line(0.005f));
    EXPECT_EQ(0, Line(-3.0f));
    EXPECT_EQ(0, count_);
    EXPECT_EQ(1, Line(0.01f));
    EXPECT_EQ(1, Message(57));  // ratio 0
    EXPECT_EQ(2, count_);
}

TEST_F(CheckLinesTest, AMessageAlreadyListedIsNotAddedAgain)
{
    // The steps build on one another: each is compared with all lines left by the earlier ones.
    // Steps 1, 4, 5 and 6 add a line, so the count ends at 4; step 7 is refused because of step 6.
    const struct {
        int16_t number, clause1, clause2, clause3;
        int16_t added;
    } steps[] = {
        {57, 0, 0, -1, 1},
        {57, 0, 0, -1, 0},          // the same message
        {57, 0, 0, 4, 0},           // the third clause is not compared
        {58, 0, 0, -1, 1},          // another number
        {57, 26300, 0, -1, 1},      // the same number under another standard
        {57, 26300, 26304, -1, 1},  // or another clause
        {57, 26300, 26304, 0, 0},
    };
    int16_t expectedCount = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.number << " " << s.clause1 << " " << s.clause2 << " " << s.clause3);
        EXPECT_EQ(s.added, Message(s.number, s.clause1, s.clause2, s.clause3));
        expectedCount = static_cast<int16_t>(expectedCount + s.added);
        EXPECT_EQ(expectedCount, count_);
    }
}

TEST_F(CheckLinesTest, AMessageMatchesAnyLineOfItsClausesWithinOneHundredthOfItsNumber)
{
    // a verification line whose value is 3, under the clauses 26771 and 22106
    ASSERT_EQ(1, Line(0.5f, 3.0f));
    // Goes through AddCheckLine because AddMessage takes a whole number. 3.005 is 0.005 from the
    // listed 3 and counts as the same; 3.02 below is 0.02 away and is added. The listed line is a
    // verification line, so its status plays no part in the match.
    EXPECT_EQ(0, AddCheckLine(&context_, &count_, &lines_, 0, 0.0f, kStandardNen6771, 22106, 0, 3.005f,
                              kStatusMessage, 0, 0, 0, 0));
    EXPECT_EQ(0, Message(3, kStandardNen6771, 22106));
    EXPECT_EQ(1, AddCheckLine(&context_, &count_, &lines_, 0, 0.0f, kStandardNen6771, 22106, 0, 3.02f,
                              kStatusMessage, 0, 0, 0, 0));
    EXPECT_EQ(2, count_);
}

TEST_F(CheckLinesTest, VerificationLinesAreNotDeduplicated)
{
    EXPECT_EQ(1, Line(0.5f));
    EXPECT_EQ(1, Line(0.5f));
    EXPECT_EQ(2, count_);
}

TEST_F(CheckLinesTest, RatiosAndComponentsAreCapped)
{
    // The cap on the components follows from the value: 1e15 normally, 999 when the value is
    // practically 0. With value 1e-7 a component of 1000 becomes 999, while the value itself is
    // stored unchanged. An infinite ratio of either sign becomes 999 and is therefore not dropped
    // as too small.
    const struct {
        float value, component, ratio;
        float storedValue, storedComponent, storedRatio;
    } cases[] = {
        {1.0f, 2e15f, 1500.0f, 1.0f, 1e15f, 999.0f},
        {0.0f, 2e15f, 0.5f, 0.0f, 999.0f, 0.5f},      // |value| <= 1e-6: cap 999
        {1e-7f, 1000.0f, 0.5f, 1e-7f, 999.0f, 0.5f},
        {2.0f, -5e15f, 0.5f, 2.0f, -5e15f, 0.5f},     // only the smaller of the component and the cap
        {1.0f, kNaN, kNaN, 1.0f, 1e15f, 999.0f},      // not finite: the cap, and a ratio of 999
        {0.0f, kInf, kInf, 0.0f, 999.0f, 999.0f},
        {1.0f, -kInf, -kInf, 1.0f, 1e15f, 999.0f},
        {kNaN, 5.0f, 0.5f, 0.0f, 5.0f, 0.5f},         // a value without a finite number is 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.component << " " << c.ratio);
        ASSERT_EQ(1, AddCheckLine(&context_, &count_, &lines_, 1, 0.0f, 26771, 22106, 22309, c.value, 3,
                                  c.component, c.component, c.component, c.ratio));
        const NLIB_CheckLine& line = Last();
        EXPECT_EQ(c.storedValue, line.Value);
        EXPECT_EQ(c.storedComponent, line.C1);
        EXPECT_EQ(c.storedComponent, line.C2);
        EXPECT_EQ(c.storedComponent, line.C3);
        EXPECT_EQ(c.storedRatio, line.Ratio);
    }
}

TEST_F(CheckLinesTest, TheArrayGrowsInStepsOfTwentyAndKeepsItsLines)
{
    ASSERT_EQ(1, Line(0.5f, 1.0f));
    EXPECT_EQ(20, CountCheckLineArray(lines_));
    // Kept for comparing addresses only; once the array has grown this pointer may no longer be
    // valid.
    const NLIB_CheckLine* first = lines_;
    for (int i = 2; i <= 20; ++i) {
        ASSERT_EQ(1, Line(0.5f, static_cast<float>(i)));
    }
    EXPECT_EQ(first, lines_);  // no reallocation while there is room
    EXPECT_EQ(20, CountCheckLineArray(lines_));
    ASSERT_EQ(1, Line(0.5f, 21.0f));
    EXPECT_EQ(40, CountCheckLineArray(lines_));
    // Stops the test before the loop reads entries that may not exist.
    ASSERT_EQ(21, count_);
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(static_cast<float>(i + 1), lines_[i].Value) << i;
    }
}

TEST_F(CheckLinesTest, ACountBeyondTheArrayAddsNothing)
{
    ASSERT_EQ(1, Line(0.5f));
    // The array has room for 20 lines, so a count of 21 cannot belong to it. The add must refuse
    // and leave the count as it is.
    count_ = 21;
    EXPECT_EQ(0, Line(0.5f));
    EXPECT_EQ(21, count_);
    // Restores the true count, so that the destructor resets a consistent list.
    count_ = 1;
}

TEST_F(CheckLinesTest, ResetEmptiesTheList)
{
    ASSERT_EQ(1, Line(0.5f));
    // The destructor resets once more afterwards, so resetting an already empty list has to work.
    ResetCheckLines(&context_, &count_, &lines_);
    EXPECT_EQ(0, count_);
    EXPECT_EQ(nullptr, lines_);
}

TEST_F(CheckLinesTest, TheGoverningLineIsTheFirstOfTheLargestRatioAmongTheChecks)
{
    const struct {
        float ratio;
        int16_t status;
    } lines[] = {
        {0.0f, kStatusMessage}, {0.5f, 2}, {0.9f, 0}, {2.0f, -1}, {0.9f, 3},
    };
    for (const auto& l : lines) {
        if (l.status == kStatusMessage) {
            ASSERT_EQ(1, Message(57));
        } else {
            ASSERT_EQ(1, Line(l.ratio, 1.0f, 22106, l.status));
        }
    }
    float ratio = 0.0f;
    // A start value that is no line number, which shows that the call really writes its result.
    int16_t lineNo = -5;
    FindGoverningCheckLine(&context_, count_, lines_, &ratio, &lineNo);
    EXPECT_EQ(0.9f, ratio);
    // Line numbers count from 1, so this is lines_[2]. Status 0 takes part in the search.
    EXPECT_EQ(3, lineNo);  // not the negative status of line 4, nor the later 0.9 of line 5
}

TEST_F(CheckLinesTest, OfTwoEqualRatiosTheFirstGoverns)
{
    ASSERT_EQ(1, Line(0.8f));
    ASSERT_EQ(1, Line(0.8f));
    float ratio = 0.0f;
    int16_t lineNo = 0;
    FindGoverningCheckLine(&context_, count_, lines_, &ratio, &lineNo);
    EXPECT_EQ(0.8f, ratio);
    EXPECT_EQ(1, lineNo);
}

TEST_F(CheckLinesTest, AListOfMessagesOnlyHasNoGoverningLine)
{
    // The first call runs on a null array with count 0. Line number 0 means that no line governs,
    // with -0.001 as the ratio.
    float ratio = 0.0f;
    int16_t lineNo = -5;
    FindGoverningCheckLine(&context_, count_, lines_, &ratio, &lineNo);
    EXPECT_EQ(-0.001f, ratio);
    EXPECT_EQ(0, lineNo);

    // Messages carry ratio 0, which is larger than -0.001, so they have to be skipped by their
    // status and not by their ratio.
    ASSERT_EQ(1, Message(57));
    ASSERT_EQ(1, Message(45));
    FindGoverningCheckLine(&context_, count_, lines_, &ratio, &lineNo);
    EXPECT_EQ(-0.001f, ratio);
    EXPECT_EQ(0, lineNo);
}

TEST_F(CheckLinesTest, LinesFoundByTheirSecondOrThirdClauseSkipMessages)
{
    // This message has the clauses sought in both fields and stands first, so a search that did
    // not skip messages would return 1 instead of 2.
    ASSERT_EQ(1, Message(22106, 0, 22106, 22309));
    ASSERT_EQ(1, Line(0.5f, 1.0f, 22106));  // Clause3 22309
    ASSERT_EQ(1, Line(0.6f, 1.0f, 22200));
    EXPECT_EQ(2, FindLineByClause2(&context_, count_, lines_, 22106));
    EXPECT_EQ(3, FindLineByClause2(&context_, count_, lines_, 22200));
    EXPECT_EQ(0, FindLineByClause2(&context_, count_, lines_, 22309));
    EXPECT_EQ(2, FindLineByClause3(&context_, count_, lines_, 22309));
    EXPECT_EQ(0, FindLineByClause3(&context_, count_, lines_, 22106));
}

}  // namespace
