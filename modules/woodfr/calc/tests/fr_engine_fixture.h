// An engine for woodfr's steps over woodfr's profile (a copy a test may change). The steps read the
// engine's state, which each test sets by hand.
#pragma once

#include <gtest/gtest.h>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/engine_profile.h"
#include "hostapi/memb_definition.h"
#include "modules/woodfr/fr_engine_profile.h"

namespace woodfrtest {

class FrEngineFixture : public ::testing::Test {
protected:
    void SetUp() override { engine_.BindMemberRecord(&definition_); }

    timberfw::EC5_CalcRecord& Record() { return engine_.GetResultsRecord(); }

    timberfw::EngineProfile profile_ = woodfr::FrEngineProfile();
    MEMB_Definition definition_;
    timberfw::EC5_CalcEngine engine_{&profile_};
};

}  // namespace woodfrtest
