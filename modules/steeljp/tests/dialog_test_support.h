// What the dialog tests share: a scripted user that plays a modal dialog, the check that a test
// leaves no window behind, and the pictures a picture control shows.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/micm.h"
#include "platform/ui/cdialog.h"
#include "platform/ui/gdi.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/ui_records.h"

namespace steeljp_test {

using platform::ui::driver::DialogDriver;
// What the user does in a dialog the test opens.
using UserActions = std::function<void(DialogDriver&)>;
// What the user does in one dialog; it ends the dialog itself.
using DialogScript = std::function<void(const DialogDriver& dialog)>;

// A scripted user that plays each modal dialog with actions; without actions a dialog shown is a
// failure of the test.
inline platform::ui::ScriptedUser PlayedBy(const UserActions& actions)
{
    return [actions](CDialog& shown) {
        DialogDriver driver(shown);
        if (actions) actions(driver);
        else ADD_FAILURE() << "a parameter dialog was opened: " << driver.Caption();
    };
}

// The windows open as a test starts, with the records of earlier tests cleared.
inline std::size_t StartWindowCount()
{
    const std::size_t count = platform::ui::WindowCount();
    platform::ui::ClearUiRecords();
    return count;
}

// Drops the messages still queued; every window made since StartWindowCount must be gone.
inline void ExpectNoWindowsLeft(std::size_t before)
{
    platform::ui::ClearMessageQueue();
    EXPECT_EQ(platform::ui::WindowCount(), before) << "windows left behind";
}

// The picture control behind a window, null when it is none.
inline moduleui::MIcm* PictureControl(HWND control)
{
    return dynamic_cast<moduleui::MIcm*>(CWnd::FromHandlePermanent(control));
}

// The resource ids of the one picture a control shows, normal then selected (0 for none);
// empty when it shows no picture or more than one.
inline std::vector<int> ShownPictureIds(HWND control)
{
    const moduleui::MIcm* picture = PictureControl(control);
    if (picture == nullptr || picture->Items().Count() != 1) return {};
    std::vector<int> ids;
    for (const moduleui::MIcmOwnedBitmap* bitmap : {&picture->Items().At(0).normal, &picture->Items().At(0).selected}) {
        const auto resource = platform::ui::BitmapResource(bitmap->Get());
        ids.push_back(resource ? resource->id : 0);
    }
    return ids;
}

}  // namespace steeljp_test
