// A fixture for the exchanges with host objects: the host's classes registered (so that a
// module can create streams), over an empty registry of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/objects/call_log.h"
#include "host/objects/host_classes.h"
#include "platform/registry/registry.h"

namespace hostexchange {

class HostExchangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "host_exchange_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        platform::registry::SetFilePath(dir_ + "/registry.txt");
        classes_ = std::make_unique<host::HostClasses>();
        ASSERT_EQ(classes_->Status(), S_OK);
    }
    void TearDown() override
    {
        classes_.reset();
        platform::registry::SetFilePath("");
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Stops the host classes: creating a stream fails from here on.
    void WithoutHostClasses() { classes_.reset(); }

    const host::CallLogging logging_;  // the tests read the calls the host objects received
    std::string dir_;
    std::unique_ptr<host::HostClasses> classes_;
};

// The first calls of an expected log, up to and including call index last.
inline std::vector<host::Call> CallsUpTo(const std::vector<host::Call>& calls, std::size_t last)
{
    return {calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(last + 1)};
}

// How many calls of the slot of calls[index] come up to and including it: the nth to fail.
inline int NthOfItsSlot(const std::vector<host::Call>& calls, std::size_t index)
{
    int nth = 0;
    for (std::size_t i = 0; i <= index; ++i)
        if (calls[i].slot == calls[index].slot) ++nth;
    return nth;
}

}  // namespace hostexchange
