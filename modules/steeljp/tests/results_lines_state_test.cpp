// The buckling, load and lateral-buckling state shown per axis.
#include <vector>

#include <gtest/gtest.h>

#include "modules/steeljp/tests/results_lines_fixture.h"

namespace {

using steeljp_test::ResultsLinesTest;

// One row holds the inputs and then the four expected types. An axis without buckling reads 12 as
// its buckling type and -1 as its load type.
struct StateCase {
    const char* name;
    double sigN;
    SHORT buckY;
    SHORT buckZ;
    SHORT stressState;
    SHORT buckTypeY;   // expected
    SHORT buckTypeZ;
    SHORT loadTypeY;
    SHORT loadTypeZ;
};

// The definition holds buckling types 3 (y) and 5 (z) and load types 2 (y) and 4 (z).
const std::vector<StateCase> kStates = {
    {"compression, both axes, with moment", 24e6, 1, 1, 5, 3, 5, 2, 4},
    {"compression alone", 24e6, 1, 1, 4, 3, 5, -1, -1},
    {"compression, y only", 24e6, 1, 0, 5, 3, 12, 2, -1},
    {"compression, z only", 24e6, 0, 1, 6, 12, 5, -1, 4},
    {"compression, neither axis", 24e6, 0, 0, 7, 12, 12, -1, -1},
    {"tension", 0.0, 1, 1, 0, 12, 12, -1, -1},
    {"axial stress negative", -5e6, 1, 1, 5, 12, 12, -1, -1},
    {"buckling flag 2 is not 1", 24e6, 2, 2, 5, 12, 12, -1, -1},
};

// The definition's types come through only with sigN above zero and an axis flag of exactly 1. The
// load type also depends on the stress state: with both axes active, state 5 gives 2 and 4, but
// state 4 gives -1 for both.
TEST_F(ResultsLinesTest, BuckAndLoadTypesFollowCompressionAndAxisFlags)
{
    Def().buckTypeY = 3;
    Def().buckTypeZ = 5;
    Def().lbmType1 = 2;
    Def().lbmType2 = 4;
    for (const StateCase& c : kStates) {
        // The record is not reset between rows, so each input column has to be written here on
        // every pass.
        Rec().sigN = c.sigN;
        Rec().buckY = c.buckY;
        Rec().buckZ = c.buckZ;
        Rec().stressState = c.stressState;
        // No row expects 0, so a getter that leaves its argument unwritten fails.
        SHORT by = 0, bz = 0, ly = 0, lz = 0;
        results.GetBuckTypeY(by);
        results.GetBuckTypeZ(bz);
        results.GetLoadTypeY(ly);
        results.GetLoadTypeZ(lz);
        EXPECT_EQ(by, c.buckTypeY) << c.name;
        EXPECT_EQ(bz, c.buckTypeZ) << c.name;
        EXPECT_EQ(ly, c.loadTypeY) << c.name;
        EXPECT_EQ(lz, c.loadTypeZ) << c.name;
    }
}

struct LatBuckCase {
    SHORT latBuckType;
    LONG flags;
    SHORT off;
};

TEST_F(ResultsLinesTest, LateralBucklingIsOffWithoutTypeOrWhenNotChecked)
{
    // Only bit 0x2 of the flags counts: 0x8003 contains it and turns the check off, while 0x1 and
    // 0x8000 do not. Type 0 turns it off whatever the flags are.
    const std::vector<LatBuckCase> cases = {
        {1, 0, 0}, {0, 0, 1}, {1, 0x2, 1}, {0, 0x2, 1}, {2, 0x1, 0}, {1, 0x8000, 0}, {1, 0x8003, 1},
    };
    for (const LatBuckCase& c : cases) {
        Def().latBuckType = c.latBuckType;
        Rec().flags = c.flags;
        // Neither 0 nor 1, so the call must write its answer.
        SHORT off = 7;
        results.IsLatBuckOff(off);
        EXPECT_EQ(off, c.off) << c.latBuckType << " " << c.flags;
    }
}

}  // namespace
