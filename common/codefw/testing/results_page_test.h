// The results pages of a framework-A module as its tests open them: the module's results container
// over a context on the language library installed beside the module (language 1) and the
// reference host's unit service, host data of one point, and the pages opened, each closed at the
// end with no window left behind. The module gives its file fixture and its container.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/member_results.h"
#include "common/codefw/module_context.h"
#include "common/codefw/results/mres_results.h"
#include "common/codefw/testing/dialog_test_support.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/unit_service.h"
#include "platform/testing/test_paths.h"

namespace codefwtest {

template <class ModuleTest, std::unique_ptr<codefw::MemberResults> (*CreateResults)()>
class ResultsPageTest : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (this->HasFatalFailure()) return;
        site_ = host::CreateHostObject<host::ClientSite>();
        units_ = host::CreateHostObject<host::UnitService>();
        ASSERT_TRUE(site_ && units_);
        site_->SetLanguage(1);
        site_->SetLanguageDirectory(test_paths::BinDir());
        ASSERT_EQ(context_.SetHostClient(site_.Get()), 1);
        container_ = CreateResults();
        container_->SetContext(&context_);
        container_->SetUnitService(units_.Get());
        windowsBefore_ = StartWindowCount();
    }

    void TearDown() override
    {
        for (HWND window : opened_)
            if (IsWindow(window)) DestroyWindow(window);
        ExpectNoWindowsLeft(windowsBefore_);
        container_.reset();
        objects_ = {};
        context_.FreeLibrary();
        ModuleTest::TearDown();
    }

    codefw::MRES_Results& Container() { return static_cast<codefw::MRES_Results&>(*container_); }

    // The host data of the model's member and its first point, bound to the container.
    void BindHostData(const std::shared_ptr<host::MemberModel>& model)
    {
        objects_ = host::CreateMemberHostObjects(model);
        container_->BindForces(objects_.forces.Get());
        container_->BindSection(objects_.section.Get());
        container_->BindMember(objects_.member.Get());
    }

    // The results page, or the serviceability page, opened by the container; null when none.
    HWND Open() { return Opened(container_->ShowResultsDialog(HWND())); }
    HWND OpenService() { return Opened(container_->ShowServiceDialog(HWND())); }

    static std::vector<int> PictureIds(HWND dialog, int id) { return ShownPictureIds(DialogDriver(dialog), id); }

    // With a language library libraryFile of no page templates in the host's language folder,
    // neither page is made, nor any window.
    void ExpectNoPageWithoutTemplates(const std::string& libraryFile)
    {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / (libraryFile + "_no_pages_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / libraryFile) << "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  1 \"Member\"\nEND\n";
        site_->SetLanguageDirectory(dir.string() + "/");
        const std::size_t windows = platform::ui::WindowCount();
        EXPECT_FALSE(OpenService());
        EXPECT_FALSE(container_->ShowResultsDialog(HWND()));
        EXPECT_EQ(platform::ui::WindowCount(), windows);
        context_.FreeLibrary();
        std::filesystem::remove_all(dir);
    }

    codefw::ModuleContext context_;
    platform::ComPtr<host::ClientSite> site_;
    platform::ComPtr<host::UnitService> units_;
    std::unique_ptr<codefw::MemberResults> container_;
    host::MemberHostObjects objects_;

private:
    HWND Opened(HWND window)
    {
        if (window) opened_.push_back(window);
        platform::ui::PumpMessages();
        return window;
    }

    std::vector<HWND> opened_;
    std::size_t windowsBefore_ = 0;
};

}  // namespace codefwtest
