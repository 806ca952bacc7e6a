// A module's parameter dialogs with the host's buckling tools on the client site: the
// adjoining-members tool over the module's adjoin service and the points editor over the
// registered module's edit service, and the member definition the dialogs edit.
#pragma once

#include <gtest/gtest.h>

#include "common/codefw/testing/host_buckling_tools.h"

namespace codefwtest {

template <class DialogTest, class Record, const CLSID& AdjoinService>
class BucklingToolsDialogTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_EQ(this->registerServer_(), S_OK);
        ASSERT_TRUE(tools_.Install(*this->site_.Get(), AdjoinService));
    }

    void TearDown() override
    {
        tools_.Remove();
        DialogTest::TearDown();
    }

    Record record_;
    HostBucklingTools tools_;
};

}  // namespace codefwtest
