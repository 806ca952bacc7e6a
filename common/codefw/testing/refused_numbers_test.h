// Every numeric edit of a module's dialogs refuses a text that is no number: typed into the edit,
// the dialog's accept button shows the framework's message, stores nothing in the record or the
// host's objects, and leaves the dialog open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/scripted_dialogs.h"
#include "common/moduleui/testing/refused_numbers.h"
#include "platform/ui/ui_records.h"

namespace codefwtest {

using moduleuitest::kNoNumberListTexts;
using moduleuitest::kNoNumberTexts;

// One dialog of a module and its numeric edits. run opens the dialog once as the module does
// and lets its script play it (a dialog the script opens is cancelled); prepare, when given, runs
// first in the dialog (a switch that enables the edits); kept checks that the record and the
// host's objects the dialog works on are as they were.
struct DialogNumbers {
    std::string dialog;
    std::function<void(const DialogScript&)> run;
    std::vector<int> edits;
    std::function<void()> kept;
    DialogScript prepare = {};
    int accept = IDOK;
    // The texts typed; those of kNoNumberTexts unless a list takes an empty text as no entry.
    std::vector<std::string> texts = kNoNumberTexts;
    // The window that holds the edits (a page of the dialog); the dialog itself by default.
    std::function<DialogDriver(const DialogDriver&)> page = {};
};

// Each text in each edit, each in a run of its own: one message, the framework's, the dialog
// still shown after its accept button, nothing stored once it is cancelled.
inline void ExpectNoNumberRefused(const DialogNumbers& d)
{
    const std::string expected = moduleuitest::RefusedNumberText();
    for (const int edit : d.edits) {
        for (const std::string& text : d.texts) {
            SCOPED_TRACE(d.dialog + ": edit " + std::to_string(edit) + " \"" + text + "\"");
            std::vector<std::string> messages;
            bool shown = false;
            d.run([&](const DialogDriver& driver) {
                if (d.prepare) d.prepare(driver);
                EXPECT_TRUE((d.page ? d.page(driver) : driver).Type(edit, text));
                platform::ui::ClearUiRecords();
                driver.Press(d.accept);
                messages = moduleuitest::ShownMessages();
                shown = IsWindowVisible(driver.Dialog()) != FALSE;
                driver.Cancel();
            });
            EXPECT_EQ(messages, std::vector<std::string>{expected});
            EXPECT_TRUE(shown) << "the dialog closed";
            d.kept();
        }
    }
}

}  // namespace codefwtest
