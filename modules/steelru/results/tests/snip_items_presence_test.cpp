// The numbering, kinds and presence rules of the SNiP result items, at the boundaries of their
// rules: forces at 1e-6, lateral buckling asked but not applicable, section families, the
// out-of-plane factor that does not apply, the reduced area, the buckling axes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "modules/steelru/results/tests/snip_items_host.h"

namespace {

using steelru_test::SnipItemsHost;

// Collects the items a host shows now, as a set, so that comparing two sets reports a missing item
// as well as an extra one. Item 0 is left out although the tables report it present, so expected
// sets must not list it.
std::set<SHORT> PresentItems(SnipItemsHost& host)
{
    std::set<SHORT> present;
    for (SHORT item = 1; item <= 127; ++item)
        if (host.tables.IsItemPresent(item)) present.insert(item);
    return present;
}

// A kind belongs to the item number and not to its presence: on this fresh host item 10 is absent
// and still reports kind 1. Numbers outside 0 to 127, down to the lowest SHORT, must give absent
// and kind 0.
TEST(SnipItemsPresence, NumberingAndKinds)
{
    SnipItemsHost host;
    ASSERT_TRUE(host.Loaded());
    EXPECT_EQ(host.tables.GetItemCount(), 127);
    const struct {
        SHORT item;
        int present;
        SHORT kind;
    } cases[] = {{0, 1, 5},    {1, 1, 7},   {10, 0, 1},   {11, 0, 2},  {24, 1, 1},  {25, 0, 6},
                 {29, 0, 6},   {30, 0, 7},  {62, 0, 2},   {113, 0, 2}, {126, 0, 1}, {127, 0, 6},
                 {128, 0, 0},  {-1, 0, 0},  {-32768, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(host.tables.IsItemPresent(c.item), c.present) << c.item;
        EXPECT_EQ(host.tables.GetItemKind(c.item), c.kind) << c.item;
    }
    // Just past either end of the numbering, a text must come back empty in the columns 0 to 6.
    for (const SHORT item : {SHORT{128}, SHORT{-1}})
        for (SHORT column = 0; column <= 6; ++column) EXPECT_EQ(host.Text(item, column), "") << item;
}

// A reset record without forces: the material rows, the two fixed headings, and the lateral
// buckling group, which the definition asks for by default and the record does not skip.
TEST(SnipItemsPresence, AResetRecordWithoutForces)
{
    SnipItemsHost host;
    const std::set<SHORT> fixed{1, 2, 3, 4, 5, 6, 7, 8, 9, 24, 34};
    std::set<SHORT> withLtb = fixed;
    // Items 53, 54, 55 and 58 of the group stay out because they want a singly symmetric I, and
    // item 60 because it wants compression.
    withLtb.insert({49, 50, 51, 52, 56, 57, 59});
    EXPECT_EQ(PresentItems(host), withLtb);
    // The same host is asked again after the change, so presence has to be worked out anew on each
    // call. An answer kept from the first call would still hold the seven items.
    host.Def().LaterBuck = 0;
    EXPECT_EQ(PresentItems(host), fixed);
}

// One rule at one boundary: set changes a fresh host, then the two lists are tested. They are
// partial, so an item named in neither is not looked at, and an empty list tests nothing.
struct PresenceCase {
    const char* name;
    std::function<void(SnipItemsHost&)> set;
    std::vector<SHORT> present;
    std::vector<SHORT> absent;
};

const PresenceCase kPresenceCases[] = {
    {"N of 1e-6 is no force", [](SnipItemsHost& h) { h.Forces().axial = 1e-6; }, {}, {25, 36, 126, 127}},
    {"N of -1e-6 is no force", [](SnipItemsHost& h) { h.Forces().axial = -1e-6; }, {}, {25, 36, 126, 127}},
    // Tension counts for the force rows, but phi_b,c wants N itself above 1e-6.
    {"tension of 2e-6", [](SnipItemsHost& h) { h.Forces().axial = -2e-6; }, {25, 36, 49, 126, 127}, {60}},
    {"compression of 2e-6", [](SnipItemsHost& h) { h.Forces().axial = 2e-6; }, {25, 36, 60}, {}},
    {"lateral buckling asked without My", [](SnipItemsHost& h) {
         // The compression is there for item 60: without it that item would be absent anyway and
         // the row would not show that the flag hides it.
         h.Forces().axial = 1e5;
         h.Record().Flags = steelru::kFlagNoLateralBuckling;
     }, {}, {49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}},
    {"another flag keeps lateral buckling", [](SnipItemsHost& h) { h.Record().Flags = steelru::kFlagNoFlexuralBuckling; },
     {49, 59}, {}},
    {"singly symmetric I (family 7)", [](SnipItemsHost& h) { h.Record().SectionFamily = 7; }, {53, 54, 55, 58}, {}},
    {"doubly symmetric I (family 1)", [](SnipItemsHost& h) { h.Record().SectionFamily = 1; }, {49, 56},
     {53, 54, 55, 58}},
    {"family 7 without lateral buckling", [](SnipItemsHost& h) {
         h.Record().SectionFamily = 7;
         h.Def().LaterBuck = 0;
     }, {}, {53, 54, 55, 58}},
    {"c of -1 does not apply", [](SnipItemsHost& h) {
         // The two ratios are set so that 121 and 122 show in both rows about c. Only element 5 of
         // EccentricityY differs between them, and it decides item 73 as well as item 85.
         h.Record().StabilityAux[0] = h.Record().StabilityAux[1] = 0.5;
         h.Record().EccentricityY[5] = -1.0;
     }, {121, 122}, {73, 85}},
    {"c applies", [](SnipItemsHost& h) {
         h.Record().StabilityAux[0] = h.Record().StabilityAux[1] = 0.5;
         h.Record().EccentricityY[5] = 0.9;
     }, {73, 85, 121, 122}, {}},
    {"web limit only", [](SnipItemsHost& h) { h.Record().WebLimits[4] = 2.5; },
     {10, 11, 12, 13, 14, 15, 16, 17, 89}, {19, 20, 21, 22, 23}},
    {"flange limit only", [](SnipItemsHost& h) { h.Record().WebLimits[5] = 0.5; }, {10, 19, 20, 21, 22, 23, 89},
     {11, 12, 13, 14, 15, 16, 17}},
    {"area not reduced", [](SnipItemsHost& h) {
         h.Section(23, 3e-3);
         h.Record().WebLimits[6] = 3e-3;
     }, {}, {18}},
    {"area the checks never set", [](SnipItemsHost& h) { h.Section(23, 3e-3); }, {}, {18}},
    {"area reduced", [](SnipItemsHost& h) {
         // 2.5e-3 differs from the section's 3e-3, so item 18 shows; the row with 3e-3 on both
         // sides hides it.
         h.Section(23, 3e-3);
         h.Record().WebLimits[6] = 2.5e-3;
     }, {18}, {}},
    // cy shows with bending about y in force case 5; the z factor needs Mz in the force case.
    {"plastic factor about y", [](SnipItemsHost& h) {
         h.Record().PlasticCx = h.Record().PlasticCy = 1.07;
         h.Record().StressState = 5;
     }, {30}, {31}},
    {"plastic factor about z", [](SnipItemsHost& h) {
         h.Record().FibreFactors[1] = 1.1;
         h.Record().StressState = 6;
     }, {31}, {30}},
    {"shear along y without a shear area", [](SnipItemsHost& h) { h.Forces().shearY = 1e3; }, {28}, {41, 43}},
    {"shear along y with a shear area", [](SnipItemsHost& h) {
         // Item 28 follows the force alone, while 41 and 43 also want the shear area, section
         // property 24. The row before sets the same force without that area.
         h.Forces().shearY = 1e3;
         h.Section(24, 1.7e-3);
     }, {28, 41, 43}, {42, 44}},
    {"shear along z with a shear area", [](SnipItemsHost& h) {
         // The negative sign checks that a shear force counts by its magnitude.
         h.Forces().shearZ = -1e3;
         h.Section(25, 1e-3);
     }, {29, 42, 44}, {41, 43}},
    {"bending about both axes", [](SnipItemsHost& h) {
         h.Forces().momentY = 4e4;
         h.Forces().momentZ = -2e3;
     }, {26, 27, 37, 38, 39, 40, 126, 127}, {25}},
    {"compression about y only", [](SnipItemsHost& h) {
         // Only z is switched off: the row relies on a reset record having the y axis checked.
         h.Forces().axial = 1e5;
         h.Record().Stresses[4] = 35e6;
         h.Record().BucklingOnZ = 0;
     }, {61, 62, 63, 64, 65, 66, 67, 68}, {74, 75, 76, 77, 78, 79, 80}},
    {"compressive stress without an axis", [](SnipItemsHost& h) {
         // A compressive stress is not enough for the shared items 61 and 62; at least one axis
         // has to be checked too.
         h.Record().Stresses[4] = 35e6;
         h.Record().BucklingOnY = h.Record().BucklingOnZ = 0;
     }, {}, {61, 62, 74}},
    // Tension: no buckling group, but the slenderness and its limit rows follow the magnitude of N
    // (a tie's limit slenderness is checked against them).
    {"tension about both axes", [](SnipItemsHost& h) { h.Forces().axial = -1e5; }, {65, 66, 77, 78},
     {61, 62, 63, 74}},
    {"eccentric about y", [](SnipItemsHost& h) {
         h.Forces().axial = 1e5;
         h.Record().StressState = 5;
     }, {69}, {81}},
    {"eccentric about both, but tension", [](SnipItemsHost& h) {
         // Force case 7 alone would not tell the rows apart: N is -1e5, not above 1e-6, so neither
         // eccentricity row shows.
         h.Forces().axial = -1e5;
         h.Record().StressState = 7;
     }, {}, {69, 81}},
    {"in-plane eccentric ratios", [](SnipItemsHost& h) { h.Record().StabilityRatios[2] = 0.4; }, {70, 71, 72, 117},
     {82, 83, 84}},
    {"biaxial ratio", [](SnipItemsHost& h) { h.Record().StabilityAux[4] = 0.4; }, {70, 82, 86, 125}, {71, 83}},
    {"design moment of 1e-6 or -2e-6", [](SnipItemsHost& h) {
         // The limit is strict and works on the magnitude: 1e-6 about y is still no moment and
         // hides 32, while -2e-6 about z shows 33.
         h.Record().EccentricityY[2] = 1e-6;
         h.Record().EccentricityZ[2] = -2e-6;
     }, {33}, {32}},
    {"strength check governs", [](SnipItemsHost& h) { h.Record().StrengthIndex = 2; }, {87, 88}, {113}},
    {"shear check governs", [](SnipItemsHost& h) { h.Record().StrengthCase = 1; }, {87, 88}, {113}},
    {"out-of-plane check governs", [](SnipItemsHost& h) { h.Record().StabilityCase = 1; }, {87, 113}, {88}},
    {"limit slenderness checked", [](SnipItemsHost& h) { h.Record().SlendernessChecked = 1; }, {113, 114}, {87}},
    {"equivalent stress", [](SnipItemsHost& h) { h.Record().StrengthRatios[8] = 0.6; }, {35, 98}, {}},
    {"web panel", [](SnipItemsHost& h) {
         // The single zero is the last element, yet the item expected absent is 46, so items 45 to
         // 48 do not follow the order of the array.
         h.Record().WebCritical = {1e8, 2e8, 3e8, 0.0};
     }, {45, 47, 48}, {46}},
    {"strength ratios", [](SnipItemsHost& h) {
         // Item numbers are not a fixed offset from the index: element 8 shows item 98 in an
         // earlier row, but element 1 must not show 91. The absent neighbours 91, 101 and 109
         // catch a mapping that is off by one.
         h.Record().StrengthRatios[1] = 0.2;
         h.Record().StrengthRatios[22] = 0.3;
         h.Record().StrengthAux[1] = 0.1;
     }, {90, 102, 110}, {91, 101, 109}},
};

TEST(SnipItemsPresence, RulesAtTheirBoundaries)
{
    for (const PresenceCase& c : kPresenceCases) {
        // Each case gets its own host, so a force or record field set by one case cannot make an
        // item appear in the next.
        SnipItemsHost host;
        c.set(host);
        // The loops share their source lines among all cases, so the message carries the case name
        // and the item. EXPECT rather than ASSERT lets the remaining items and cases run after a
        // failure.
        for (const SHORT item : c.present) EXPECT_EQ(host.tables.IsItemPresent(item), 1) << c.name << ": " << item;
        for (const SHORT item : c.absent) EXPECT_EQ(host.tables.IsItemPresent(item), 0) << c.name << ": " << item;
    }
}

}  // namespace
