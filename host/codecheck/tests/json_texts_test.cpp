// Texts that are not UTF-8 in codecheck's JSON: each byte outside a well-formed sequence written
// \xHH, and a backslash \x5C where it could be read as the start of one, so that every \xHH read
// back is a byte; the document still JSON, and each text not UTF-8 told once.
#include "host/codecheck/output/json_texts.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

using codecheck::JsonTexts;
using codecheck::Utf8Escaped;

constexpr const char* kTold = "codecheck: not UTF-8, written in JSON with \\xHH for each byte outside UTF-8: ";

// The bytes of an ill-formed sequence are escaped one by one, as far as its longest well-formed
// beginning reaches; the next byte starts anew.
TEST(JsonTexts, EachByteOutsideUtf8IsWrittenAsBackslashXAndTwoCapitalDigits)
{
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"beam.json", "beam.json"},
        {"b\xC3\xA9" "am", "b\xC3\xA9" "am"},                     // é, well formed
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},                          // U+FFFD itself
        {"a\\b", "a\\b"},                                          // a backslash before no x, as such
        {"a\\xE9", "a\\x5CxE9"},                                   // four characters, not the byte E9
        {"a\xE9", "a\\xE9"},                                        // the byte E9
        {"C:\\d\xE9", "C:\\x5Cd\\xE9"},                            // any backslash, once escaped
        {"bad\xE9.json", "bad\\xE9.json"},                        // a lead byte before '.'
        {"\xE2\x82", "\\xE2\\x82"},                                // € cut after two of its bytes
        {"\xC0\xAF", "\\xC0\\xAF"},                                // overlong: C0 leads nothing
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                       // a surrogate: ED takes 80 to 9F
        {"\xFF\xFE x", "\\xFF\\xFE x"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8Escaped(c.text), c.escaped) << c.escaped;
}

TEST(JsonTexts, ADocumentWithTextsNotUtf8IsDumpedEscapedAndTellsEachTextOnce)
{
    nlohmann::ordered_json document{{"file", "bad\xE9.json"}, {"x\xFF", {"ok", "\xFF", "\\xFF"}}};
    JsonTexts texts;
    EXPECT_EQ(texts.Dump(document), R"({"file":"bad\\xE9.json","x\\xFF":["ok","\\xFF","\\x5CxFF"]})");
    EXPECT_EQ(texts.Dump(document["file"], 2), R"("bad\\xE9.json")");  // told already
    std::ostringstream err;
    texts.Tell(err);
    EXPECT_EQ(err.str(), std::string(kTold) + "x\\xFF\n" + kTold + "bad\\xE9.json\n" + kTold + "\\xFF\n");

    std::ostringstream nothing;
    JsonTexts clean;
    EXPECT_EQ(clean.Dump({{"file", "beam.json"}}), R"({"file":"beam.json"})");
    clean.Tell(nothing);
    EXPECT_EQ(nothing.str(), "");
}

// Ten texts by name, then how many more were escaped.
TEST(JsonTexts, TenTextsAreToldByNameThenCounted)
{
    JsonTexts texts;
    for (int i = 0; i < 13; ++i) texts.Dump(std::string(1, static_cast<char>('a' + i)) + "\xFF");
    std::ostringstream err;
    texts.Tell(err);
    const std::string told = err.str();
    EXPECT_NE(told.find(std::string(kTold) + "j\\xFF\n"), std::string::npos) << told;
    EXPECT_EQ(told.find("k\\xFF"), std::string::npos) << told;
    EXPECT_TRUE(told.ends_with("codecheck: 3 more texts not UTF-8, written in JSON the same way\n")) << told;
}

}  // namespace
