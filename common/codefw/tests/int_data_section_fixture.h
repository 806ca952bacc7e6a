// Host section and member data whose every value tells its host code, for the tests of the
// section and material queries of INT_Data over a module's host value tables.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "common/codefw/int_data.h"
#include "common/codefw/tests/int_test_host.h"
#include "common/codefw/tests/test_host_values.h"
#include "host/objects/call_log.h"

namespace codefwtest {

class IntDataSectionTest : public ::testing::Test {
protected:
    // The section's values need no definition record.
    explicit IntDataSectionTest(const codefw::HostValueTables& tables = kTestHostValues) : data_(tables, nullptr) {}

    const host::CallLogging logging_;  // the tests read the calls the host objects received

    // Every property of a view is 1000 times the mode plus the host code.
    void Bind(LONG shapeIndex, LONG kind)
    {
        model_->section.shapeIndex = shapeIndex;
        model_->section.kind = kind;
        for (LONG mode = 1; mode <= 7; ++mode)
            for (LONG code = 1; code <= 39; ++code) model_->section.properties[mode][code] = 1000.0 * mode + code;
        model_->material.name = "SN400B";
        for (LONG code = 1; code <= 19; ++code) model_->material.reals[code] = 1000.0 + code;
        model_->material.integers = {{1, 7}, {3, 9}};
        host_ = inttest::HostOver(model_);
        data_.SetSection(host_.section.Get());
        data_.SetMaterial(host_.member.Get());
    }
    host::SectionData& Section() { return *host_.section.Get(); }
    host::MemberData& Member() { return *host_.member.Get(); }

    std::shared_ptr<host::MemberModel> model_ = inttest::OnePointAt(0.0);
    host::MemberHostObjects host_;
    codefw::INT_Data data_;
};

}  // namespace codefwtest
