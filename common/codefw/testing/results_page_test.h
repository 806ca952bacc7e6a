// The results pages of a framework-A module as its tests open them: the module's results container
// over a context on the language library installed beside the module (language 1) and the
// reference host's unit service, host data of one point, and the pages opened, each closed at the
// end with no window left behind. The module gives its file fixture and its container.
#pragma once

#include <memory>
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
