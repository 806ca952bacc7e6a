// A dialog with placeholder controls for icon menus, which notes what its controls post to it.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/micm_constants.h"
#include "common/moduleui/tests/picture_test_module.h"
#include "platform/resources/resources.h"
#include "platform/ui/cdialog.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/ui_records.h"

namespace moduleui::testing {

// A message as the dialog received it. Two are equal only when all three fields match, so the
// tests compare whole lists of notes.
struct Posted {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    friend bool operator==(const Posted&, const Posted&) = default;
};

// Builds the note expected for a selection change: the control id in wParam, the item in the low
// word of lParam and 1 or 0 in the high word. Item 1 selected gives 0x00010001.
inline Posted Selected(UINT controlId, int item, bool selected = true)
{
    return Posted{ICM_NOTIFY_SELECT, controlId, MAKELPARAM(static_cast<WORD>(item), selected ? 1 : 0)};
}

class NoteDialog : public CDialog {
public:
    std::vector<Posted> notes;

    // Selection and double-click notes are recorded in the order they arrive and end here.
    // Everything else must go on to CDialog, which makes the dialog work.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == ICM_NOTIFY_SELECT || message == ICM_NOTIFY_DBLCLK) {
            notes.push_back({message, wParam, lParam});
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
};

inline constexpr int kEditId = 1000;  // first in tab order: it has the focus at the start
inline constexpr int kMenuId = 1001;
inline constexpr int kButtonId = 1002;

// Positions are in dialog units. The template is built in memory, so the tests need no dialog
// resource.
inline platform::resources::DialogTemplate PlaceholderDialog()
{
    platform::resources::DialogTemplate dialog;
    dialog.id = 100;
    dialog.caption = "Pictures";
    dialog.style = WS_POPUP | WS_VISIBLE | WS_CAPTION;
    dialog.cx = 300;
    dialog.cy = 200;
    platform::resources::DialogControl edit;
    edit.className = "EDIT";
    edit.id = kEditId;
    edit.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    edit.x = 100;
    edit.y = 10;
    edit.cx = 40;
    edit.cy = 12;
    dialog.controls.push_back(edit);
    // The placeholders supply the windows that the controls look up by id. They stand well apart,
    // at 10 and 150, so a control that grows to the size of its pictures doesn't reach the other
    // one.
    for (int id : {kMenuId, kButtonId}) {
        platform::resources::DialogControl placeholder;
        placeholder.className = "STATIC";
        placeholder.id = id;
        placeholder.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        placeholder.x = 10;
        placeholder.y = id == kMenuId ? 10 : 150;
        placeholder.cx = 20;
        placeholder.cy = 20;
        dialog.controls.push_back(placeholder);
    }
    return dialog;
}

// The test executable's pictures and a live dialog; the queue and the records start empty.
class MIcmDialog : public PictureModule {
protected:
    // Pumping first delivers what creating the dialog has posted. Only then are the records and
    // notes cleared, or a test would find those messages among its own.
    void SetUp() override
    {
        PictureModule::SetUp();
        template_ = PlaceholderDialog();
        ASSERT_TRUE(dialog_.CreateIndirect(&template_));
        platform::ui::PumpMessages();
        platform::ui::ClearUiRecords();
        dialog_.notes.clear();
    }
    // The window goes first and the queue is cleared after it, so that nothing posted during
    // destruction is left for the next test.
    void TearDown() override
    {
        dialog_.DestroyWindow();
        platform::ui::ClearMessageQueue();
        PictureModule::TearDown();
    }

    // The caller has to hand the handle on or free it.
    HBITMAP Load(WORD id) const { return LoadBitmap(self_, MAKEINTRESOURCE(id)); }

    platform::resources::DialogTemplate template_;
    NoteDialog dialog_;
};

}  // namespace moduleui::testing
