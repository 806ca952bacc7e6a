// woodpol's deflection search over the reference host's load cases, through the accessors: the
// steps of a set of combinations, and a simple case whose item the host will not select.
#include "common/codefw/int_com_err.h"
#include "host/objects/load_cases.h"
#include "modules/woodpol/calc/pn_driver.h"
#include "modules/woodpol/host/tests/pn_host_fixture.h"
#include "modules/woodpol/host/tests/pn_load_case_models.h"

namespace {

// The cases of pn_load_case_models.h: G permanent, class 1 (kdef 0.6), S variable, class 3
// (kdef 0.25). Member 6 m, service class 1; final deflection in y and displacement X each to
// L / 150 = 40 mm.
class PnDeflectionSearch : public pnhosttest::PnHostFixture {
protected:
    void Load(bool combinations)
    {
        Bind(pnhosttest::CasesModel(combinations), 6.0);
        woodpol::MembDefRecord& d = Def();
        d.TimbClass = 1;
        d.DeflYOn = 1;
        d.DeflYLimit = 150.0;
        d.DispXOn = 1;
        d.DispXLimit = 150.0;
        driver_.ClearDeflections();
    }
    const woodpol::CODE_ResultText& Text() { return data_.GetResult().Text; }

    woodpol::MCAL_Norm driver_{in_};
};

// Both combinations are steps of the set (kind 3). At mid-span (division point 6 of 11):
//   CO1: 1.35 (1 + 0.6) 10 mm + 1.5 (1 + 0.25) 4 mm = 21.6 + 7.5 = 29.1 mm
//   CO2: 2.0 (1 + 0.6) 10 mm = 32.0 mm, which governs: 32 / 40 = 0.8.
// Displacement X: the larger magnitude of the items, CO2's 6 mm: 6 / 40 = 0.15.
TEST_F(PnDeflectionSearch, EveryCombinationOfTheSetIsAStep)
{
    Load(true);
    EXPECT_EQ(driver_.SearchDeflections(), 1);
    EXPECT_FALSE(driver_.DeflectionsNotCheckable());
    EXPECT_NEAR(Text().DeflFinY, 0.032, 1e-12);
    EXPECT_NEAR(Text().DispX, 0.006, 1e-12);
    EXPECT_EQ(Text().TextDispX, "CO2");
    EXPECT_FALSE(Text().TextFinY.empty());
    EXPECT_NEAR(driver_.MaxDeflectionRatio(), 0.8, 1e-12);
    EXPECT_EQ(host_.GetError(), 0);
}

// A simple case: its whole deflection, 20 mm (no creep), and its displacement, though the host
// refuses to select its item 1.
TEST_F(PnDeflectionSearch, ASimpleCaseIsReadWhole)
{
    Load(false);
    EXPECT_EQ(driver_.SearchDeflections(), 1);
    EXPECT_FALSE(driver_.DeflectionsNotCheckable());
    EXPECT_NEAR(Text().DeflFinY, 0.020, 1e-12);
    EXPECT_EQ(Text().TextFinY, "G");
    EXPECT_NEAR(Text().DispX, 0.004, 1e-12);
    EXPECT_NEAR(driver_.MaxDeflectionRatio(), 0.5, 1e-12);
}

// A failed read of the load cases makes the search not checkable; a failure of the point checked
// before does not.
TEST_F(PnDeflectionSearch, OnlyTheSearchsOwnFailedReadsCount)
{
    Load(true);
    host_.SetError(codefw::kErrForces, 0);
    EXPECT_EQ(driver_.SearchDeflections(), 1);
    EXPECT_FALSE(driver_.DeflectionsNotCheckable());
    objects_.loadCases->Log().FailCall(host::LoadCases::SlotGetDurationClass, 0, E_FAIL);
    driver_.ClearDeflections();
    EXPECT_EQ(driver_.SearchDeflections(), 0);
    EXPECT_TRUE(driver_.DeflectionsNotCheckable());
}

}  // namespace
