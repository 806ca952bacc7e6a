// The resources compiled into woodeu: its description string and the framework's hidden window
// of the member-definition shell.
#include <gtest/gtest.h>

#include <string>

#include "modules/woodeu/woodeu_resources.h"
#include "platform/resources/resource_script.h"
#include "platform/ui/window_styles.h"

namespace {

// The dialog expected here does not stand in the script text of OwnResources; it comes in through
// WithFrameworkResources, so a change to the framework's resources can fail this test.
TEST(WoodeuOwnResources, DescriptionAndTheHiddenShellWindow)
{
    platform::resources::ResourceScript script;
    std::string error;
    ASSERT_TRUE(platform::resources::ParseResourceScript(woodeu::OwnResources(), "woodeu", script, error)) << error;
    // The registration facts expect the same description, so the two change together.
    EXPECT_EQ(script.strings.at(1), "EU5 code Data Dimensioning Object");

    const platform::resources::DialogTemplate& shell = script.dialogs.at(1001);
    EXPECT_EQ(shell.caption, "Dialog");
    EXPECT_EQ(shell.style, DWORD(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU));
    // Already implied by the exact style above, but this is the property that keeps the window
    // hidden when it is created.
    EXPECT_EQ(shell.style & WS_VISIBLE, 0U);
    EXPECT_EQ(shell.cx, 186);
    EXPECT_EQ(shell.cy, 95);
    EXPECT_EQ(shell.fontName, "MS Sans Serif");
    EXPECT_EQ(shell.fontSize, 8);
    ASSERT_EQ(shell.controls.size(), 1U);
    const platform::resources::DialogControl& cancel = shell.controls[0];
    // 2 is IDCANCEL, the command a Windows dialog also receives for the Esc key.
    EXPECT_EQ(cancel.id, 2);
    EXPECT_EQ(cancel.text, "Cancel");
    EXPECT_EQ(cancel.className, "BUTTON");
    EXPECT_EQ(cancel.x, 129);
    EXPECT_EQ(cancel.y, 74);
    EXPECT_EQ(cancel.cx, 50);
    EXPECT_EQ(cancel.cy, 14);
}

// The pages of the detailed checks show these pictures of the module's own.
TEST(WoodeuOwnResources, PicturesOfTheDetailedChecksPages)
{
    platform::resources::ResourceScript script;
    std::string error;
    ASSERT_TRUE(platform::resources::ParseResourceScript(woodeu::OwnResources(), "woodeu", script, error)) << error;
    // The module's own script text declares no bitmaps, so these too arrive with the framework's
    // resources.
    for (const int id : {11175, 11176, 11177}) EXPECT_TRUE(script.bitmaps.contains(id)) << id;
}

}  // namespace
