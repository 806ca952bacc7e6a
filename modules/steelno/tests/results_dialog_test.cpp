// steelno's results pages over a results container: the serviceability page shows its template
// alone; a page the user closed is gone for good and the container opens the next one. The
// language library is the one installed beside the module.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/results/mres_results.h"
#include "common/codefw/testing/dialog_test_support.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/unit_service.h"
#include "modules/steelno/results/ns_results.h"
#include "modules/steelno/tests/module_fixture.h"
#include "platform/testing/test_paths.h"

namespace steelno_test {
namespace {

using codefwtest::DialogDriver;

constexpr int kServiceText = 1001;

class ResultsPages : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        site_ = host::CreateHostObject<host::ClientSite>();
        units_ = host::CreateHostObject<host::UnitService>();
        ASSERT_TRUE(site_ && units_);
        site_->SetLanguage(1);
        site_->SetLanguageDirectory(test_paths::BinDir());
        ASSERT_EQ(context_.SetHostClient(site_.Get()), 1);
        container_ = steelno::CreateMemberResults();
        container_->SetContext(&context_);
        container_->SetUnitService(units_.Get());
        windowsBefore_ = codefwtest::StartWindowCount();
    }

    void TearDown() override
    {
        for (HWND window : opened_)
            if (IsWindow(window)) DestroyWindow(window);
        codefwtest::ExpectNoWindowsLeft(windowsBefore_);
        container_.reset();
        context_.FreeLibrary();
        ModuleTest::TearDown();
    }

    codefw::MRES_Results& Container() { return static_cast<codefw::MRES_Results&>(*container_); }

    HWND OpenService()
    {
        const HWND window = container_->ShowServiceDialog(HWND());
        if (window) opened_.push_back(window);
        platform::ui::PumpMessages();
        return window;
    }

    codefw::ModuleContext context_;
    platform::ComPtr<host::ClientSite> site_;
    platform::ComPtr<host::UnitService> units_;
    std::unique_ptr<codefw::MemberResults> container_;
    std::vector<HWND> opened_;
    std::size_t windowsBefore_ = 0;
};

// The page loads the language library itself (language 0: the host's) and keeps the template's
// text; a page the user closed is never reached again, and the next request opens a new one.
TEST_F(ResultsPages, ServicePageShowsItsTemplateAndReopensAfterItClosed)
{
    const HWND first = OpenService();
    ASSERT_TRUE(first);
    EXPECT_TRUE(context_.IsLoaded());
    const DialogDriver d(first);
    EXPECT_EQ(d.Caption(), "Serviceability limit states");
    EXPECT_EQ(d.Text(kServiceText), "Deflections are checked with the member's deflection limits.");
    EXPECT_EQ(Container().LastServiceDialog(), first);

    DestroyWindow(first);  // the user closes it: the page frees itself
    platform::ui::PumpMessages();
    EXPECT_FALSE(IsWindow(first));
    const HWND second = OpenService();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(Container().LastServiceDialog(), second);
    EXPECT_EQ(DialogDriver(second).Text(kServiceText), "Deflections are checked with the member's deflection limits.");
}

// A language library without the page templates: no page and no window.
TEST_F(ResultsPages, NoTemplateNoPage)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("steelno_results_pages_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "stno_001.dll") << "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  1 \"Member\"\nEND\n";
    site_->SetLanguageDirectory(dir.string() + "/");
    const std::size_t windows = platform::ui::WindowCount();
    EXPECT_FALSE(OpenService());
    EXPECT_FALSE(container_->ShowResultsDialog(HWND()));
    EXPECT_EQ(platform::ui::WindowCount(), windows);
    context_.FreeLibrary();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace steelno_test
