#include "host/memberrun/text_content.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using codecheck::HasContent;

TEST(TextContent, WhatSaysSomethingAndWhatStandsIn)
{
    const struct {
        const char* text;
        bool content;
    } cases[] = {
        {"", false},
        {"   ", false},
        {"\t", false},
        {"[base GetProfLineComponent 14 2]", false},  // a presentation base's answer
        {"[code Group]", false},
        {"[code GetMaterLineComponent 2 4]       fy;d = 235 N/mm2", false},  // one within a text
        {"S235 [base Ratio]", false},
        {"a [b [code Point] c", false},
        {"Member %s fails", false},  // a conversion never substituted
        {"%d members", false},
        {"%ld", false},
        {"%c", false},
        {"N = %f kN", false},
        {"N = %lf kN", false},
        {"[T21029]", false},  // a text number the language library lacks
        {"x [T-5] y", false},
        {"0.391511 < 1", true},
        {"Tau z,d/f v,d = 0.65051/1.66154 = 0.391511 < 1    [5.1.7.1]", true},
        {"[kN]", true},      // a unit in brackets: no operation after a blank
        {"[mm / m]", true},  // a lower-case word and a blank, but no capital after it
        {"fy;d = 235 [kN] [mm / m]", true},
        {"[code Point", true},  // never closed
        {"x [Code Point] y", true},  // the owner is a lower-case word
        {"5 %", true},       // a percent sign alone is text
        {"100 % utilised", true},
        {"100 % d", true},
        {"[Tx]", true},
        {"[T12", true},
        {"[T]", true},
        // longer than a block of sixteen: what decides may lie in the block or in the rest
        {"                \t\t\t   ", false},
        {"                       x", true},
        {"x                       ", true},
        {"Buckling length of the member %s", false},
        {"[code Point] and a long tail of words", false},
        {"a long head of words before [code Point]", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasContent(std::string(c.text)), c.content) << '"' << c.text << '"';
        // a blank text is no stand-in; any other text without content is one
        const bool blank = std::string(c.text).find_first_not_of(" \t") == std::string::npos;
        EXPECT_EQ(codecheck::IsStandIn(std::string(c.text)), !blank && !c.content) << '"' << c.text << '"';
        const std::string utf8(c.text);
        EXPECT_EQ(HasContent(std::u16string(utf8.begin(), utf8.end())), c.content) << '"' << c.text << "\" in UTF-16";
    }
}

// Texts are read in blocks, a short one in pieces from its start and its end: a single
// character that decides, in every place of every length up to two blocks, decides.
TEST(TextContent, OneCharacterDecidesInAnyPlaceOfAnyLength)
{
    using codecheck::KindOf;
    using codecheck::TextKind;
    for (std::size_t length = 0; length <= 34; ++length) {
        const std::string blanks(length, ' ');
        EXPECT_EQ(KindOf(blanks), TextKind::Blank) << length;
        EXPECT_EQ(KindOf(std::u16string(length, u'\t')), TextKind::Blank) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string said = blanks;
            said[at] = 'x';
            EXPECT_EQ(KindOf(said), TextKind::Content) << length << " " << at;
            EXPECT_EQ(KindOf(std::u16string(said.begin(), said.end())), TextKind::Content) << length << " " << at;
            if (at + 1 == length) continue;
            std::string standIn = said;
            standIn[at] = '%';
            standIn[at + 1] = 's';
            EXPECT_EQ(KindOf(standIn), TextKind::StandIn) << length << " " << at;
            EXPECT_EQ(KindOf(std::u16string(standIn.begin(), standIn.end())), TextKind::StandIn) << length << " " << at;
        }
    }
}

TEST(TextContent, TheTallyNamesTheFirstExpectedTextWithoutContent)
{
    codecheck::TextTally tally;
    tally.Expected(std::string_view("a value"), [] { return std::string("first"); });
    tally.Optional(std::string_view(""), [] { return std::string("an empty optional text"); });
    EXPECT_EQ(tally.FirstMissing(), "");
    tally.Expected(std::string_view(""), [] { return std::string("second"); });
    tally.Optional(std::string_view("[base Ratio]"), [] { return std::string("third"); });
    EXPECT_EQ(tally.FirstMissing(), "second");
    EXPECT_EQ(tally.WithContent(), 1);

    codecheck::TextTally standIn;
    standIn.Optional(std::string_view("[base Ratio]"), [] { return std::string("a stand-in"); });
    EXPECT_EQ(standIn.FirstMissing(), "a stand-in");
}

}  // namespace
