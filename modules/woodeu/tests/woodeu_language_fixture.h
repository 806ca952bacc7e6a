// The English language library installed beside the module, reached as the module reaches it:
// a host client naming the directory, bound for the test and released after it.
#pragma once

#include <gtest/gtest.h>

#include "common/timberfw/ec5_context.h"
#include "common/timberfw/timber_module.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "platform/testing/test_paths.h"

class WoodeuLanguage : public ::testing::Test {
protected:
    void SetUp() override
    {
        site_ = host::CreateHostObject<host::ClientSite>();
        ASSERT_TRUE(site_);
        site_->SetLanguageDirectory(test_paths::BinDir());
        ASSERT_EQ(timberfw::ThisModule().Host().Bind(site_.Get()), 1);
    }
    void TearDown() override
    {
        timberfw::ThisModule().Host().Release();
        timberfw::ThisModule().Language().FreeLibrary();
    }

    // A context of texts alone with the English library loaded.
    static timberfw::EC5_Context EnglishTexts()
    {
        timberfw::EC5_Context context = timberfw::EC5_Context::ForTexts();
        EXPECT_EQ(context.SwitchLanguage(1), S_OK);
        return context;
    }

    platform::ComPtr<host::ClientSite> site_;
};
