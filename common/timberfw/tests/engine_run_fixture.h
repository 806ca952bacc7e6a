// A timber member of the reference host, loaded from a member file and bound to a check engine
// with a member definition the test fills: what a member calculation object hands its engine.
// The model stays open to the test until the run, which binds the host objects made from it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "host/objects/member_host_objects.h"
#include "hostapi/memb_definition.h"

namespace timberfwtest {

// A beam without flexural or lateral buckling: gammaM 1.3, service class 1, kls 1.0, buckling
// coefficients 1.0 and both system lengths 4 m.
inline MEMB_Definition PlainBeamDefinition()
{
    MEMB_Definition definition;
    definition.LengthFactor = {4.0, 4.0, 0.0, 0.0};
    definition.SuppCondY = definition.SuppCondZ = 6;
    definition.CoefY = definition.CoefZ = 1.0;
    definition.LaterBuck = 3;
    definition.gammaM0 = 1.3;
    definition.TimbClass = 1;
    definition.MemberLength = 4.0;
    definition.CodeData.CurveInts = {0, 0};
    definition.CodeData.CurveValues = {0.0, 0.0, 0.0, 0.0, 0.0, 1.0};
    return definition;
}

class EngineRunFixture : public ::testing::Test {
protected:
    void Load(const std::string& file) { model_ = LoadTestMember(file); }

    // Binds the host objects of the model as it is now and runs the check at the point.
    SHORT Run(std::size_t point = 0)
    {
        Bind(point);
        return engine_.CalcEngine_Run();
    }

    void Bind(std::size_t point = 0)
    {
        objects_ = host::CreateMemberHostObjects(model_);
        EXPECT_TRUE(objects_.forces->SelectPoint(point));
        BindMemberObjects(engine_, objects_);
        engine_.BindMemberRecord(&definition_);
    }

    host::ForceValues& Forces(std::size_t point = 0) { return model_->points.at(point).forces; }
    const timberfw::EC5_CalcRecord& Record() const { return engine_.GetResultsRecord(); }

    std::shared_ptr<host::MemberModel> model_;
    host::MemberHostObjects objects_;
    MEMB_Definition definition_ = PlainBeamDefinition();
    timberfw::EC5_CalcEngine engine_;
};

}  // namespace timberfwtest
