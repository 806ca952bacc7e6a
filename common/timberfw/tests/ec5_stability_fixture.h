// An engine bound to a timber member of the reference host (tests/data/stab_*.json) and to a
// member definition the test fills: what the stability steps read.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "hostapi/memb_definition.h"

namespace timberfwtest {

class StabilityFixture : public ::testing::Test {
protected:
    void Bind(std::shared_ptr<const host::MemberModel> model)
    {
        objects_ = host::CreateMemberHostObjects(std::move(model));
        BindMemberObjects(engine_, objects_);
        engine_.BindMemberRecord(&definition_);
        engine_.ReadPointForces();  // a run reads them first; the steps read them after
    }
    void SelectPoint(LONG index)
    {
        ASSERT_TRUE(objects_.forces->SelectPoint(index));
        engine_.ReadPointForces();
    }

    MEMB_Definition definition_;
    host::MemberHostObjects objects_;
    timberfw::EC5_CalcEngine engine_;
    timberfw::EC5_CalcRecord& record_ = engine_.GetResultsRecord();
    timberfw::EC5_SectionBlock& section_ = engine_.Section();
};

}  // namespace timberfwtest
