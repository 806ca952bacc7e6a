// A fresh member-definition object, created directly by its class, over a host that gives no
// default definition.
#pragma once

#include <gtest/gtest.h>

#include "common/timberfw/co_eu5_memb_def.h"
#include "common/timberfw/tests/host_default_sources.h"
#include "platform/com/comptr.h"

namespace timberfw_test {

class MembDefObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(platform::ComObject<timberfw::CoEu5MembDef>::Create(nullptr, def_.Out()), S_OK);
    }

    MEMB_Definition& Definition() { return static_cast<timberfw::CoEu5MembDef*>(def_.Get())->Definition(); }

    timberfw::ScopedHostDefaultSource noHost_{&NoHostDefinition};
    platform::ComPtr<IQDsnMembDef> def_;
};

}  // namespace timberfw_test
