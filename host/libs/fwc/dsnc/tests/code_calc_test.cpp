/*
 * Checks that a new CALC_CodeCalc is empty apart from the defaults of its nested State, and that
 * copy construction and assignment both give objects that do not need the original.
 */
#include <gtest/gtest.h>

#include <memory>

#include "hostapi/fwc/calc_code_calc.h"

namespace {

TEST(CalcCodeCalc, StartsEmptyWithTheStatesDefaults)
{
    const CALC_CodeCalc calc;
    EXPECT_EQ(calc.State.ResultKind, -1);
    EXPECT_EQ(calc.State.HostDoubleB, 1000.0);
    EXPECT_EQ(calc.Param.Profile.ShapeCode, 0);
    EXPECT_TRUE(calc.HostListA.empty());
    EXPECT_TRUE(calc.HostText.empty());
    EXPECT_EQ(calc.HostIntE, 0);
}

// A copy outlives the original it was made from, with its own records.
TEST(CalcCodeCalc, CopiesAreIndependent)
{
    auto original = std::make_unique<CALC_CodeCalc>();
    original->Param.Profile.SectionName = "I 300";
    original->State.ClientData.Texts = {"kept"};
    original->HostListB = {0.5};
    original->HostText = "text";
    CALC_CodeCalc copy(*original);
    CALC_CodeCalc assigned;
    assigned = *original;
    // Destroyed before the checks, so a copy that still pointed into the original's records would
    // read freed memory.
    original.reset();
    for (CALC_CodeCalc* calc : {&copy, &assigned}) {
        EXPECT_EQ(calc->Param.Profile.SectionName, "I 300");
        EXPECT_EQ(calc->State.ClientData.Texts.front(), "kept");
        EXPECT_EQ(calc->HostListB.front(), 0.5);
        EXPECT_EQ(calc->HostText, "text");
        // The original was given no battens object, so its copies answer null.
        EXPECT_EQ(calc->GetBattensObject(), nullptr);
    }
}

}  // namespace
