// A whole timber check over the reference host: a member file and a definition bound to an engine
// of a profile, run as the member calculation object runs it; record fields compared by name to
// values worked by hand (5 significant digits, to 1 part in 10^4).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/engine_profile.h"
#include "common/timberfw/testing/member_check_setup.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "hostapi/memb_definition.h"

namespace timberfwtest {

// A record field by name, and the value worked by hand.
struct ExpectedField {
    const char* field;
    double timberfw::EC5_CalcRecord::*value;
    double expected;
};
#define WHOLE_FIELD(name) #name, &timberfw::EC5_CalcRecord::name

inline double WholeTolerance(double expected) { return std::max(1e-4 * std::fabs(expected), 1e-12); }

inline void ExpectRecord(const timberfw::EC5_CalcRecord& record, std::initializer_list<ExpectedField> rows)
{
    for (const ExpectedField& row : rows) {
        SCOPED_TRACE(row.field);
        EXPECT_NEAR(record.*row.value, row.expected, WholeTolerance(row.expected));
    }
}

class WholeCheckFixture : public ::testing::Test {
protected:
    // The engine of the module the test binary stands for.
    WholeCheckFixture() = default;
    explicit WholeCheckFixture(const timberfw::EngineProfile* profile) : engine_(profile) {}

    // Binds the member file's host objects and the definition to the engine, as the member
    // calculation object does before it runs.
    void Load(const std::string& file, const MEMB_Definition& definition) { Load(LoadTestMember(file), definition); }
    // The same for a member file's model a test changed.
    void Load(std::shared_ptr<const host::MemberModel> model, const MEMB_Definition& definition)
    {
        definition_ = definition;
        objects_ = host::CreateMemberHostObjects(std::move(model));
        BindMemberObjects(engine_, objects_);
        engine_.BindUnits(units_.Get());
        engine_.BindMemberRecord(&definition_);
    }

    const timberfw::EC5_CalcRecord& Record() const { return engine_.GetResultsRecord(); }

    MEMB_Definition definition_;
    host::MemberHostObjects objects_;
    platform::ComPtr<host::UnitService> units_ = host::MakeHostObject<host::UnitService>();
    timberfw::EC5_CalcEngine engine_;
};

}  // namespace timberfwtest
