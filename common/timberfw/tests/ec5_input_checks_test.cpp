// The values a timber check cannot be made from, at the engine: definition codes and lengths,
// and the host's end section that kh and the activity of buckling read in fire design.
#include <gtest/gtest.h>

#include <cmath>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/testing/member_check_setup.h"
#include "common/timberfw/tests/engine_run_fixture.h"

namespace {

using timberfw::kFlagDefinitionInvalid;
using timberfw::kFlagDesignDataInvalid;
using timberfw::RunStopped;

class InputChecks : public timberfwtest::EngineRunFixture {
protected:
    // A column: buckling about both axes over 4 m.
    void Column()
    {
        definition_.SuppCondY = definition_.SuppCondZ = 0;
        definition_.Fire_resist = 0.5;
    }
};

// GL24h 200 x 560, 30 minutes on all faces: d_ef = 30 * 0.0007 + 0.007 = 0.028, residual
// 144 x 504. kh is the host's end section's, in fire too: (600 / 560)^0.2 = 1.013894 about y
// (the residual depth would give (600 / 504)^0.2 = 1.035486) and 1.15 about z ((600 / 200)^0.2 =
// 1.2457, limited).
TEST_F(InputChecks, SizeFactorInFireFromTheHostsEndSection)
{
    Load("fire_deep_glulam_column.json");
    Column();
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Record().IsFire, 1);
    EXPECT_NEAR(Record().FireH2, 0.504, 1e-12);
    EXPECT_NEAR(Record().KhY, 1.013894, 1e-6);
    EXPECT_NEAR(Record().KhZ, 1.15, 1e-12);
    EXPECT_EQ(Record().BuckYActive, 1);
    EXPECT_EQ(Record().BuckZActive, 1);
}

// Whether the column buckles reads the host's second moment, also in fire, where the residual
// section has one of its own: without the host's, buckling is not dropped but not checkable.
TEST_F(InputChecks, BucklingInFireReadsTheHostsSecondMoment)
{
    Load("fire_deep_glulam_column.json");
    model_->section.properties[1].erase(22);  // Iz
    Column();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Record().BuckZActive, 0);
    EXPECT_TRUE(Record().CheckFlags & kFlagDesignDataInvalid);
}

// The C24 column of 3 m in compression (tests/data/whole_column.json, passing at 0.80331 by
// buckling about z) with a made-up length or factor about z: the run stops, never drops the axis.
TEST_F(InputChecks, MadeUpBucklingLengthOrFactorStopsTheRun)
{
    const struct {
        const char* name;
        double systemLength;  // the definition's about z
        double hostFactor;    // the host's segment about z
    } cases[] = {
        {"length 0", 0.0, 1.0},
        {"length 1e-13", 1e-13, 1.0},
        {"relative length -1e-13", -1e-13, 1.0},
        {"factor 1e-9", 3.0, 1e-9},
        {"factor -5e-7", 3.0, -5e-7},  // negative: the definition's factor, made up as well
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("whole_column.json");
        model_->subjects.at(2).at(0).factor = c.hostFactor;
        definition_ = timberfwtest::CheckDefinition(3.0);
        definition_.LengthFactor[1] = c.systemLength;
        definition_.CoefZ = c.hostFactor;
        EXPECT_EQ(Run(), 0);
        EXPECT_TRUE(Record().CheckFlags & kFlagDesignDataInvalid);
    }
}

// A factor of exactly 0 is the host saying the column does not buckle about z: only y is
// checked, sigma_c,0,d / (k_c,y fc,0,d) = 3.0e6 / (0.82506 * 12.923e6) = 0.28136.
TEST_F(InputChecks, FactorZeroLeavesTheAxisOut)
{
    Load("whole_column.json");
    model_->subjects.at(2).at(0).factor = 0.0;
    definition_ = timberfwtest::CheckDefinition(3.0);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Record().BuckZActive, 0);
    EXPECT_NEAR(Record().MaxRatio, 0.28136, 1e-4);
}

// Codes the definition stores outside their maps, and quantities that must be positive, stop
// the run with bit 0x1 (the member passes with the definition as built: see the first case).
TEST_F(InputChecks, DefinitionValuesOutsideTheirRanges)
{
    const struct {
        const char* name;
        void (*change)(MEMB_Definition&);
        bool stops;
    } cases[] = {
        {"as built", [](MEMB_Definition&) {}, false},
        {"service class 0", [](MEMB_Definition& d) { d.TimbClass = 0; }, true},
        {"service class 4", [](MEMB_Definition& d) { d.TimbClass = 4; }, true},
        {"DoVerify 2", [](MEMB_Definition& d) { d.CodeData.CurveInts[0] = 2; }, true},
        {"DoVerify -1", [](MEMB_Definition& d) { d.CodeData.CurveInts[0] = -1; }, true},
        {"LaterBuck 4", [](MEMB_Definition& d) { d.LaterBuck = 4; }, true},
        {"MoisFull 2", [](MEMB_Definition& d) { d.MoisFull = 2; }, true},
        {"IsPipe 2", [](MEMB_Definition& d) { d.CodeData.IsPipe = 2; }, true},
        {"IsDrectSolid -1", [](MEMB_Definition& d) { d.CodeData.IsDrectSolid = -1; }, true},
        {"both LEffect bits of y", [](MEMB_Definition& d) { d.LEffectBits = 0x5; }, true},
        {"gammaM 1e-13", [](MEMB_Definition& d) { d.gammaM0 = 1e-13; }, true},
        {"gammaM 1e308", [](MEMB_Definition& d) { d.gammaM0 = 1e308; }, true},
        {"k_ls 1e308", [](MEMB_Definition& d) { d.CodeData.CurveValues[5] = 1e308; }, true},
        {"k_ls 0", [](MEMB_Definition& d) { d.CodeData.CurveValues[5] = 0.0; }, true},
        {"net section 2", [](MEMB_Definition& d) { d.NetSectionFactor = 2.0; }, true},
        {"relative length, member of length 0",
         [](MEMB_Definition& d) {
             d.LengthFactor[0] = -1.0;
             d.MemberLength = 0.0;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("core_beam.json");
        definition_ = timberfwtest::PlainBeamDefinition();
        c.change(definition_);
        const SHORT status = Run();
        EXPECT_EQ((Record().CheckFlags & kFlagDefinitionInvalid) != 0, c.stops);
        EXPECT_EQ(RunStopped(Record().CheckFlags), c.stops);
        EXPECT_EQ(status, c.stops ? 0 : 1);
    }
}

}  // namespace
