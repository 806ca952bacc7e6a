// A module's dialog tests over Base, the module's test of its registered module file: the
// language library installed beside the module gives the templates, the host's classes are
// there, and a test must leave no window behind.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "common/codefw/testing/dialog_test_support.h"
#include "host/objects/client_site.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "platform/ui/scripted_user.h"

namespace codefwtest {

template <class Base>
class ModuleDialogTest : public Base {
protected:
    // The module's language library shortName of reportName.
    ModuleDialogTest(std::string shortName, std::string reportName)
        : shortName_(std::move(shortName)), reportName_(std::move(reportName))
    {
    }

    void SetUp() override
    {
        Base::SetUp();
        site_ = host::CreateHostObject<host::ClientSite>();
        ASSERT_TRUE(site_);
        ASSERT_TRUE(LoadInstalledLanguage(*site_.Get(), context_, shortName_, reportName_));
        classes_ = std::make_unique<host::HostClasses>();
        ASSERT_EQ(classes_->Status(), S_OK);
        windowsBefore_ = StartWindowCount();
    }

    void TearDown() override
    {
        ExpectNoWindowsLeft(windowsBefore_);
        classes_.reset();
        context_.FreeLibrary();
        Base::TearDown();
    }

    // Runs run with a scripted user playing actions on each modal dialog; run's answer.
    template <class Run>
    static int Play(Run run, const UserActions& actions)
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy(actions));
        return run();
    }

    codefw::ModuleContext context_;
    platform::ComPtr<host::ClientSite> site_;
    std::unique_ptr<host::HostClasses> classes_;
    std::size_t windowsBefore_ = 0;

private:
    std::string shortName_;
    std::string reportName_;
};

}  // namespace codefwtest
