// The gateway's tests run against the host library stand-ins in the bin folder, with their
// logs on and the user interface's records empty; both are put back afterwards. The module's
// gateway is one of the test's own.
#pragma once

#include <gtest/gtest.h>

#include "common/timberfw/qdsn_interface.h"
#include "host/libs/host_libraries.h"
#include "platform/dynlib/dynlib.h"
#include "platform/ui/ui_records.h"

namespace timberfw_test {

class GatewayTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ui::ClearUiRecords(); }
    void TearDown() override { platform::ui::ClearUiRecords(); }

    static bool IsLoaded(const char* library) { return GetModuleHandle(library) != nullptr; }

    host::libs::ScopedHostLibraries libraries_;
    // What the module's own calls load goes with the test.
    timberfw::QDSN_Interface moduleGateway_;
    timberfw::ScopedGateway useModuleGateway_{moduleGateway_};
};

}  // namespace timberfw_test
