// Which BS result items apply, at the boundaries of their rules: the record is set as a check
// would leave it, the forces as the host reports them.
#include <gtest/gtest.h>

#include <functional>

#include "modules/steeluk/results/tests/uk_results_host.h"

namespace uk_items_presence_test {
namespace {

using steeluk_test::UkResultsHost;

// One boundary of one rule: what to change on a new host, the item to ask for, and whether it
// applies (1) or not (0).
struct PresenceCase {
    const char* name;
    // A std::function takes the plain function Nothing as well as the lambdas of the table.
    std::function<void(UkResultsHost&)> set;
    SHORT item;
    int present;
};

// For rules that must hold on the record and forces as the host sets them up: the heading 57 is
// present there, while rows such as 36, 70 and 134 are absent.
void Nothing(UkResultsHost&) {}
void Family(UkResultsHost& h, SHORT family) { h.Record().SectionFamily = family; }
// The rows of the effective section depend on these three values together, so they are set in one
// call. Class 4 shows heading 28 even without My, class 3 of family 4 needs My beyond 1e-6, and
// class 1 shows it for family 13 but not for family 4.
void ClassAndMy(UkResultsHost& h, SHORT sectionClass, SHORT family, double my)
{
    h.Record().SectionClass = sectionClass;
    h.Record().SectionFamily = family;
    h.Forces().momentY = my;
}

// The rules use different thresholds, and the cases pin each one. Shifts and forces compare the
// absolute value with 1e-6: -1.1e-6 shows, 1e-6 does not. Flexural buckling asks for N > 0 alone,
// so N = 1e-7 shows row 36 but not Pcy in row 88. Some resistance rows test against zero, so a
// shear of -1e-9 shows row 95. Ratios keep their sign, so -0.5 hides row 132. Using one tolerance
// for all of them would break cases here.
const PresenceCase kPresenceCases[] = {
    // Elements by the family.
    {"family 18 shows the third element's width", [](UkResultsHost& h) { Family(h, 18); }, 13, 1},
    {"family 17 does not", [](UkResultsHost& h) { Family(h, 17); }, 14, 0},
    {"family 3 has a third ratio", [](UkResultsHost& h) { Family(h, 3); }, 15, 1},
    {"family 4 has none", [](UkResultsHost& h) { Family(h, 4); }, 16, 0},
    {"family 11 has the shear limit", [](UkResultsHost& h) { Family(h, 11); }, 24, 1},
    {"family 12 has none", [](UkResultsHost& h) { Family(h, 12); }, 26, 0},
    // Effective section (28-33).
    {"heading in class 4", [](UkResultsHost& h) { ClassAndMy(h, 4, 1, 0.0); }, 28, 1},
    {"heading in class 3, family 4, with My", [](UkResultsHost& h) { ClassAndMy(h, 3, 4, 2e-6); }, 28, 1},
    {"no heading in class 3, family 4, My = 1e-6", [](UkResultsHost& h) { ClassAndMy(h, 3, 4, 1e-6); }, 28, 0},
    {"heading in class 1 of family 13", [](UkResultsHost& h) { ClassAndMy(h, 1, 13, 0.0); }, 28, 1},
    {"no heading in class 1 of family 4", [](UkResultsHost& h) { ClassAndMy(h, 1, 4, 5.0); }, 28, 0},
    {"Aeff in class 4", [](UkResultsHost& h) { ClassAndMy(h, 4, 4, 0.0); }, 29, 1},
    {"Zeff,y needs My", [](UkResultsHost& h) { ClassAndMy(h, 4, 4, 0.0); }, 30, 0},
    {"Zeff,y with My", [](UkResultsHost& h) { ClassAndMy(h, 4, 4, -2e-6); }, 30, 1},
    {"Seff,y in class 3 of family 10", [](UkResultsHost& h) { ClassAndMy(h, 3, 10, 5.0); }, 32, 1},
    {"no Seff,y in class 3 of family 1", [](UkResultsHost& h) { ClassAndMy(h, 3, 1, 5.0); }, 32, 0},
    {"shift y above 1e-6", [](UkResultsHost& h) { h.Record().ShiftY = -1.1e-6; }, 34, 1},
    {"shift z of 1e-6", [](UkResultsHost& h) { h.Record().ShiftZ = 1e-6; }, 35, 0},
    // Flexural buckling: N > 0 without tolerance.
    {"no buckling without N", Nothing, 36, 0},
    {"buckling heading with N = 1e-7", [](UkResultsHost& h) { h.Forces().axial = 1e-7; }, 36, 1},
    {"last row about y with N = 1e-7", [](UkResultsHost& h) { h.Forces().axial = 1e-7; }, 46, 1},
    {"rows about y, y not checked", [](UkResultsHost& h) {
         // A compression of 5 N meets the force rule, which leaves the switch of the axis as the
         // only reason for row 37 to be absent.
         h.Forces().axial = 5.0;
         h.Record().BucklingY = 0;
     }, 37, 0},
    {"heading with z only", [](UkResultsHost& h) {
         // The same state as in the case before, asked for the heading: it stays as long as one
         // axis is checked, here z.
         h.Forces().axial = 5.0;
         h.Record().BucklingY = 0;
     }, 36, 1},
    {"heading with neither axis", [](UkResultsHost& h) {
         // With both axes off the heading goes too, although the member is in compression.
         h.Forces().axial = 5.0;
         h.Record().BucklingY = h.Record().BucklingZ = 0;
     }, 36, 0},
    {"rows about z in tension", [](UkResultsHost& h) { h.Forces().axial = -5.0; }, 56, 0},
    // Lateral-torsional buckling.
    {"LTB heading", Nothing, 57, 1},
    {"LTB off by the definition", [](UkResultsHost& h) { h.Def().params.LaterBuck = 2; }, 57, 0},
    {"LTB off by flag 4", [](UkResultsHost& h) { h.Record().Flags = 4; }, 57, 0},
    {"LTB rows off by flag 4", [](UkResultsHost& h) {
         // Flag 4 must win over the record: Pb is given a value below so that the absence of row
         // 69 cannot come from an empty strength.
         h.Record().Flags = 4;
         h.Record().Pb = 200e6;
     }, 69, 0},
    {"upper flange length", [](UkResultsHost& h) { h.Record().LengthLTKind = 1; }, 58, 1},
    {"no lower flange length for kind 1", [](UkResultsHost& h) { h.Record().LengthLTKind = 1; }, 59, 0},
    {"lower flange length", [](UkResultsHost& h) { h.Record().LengthLTKind = 2; }, 59, 1},
    {"no length for kind 0", Nothing, 58, 0},
    {"lambda LT of 1e-6", [](UkResultsHost& h) { h.Record().LambdaLT = 1e-6; }, 65, 0},
    {"lambda LT of 1.1e-6", [](UkResultsHost& h) { h.Record().LambdaLT = 1.1e-6; }, 65, 1},
    {"eta LT by pE", [](UkResultsHost& h) { h.Record().PeLT = 1e6; }, 66, 1},
    {"no eta LT without pE", [](UkResultsHost& h) { h.Record().EtaLT = 0.3; }, 66, 0},
    {"Mb with My", [](UkResultsHost& h) { h.Forces().momentY = 2e-6; }, 70, 1},
    {"Mb without My", Nothing, 70, 0},
    // Forces (72-85).
    {"N of 1e-6", [](UkResultsHost& h) { h.Forces().axial = 1e-6; }, 72, 0},
    {"tension of 1.1e-6", [](UkResultsHost& h) { h.Forces().axial = -1.1e-6; }, 72, 1},
    {"sub-heading y by Fvy", [](UkResultsHost& h) { h.Forces().shearY = 2e-6; }, 73, 1},
    {"sub-heading y without forces", Nothing, 73, 0},
    {"my needs N above 1e-6", [](UkResultsHost& h) { h.SetForces(1e-6, 5.0, 0, 0, 0); }, 76, 0},
    {"my with N above 1e-6", [](UkResultsHost& h) { h.SetForces(2e-6, 5.0, 0, 0, 0); }, 76, 1},
    {"myz with Mz and N", [](UkResultsHost& h) { h.SetForces(5.0, 0, 5.0, 0, 0); }, 85, 1},
    {"myz without N", [](UkResultsHost& h) { h.SetForces(0, 0, 5.0, 0, 0); }, 85, 0},
    // Resistances (87-101): 91, 95, 96, 100, 101 test against 0.
    {"Pcy with N = 1e-7", [](UkResultsHost& h) { h.Forces().axial = 1e-7; }, 88, 0},
    {"Pcyz with N = 2e-6", [](UkResultsHost& h) { h.Forces().axial = 2e-6; }, 90, 1},
    {"sub-heading y with a tiny Fvy", [](UkResultsHost& h) { h.Forces().shearY = 1e-9; }, 91, 1},
    {"Pvy with a tiny Fvy", [](UkResultsHost& h) { h.Forces().shearY = -1e-9; }, 95, 1},
    {"Mcy with a tiny My", [](UkResultsHost& h) { h.Forces().momentY = 1e-9; }, 94, 0},
    {"sub-heading z with a tiny Mz", [](UkResultsHost& h) { h.Forces().momentZ = 1e-9; }, 96, 1},
    {"Vb of either sign", [](UkResultsHost& h) { h.Record().Vb = -1.0; }, 101, 1},
    {"no Vb", Nothing, 101, 0},
    // Ratio rows: a signed test against 1e-6.
    {"ratio of 1e-6", [](UkResultsHost& h) { h.Record().UfsNc = 1e-6; }, 105, 0},
    {"ratio of 1.1e-6", [](UkResultsHost& h) { h.Record().UfsNc = 1.1e-6; }, 105, 1},
    {"negative ratio", [](UkResultsHost& h) { h.Record().UfbNMyMzLT = -0.5; }, 132, 0},
    {"headings of the checks", Nothing, 102, 1},
    {"sub-heading of the section checks", Nothing, 103, 1},
    {"no member sub-heading", Nothing, 114, 0},
    {"member sub-heading by LTB", [](UkResultsHost& h) { h.Record().GoverningLTB = 3; }, 114, 1},
    // The result.
    {"no result without forces", Nothing, 134, 0},
    {"result with Fvz", [](UkResultsHost& h) { h.Forces().shearZ = 1.1e-6; }, 133, 1},
    {"no result with forces of 1e-6", [](UkResultsHost& h) { h.SetForces(1e-6, 1e-6, -1e-6, 1e-6, 1e-6); }, 134, 0},
};

// Runs the table, one expectation per case. A failing case prints its name and the loop goes on,
// so one run shows every boundary that moved.
TEST(UkItemsPresence, AtTheBoundariesOfTheRules)
{
    for (const PresenceCase& c : kPresenceCases) {
        // The cases change only what they need and rely on the initial state for the rest, so a
        // host must not be shared between them.
        UkResultsHost h;
        c.set(h);
        EXPECT_EQ(h.Present(c.item), c.present) << c.name;
    }
}

// N = 0 leaves out every buckling row whatever the switches say; the always rows stay.
TEST(UkItemsPresence, WithoutAxialForceNoFlexuralBuckling)
{
    UkResultsHost h;
    // Both axes are switched on, so only the missing axial force can hide the rows.
    h.Record().BucklingY = h.Record().BucklingZ = 1;
    // Covers the heading 36, the rows about y from 37 to 46 and the rows about z from 47 to 56.
    for (SHORT item = 36; item <= 56; ++item) EXPECT_EQ(h.Present(item), 0) << item;
    // These rows depend on no force, switch or class here, which guards against a rule that hides
    // too much.
    for (const SHORT item : {1, 2, 3, 4, 5, 6, 12, 17, 23, 27, 71, 86, 102, 103}) EXPECT_EQ(h.Present(item), 1) << item;
}

// With LaterBuck 2 none of the lateral-torsional rows 57 to 69 shows, whatever the record holds.
TEST(UkItemsPresence, LateralBucklingOffHidesItsRows)
{
    UkResultsHost h;
    // The definition alone switches the check off; the flags of the record are left untouched.
    h.Def().params.LaterBuck = 2;
    auto& r = h.Record();
    // Kind 1 belongs to the upper flange length, row 58. It gives that row a reason to show, so
    // that its absence below counts.
    r.LengthLTKind = 1;
    r.LambdaL0 = r.LambdaBase = r.BucklingParamU = r.TorsionalIndexX = r.SlendernessFactorV = 1.0;
    // Any value above 1e-6 would do. With these and the ones above, each row from 60 to 69 has
    // what it needs to show.
    r.LambdaLT = r.PeLT = r.PhiLT = r.Pb = 1.0;
    for (SHORT item = 57; item <= 69; ++item) EXPECT_EQ(h.Present(item), 0) << item;
    // Only the switch changes and the record stays the same. The rows that now appear prove that
    // LaterBuck, and not a missing value, hid them before.
    h.Def().params.LaterBuck = 0;
    // Starts at 60 because the two flange lengths exclude each other: with kind 1, row 59 stays
    // absent even when the check is on.
    for (SHORT item = 60; item <= 69; ++item) EXPECT_EQ(h.Present(item), 1) << item;
}

}  // namespace
}  // namespace uk_items_presence_test
