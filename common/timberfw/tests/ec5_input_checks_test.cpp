// The values a timber check cannot be made from, at the engine: definition codes and lengths,
// and the host's end section that kh and the activity of buckling read in fire design.
#include <gtest/gtest.h>

#include <cmath>

#include "common/timberfw/ec5_check_flags.h"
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
        if (c.stops) EXPECT_EQ(status, 0);
        else EXPECT_EQ(status, 1);
    }
}

}  // namespace
