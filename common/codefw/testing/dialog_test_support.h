// What a module's dialog tests share: a scripted user that plays a modal dialog, the check that a
// test leaves no window behind, clicks on a picture menu, the pictures a picture control shows,
// and the host site and module context on the language library installed beside the module.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "common/moduleui/micm.h"
#include "host/objects/client_site.h"
#include "platform/testing/test_paths.h"
#include "platform/ui/cdialog.h"
#include "platform/ui/gdi.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/ui_records.h"

namespace codefwtest {

using platform::ui::driver::DialogDriver;
// What the user does in a dialog the test opens.
using UserActions = std::function<void(DialogDriver&)>;

// A scripted user that plays each modal dialog with actions; without actions a dialog shown is a
// failure of the test.
inline platform::ui::ScriptedUser PlayedBy(const UserActions& actions)
{
    return [actions](CDialog& shown) {
        DialogDriver driver(shown);
        if (actions) actions(driver);
        else ADD_FAILURE() << "a dialog was opened: " << driver.Caption();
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

// Clicks (or double clicks) the middle of item of a picture control; false when there is no
// such item.
inline bool ClickItem(const DialogDriver& driver, int control, int item, bool twice = false)
{
    const moduleui::MIcm* menu = PictureControl(driver.Item(control));
    if (menu == nullptr || item < 0 || item >= menu->Items().Count()) return false;
    const RECT& r = menu->Items().At(item).rect;
    const int x = (r.left + r.right) / 2;
    const int y = (r.top + r.bottom) / 2;
    return twice ? driver.DoubleClickAt(control, x, y) : driver.ClickAt(control, x, y);
}

// The chosen item of a picture menu, -1 for none, -2 when the control is no picture menu.
inline int ChosenItem(const DialogDriver& driver, int control)
{
    const moduleui::MIcm* menu = PictureControl(driver.Item(control));
    return menu ? menu->GetSelection() : -2;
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

inline std::vector<int> ShownPictureIds(const DialogDriver& driver, int control)
{
    return ShownPictureIds(driver.Item(control));
}

// The site in language 1 on the folder of the installed language libraries, and the context on
// the module's library shortName of reportName.
inline ::testing::AssertionResult LoadInstalledLanguage(host::ClientSite& site, codefw::ModuleContext& context,
                                                        const std::string& shortName, const std::string& reportName)
{
    site.SetLanguage(1);
    site.SetLanguageDirectory(test_paths::BinDir());
    if (context.SetHostClient(&site) != 1) return ::testing::AssertionFailure() << "the host site was refused";
    context.SetResourceNames(shortName, reportName, 1);
    if (context.LoadLanguageLibrary() != 0) return ::testing::AssertionFailure() << "no language library " << shortName;
    return ::testing::AssertionSuccess();
}

}  // namespace codefwtest
