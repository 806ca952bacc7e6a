// Opening the ultimate results dialog from the results container: modeless dialogs that free
// themselves with their windows, and the failures that open none.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "modules/steeljp/tests/results_dialog_fixture.h"
#include "platform/ui/cframewnd.h"

namespace {

using platform::ui::driver::DialogDriver;
using steeljp_test::ResultsDialogTest;

class ResultsDialogOpen : public ResultsDialogTest {
protected:
    // A language library of the test, in the test's directory, with the given script body.
    void UseLanguage(const std::string& body)
    {
        std::ofstream(dir_ / "steeljp_001.dll") << "RESOURCE-SCRIPT 1\n" << body;
        site_->SetLanguageDirectory(dir_.string());
        context_.FreeLibrary();
    }
};

TEST_F(ResultsDialogOpen, OpensTheTemplateModeless)
{
    CheckBeamColumn();
    const HWND window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(DialogDriver(window).Caption(), "Ultimate limit states");
    EXPECT_TRUE(platform::ui::driver::Visible(window));
    ASSERT_NE(DialogOf(window), nullptr);
    EXPECT_EQ(platform::ui::UiFailures(), std::vector<std::string>{});
}

TEST_F(ResultsDialogOpen, LoadsTheLanguageLibraryFirst)
{
    CheckBeamColumn();
    ASSERT_FALSE(context_.IsLoaded());
    EXPECT_TRUE(Open());
    EXPECT_TRUE(context_.IsLoaded());
    EXPECT_EQ(context_.GetLanguageDllName(), "steeljp_001.dll");
}

TEST_F(ResultsDialogOpen, EachCallOpensOneMoreDialog)
{
    CheckBeamColumn();
    const HWND first = Open();
    const HWND second = Open();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(IsWindow(first));
    EXPECT_NE(DialogOf(first), DialogOf(second));
    EXPECT_EQ(results_->LastResultsDialog(), second);  // the container remembers the second
}

// Destroying the window frees the object (the leak check of the run would find it otherwise).
TEST_F(ResultsDialogOpen, DestroyingTheWindowFreesTheDialog)
{
    CheckBeamColumn();
    const std::size_t objects = platform::ui::GdiObjectCount();
    const HWND window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(platform::ui::GdiObjectCount(), objects + 8);  // four pictures of two bitmaps
    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_EQ(CWnd::FromHandlePermanent(window), nullptr);
    EXPECT_EQ(platform::ui::GdiObjectCount(), objects);
}

TEST_F(ResultsDialogOpen, ParentWithoutWindowObjectCountsAsNone)
{
    CheckBeamColumn();
    const HWND host = CreateWindowEx(0, "Static", "host", WS_POPUP, 0, 0, 100, 100, HWND(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(host);
    const HWND window = Open(host);
    ASSERT_TRUE(window);
    EXPECT_FALSE(GetWindow(window, GW_OWNER));
    DestroyWindow(window);
    DestroyWindow(host);
}

TEST_F(ResultsDialogOpen, ParentWithWindowObjectOwnsTheDialog)
{
    CheckBeamColumn();
    CFrameWnd host;
    ASSERT_TRUE(host.Create("Host"));
    const HWND window = Open(host.m_hWnd);
    ASSERT_TRUE(window);
    EXPECT_EQ(GetWindow(window, GW_OWNER), host.m_hWnd);
    host.DestroyWindow();  // its owned dialog goes with it
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(ResultsDialogOpen, WithoutLanguageLibraryNoneOpens)
{
    CheckBeamColumn();
    site_->SetLanguageDirectory(dir_.string());  // holds no library
    EXPECT_FALSE(Open());
    EXPECT_FALSE(context_.IsLoaded());
}

// The object made for the missing template is freed (the leak check of the run would find it).
TEST_F(ResultsDialogOpen, WithoutTheTemplateNoneOpens)
{
    CheckBeamColumn();
    UseLanguage("STRINGTABLE\n  21030 \"Passed\"\nEND\n");
    EXPECT_FALSE(Open());
    EXPECT_TRUE(context_.IsLoaded());
}

TEST_F(ResultsDialogOpen, WithoutContextNoneOpens)
{
    CheckBeamColumn();
    results_->SetContext(nullptr);
    EXPECT_FALSE(Open());
}

// Controls the template lacks are skipped; the others still get their lines.
TEST_F(ResultsDialogOpen, TemplateWithFewerControls)
{
    CheckBeamColumn();
    UseLanguage("DIALOG 12063 0 0 200 100\n"
                "  CAPTION \"Results\"\n"
                "  STYLE WS_POPUP | WS_VISIBLE\n"
                "  CONTROL STATIC 1101 \"\" 10 10 180 8\n"
                "  CONTROL STATIC 2335 \"\" 10 20 180 8\n"
                "END\n");
    const HWND window = Open();
    ASSERT_TRUE(window);
    std::string sigc, verif2;
    results_->Lines().GetLineSigc(sigc);
    results_->Lines().GetVerifLine2(verif2);
    EXPECT_EQ(DialogDriver(window).Text(1101), sigc);
    EXPECT_EQ(DialogDriver(window).Text(2335), verif2);
    EXPECT_FALSE(sigc.empty());
    EXPECT_EQ(platform::ui::UiFailures(), std::vector<std::string>{});
}

TEST_F(ResultsDialogOpen, NoServiceDialog)
{
    CheckBeamColumn();
    EXPECT_FALSE(results_->ShowServiceDialog(HWND()));
}

}  // namespace
