// What the dialog tests of both frameworks type into a numeric edit to see it refused, and the
// round of a detailed-checks tab dialog: a text typed on a page, then Calculate and the store
// command, each of which must show the framework's message and leave the dialog open.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/cwinapp.h"
#include "platform/ui/message_box.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/ui_records.h"

namespace moduleuitest {

// NaN, a number beyond a double either way, a hexadecimal number, a word and nothing: none is a
// number.
inline const std::vector<std::string> kNoNumberTexts = {"nan", "1e400", "1e-400", "0x10", "abc", ""};
// The same for a list of numbers, where an empty text is the empty list, and a token that is a
// number only up to some point (letters, a bare exponent, a semicolon or tab where only a blank
// separates) is none, however many numbers stand before it.
inline const std::vector<std::string> kNoNumberListTexts = {
    "nan", "1e400", "1e-400", "0x10", "abc", "0.25 abc", "12abc", "1e", "0.25 0.5;0.75", "0.25\t0.5"};

// The framework's message that a number was expected.
inline std::string RefusedNumberText() { return platform::ui::FrameworkString(AFX_IDP_PARSE_REAL); }

// The messages shown since the records were last cleared.
inline std::vector<std::string> ShownMessages()
{
    std::vector<std::string> texts;
    for (const auto& box : platform::ui::MessageBoxes()) texts.push_back(box.text);
    return texts;
}

// Types text into the edit of page, then presses each of commands on the dialog (Calculate, the
// store command), expecting the dialog still shown after each; the messages they showed.
inline std::vector<std::string> TypeThenPress(const platform::ui::driver::DialogDriver& dialog,
                                              const platform::ui::driver::DialogDriver& page, int edit,
                                              const std::string& text, std::initializer_list<int> commands)
{
    EXPECT_TRUE(page.Type(edit, text));
    platform::ui::ClearUiRecords();
    for (const int command : commands) {
        EXPECT_TRUE(dialog.Press(command)) << command;
        EXPECT_TRUE(platform::ui::driver::Visible(dialog.Dialog())) << command;
    }
    return ShownMessages();
}

}  // namespace moduleuitest
