// An engine for woodfr's steps over a profile of the tests' own: woodeu's data with kc and the
// column interaction from 0.3, the French size-factor rules and kdef, woodfr's force-case rows. The
// steps read the engine's state, which each test sets by hand.
#pragma once

#include <gtest/gtest.h>

#include <limits>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/engine_profile.h"
#include "hostapi/memb_definition.h"
#include "modules/woodeu/catalogue/eu5_engine_profile.h"
#include "modules/woodfr/calc/fr_kcrit_column.h"

namespace woodfr_test {

inline timberfw::EngineProfile FrTestProfile()
{
    using timbercommon::SizeTest;
    timberfw::EngineProfile profile = woodeu::Eu5EngineProfile();
    profile.sizeFactors = {{
        {150.0, 0.2, 1.3, SizeTest::kBelowReference, 6867.0},
        {600.0, 0.1, 1.1, SizeTest::kBelowReference, std::numeric_limits<double>::infinity()},
        {300.0, 0.12, 1.2, SizeTest::kAnyDimension, std::numeric_limits<double>::infinity()},
    }};
    profile.kcSlendernessStart = 0.3;
    profile.interactionSlenderness = 0.3;
    profile.caseChecks = woodfr::FrCaseChecks();
    profile.kdef = {{{0.6, 0.6, 0.6, 0.6, 0.6}, {0.8, 0.8, 0.8, 0.8, 0.8}, {2.0, 2.0, 2.0, 2.0, 2.0}}};
    return profile;
}

class FrEngineFixture : public ::testing::Test {
protected:
    void SetUp() override { engine_.BindMemberRecord(&definition_); }

    timberfw::EC5_CalcRecord& Record() { return engine_.GetResultsRecord(); }

    timberfw::EngineProfile profile_ = FrTestProfile();
    MEMB_Definition definition_;
    timberfw::EC5_CalcEngine engine_{&profile_};
};

}  // namespace woodfr_test
