// An engine bound to a timber member of the reference host in fire design, with a member
// definition the test fills: what CheckFire reads.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "hostapi/memb_definition.h"

namespace timberfwtest {

// The fire options of a member definition.
struct FireOptions {
    SHORT bits = 0;        // 0x1 user rate, 0x2 rounded corners, 0x4 reduced properties
    SHORT protectedFaces = 0;  // 0x1 to 0x8: faces 0 to 3 that do not char
    double rate = 0.0;     // mm/min
    double hours = 0.0;
    double protection = 0.0;  // minutes
    SHORT moistureFull = 0;
};

class FireFixture : public ::testing::Test {
protected:
    std::shared_ptr<host::MemberModel> Load(const std::string& name) { return LoadTestMember(name); }

    // Binds the member's host objects and the definition; the material kind and density are
    // those the run reads from the member before fire design.
    void Bind(std::shared_ptr<const host::MemberModel> model, const FireOptions& options)
    {
        const host::MaterialValues& material = model->material;
        objects_ = host::CreateMemberHostObjects(model);
        engine_.BindForces(objects_.forces.Get());
        engine_.BindMember(objects_.member.Get());
        engine_.BindSection(objects_.section.Get());
        engine_.BindCalcParams(objects_.calcParams.Get());
        definition_.FireBits = options.bits;
        definition_.FireSideBits = options.protectedFaces;
        definition_.Fire_speedval = options.rate;
        definition_.Fire_resist = options.hours;
        definition_.Fire_surfprot = options.protection;
        definition_.MoisFull = options.moistureFull;
        engine_.BindMemberRecord(&definition_);
        engine_.SetMaterialKind(static_cast<SHORT>(Find(material.integers, 1)));
        engine_.Material().rhok = Find(material.reals, 9);
    }

    void Bind(const std::string& name, const FireOptions& options) { Bind(Load(name), options); }

    timberfw::EC5_CalcRecord& Record() { return engine_.GetResultsRecord(); }

    template <typename Map>
    static typename Map::mapped_type Find(const Map& values, LONG code)
    {
        const auto it = values.find(code);
        return it == values.end() ? typename Map::mapped_type{} : it->second;
    }

    MEMB_Definition definition_;
    host::MemberHostObjects objects_;
    timberfw::EC5_CalcEngine engine_;
};

}  // namespace timberfwtest
