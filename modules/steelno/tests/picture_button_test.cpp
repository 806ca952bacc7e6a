// One-picture buttons from the steelno module's own bitmaps, as its dialogs create them.
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/dialog_test_support.h"
#include "common/moduleui/picture_button.h"
#include "modules/steelno/tests/module_fixture.h"
#include "platform/resources/resources.h"
#include "platform/ui/cdialog.h"
#include "platform/ui/message_queue.h"

namespace steelno_test {
namespace {

// Builds a live dialog from a template filled in memory and binds a picture button to its one
// static control. One test binds through CreatePictureButton and reads back the bitmap ids shown
// on the control. The other uses the constructor that takes the dialog, with an id the module
// lacks. Both need the window that SetUp creates, because the control is looked up by id in that
// dialog.
constexpr int kPlaceholder = 2152;

// A live dialog with one placeholder control.
class SteelnoPictureButton : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        template_.id = 100;
        template_.caption = "Pictures";
        template_.style = WS_POPUP | WS_VISIBLE | WS_CAPTION;
        template_.cx = 200;
        template_.cy = 100;
        platform::resources::DialogControl placeholder;
        placeholder.className = "STATIC";
        placeholder.id = kPlaceholder;
        placeholder.style = WS_CHILD | WS_VISIBLE;
        placeholder.x = 10;
        placeholder.y = 10;
        placeholder.cx = 20;
        placeholder.cy = 20;
        template_.controls.push_back(placeholder);
        // The control must already be in the template here. If creation fails, the fatal assertion
        // makes gtest skip the test body, but TearDown still runs.
        ASSERT_TRUE(dialog_.CreateIndirect(&template_));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the window goes first, then messages still queued are dropped
        // so that none carries over into the next test.
        dialog_.DestroyWindow();
        platform::ui::ClearMessageQueue();
        ModuleTest::TearDown();
    }

    platform::resources::DialogTemplate template_;
    CDialog dialog_;
};

TEST_F(SteelnoPictureButton, ShowsTheModulesBitmapOnTheControl)
{
    moduleui::PictureButton button;
    moduleui::CreatePictureButton(button, &dialog_, kPlaceholder, 10058);
    ASSERT_NE(button.Control(), nullptr);
    EXPECT_EQ(button.Control()->m_hWnd, ::GetDlgItem(dialog_.m_hWnd, kPlaceholder));
    const std::vector<int> shown = codefwtest::ShownPictureIds(button.Control()->m_hWnd);
    // Fatal because front() on an empty vector is undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 10058);
}

// 10077 and 10078 are no bitmaps of the module: the control stays unattached.
TEST_F(SteelnoPictureButton, ABitmapTheModuleLacksAttachesNothing)
{
    moduleui::PictureButton button(&dialog_, kPlaceholder, 10077);
    // A failed attachment still yields a control object; only its window handle stays empty, so
    // the two are checked separately.
    ASSERT_NE(button.Control(), nullptr);
    EXPECT_FALSE(button.Control()->m_hWnd);
}

}  // namespace
}  // namespace steelno_test
