// The worked values of the SNiP result items and their verdicts, from hand working; the unit
// service shows six significant digits in mm, m, mm2, kN, kNm and MPa.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "common/codefw/testing/item_text_cases.h"
#include "modules/steelru/results/tests/snip_items_host.h"

namespace {

using steelru_test::SnipItemsHost;

using CellCase = codefwtest::ItemTextCase<SnipItemsHost>;

// E 2.06e11 and Ry 2.4e8: sqrt(E/Ry) = sqrt(858.3333) = 29.29733.
void SteelOf240(SnipItemsHost& h)
{
    // Both values are needed for the limit slenderness rows, which scale a factor by sqrt(E/Ry);
    // with Ry missing the row is blank, as a case below expects.
    h.Record().Elasticity = 2.06e11;
    h.Record().Ry = 2.4e8;
}

// Each expected text is the value after conversion and rounding to six significant digits, without
// trailing zeros: 46.87572 reads 46.8757 and 342 has no decimals. An empty text means the row has
// no value to show.
const CellCase kValueCases[] = {
    {"gamma u", [](SnipItemsHost&) {}, 6, 2, "1.3"},
    // 42.75 * 8 mm = 342 mm
    {"web depth", [](SnipItemsHost& h) {
         // The record keeps the web depth as a multiple of the thickness, not as a length, so the
         // row has to multiply the two. The thickness is in metres: 42.75 * 0.008 = 0.342 m, shown
         // as 342 mm.
         h.Record().WebLimits[0] = 42.75;
         h.Record().SectionProp10 = 0.008;
     }, 12, 2, "342"},
    // 29.29733 * 1.6 = 46.87572
    {"limit web slenderness", [](SnipItemsHost& h) {
         SteelOf240(h);
         // A factor, not yet the limit itself: the row multiplies it by the sqrt(E/Ry) of the
         // steel set above.
         h.Record().WebLimits[4] = 1.6;
     }, 15, 2, "46.8757"},
    {"limit web slenderness without Ry", [](SnipItemsHost& h) { h.Record().WebLimits[4] = 1.6; }, 15, 2, ""},
    // 6.15 * 13 mm = 79.95 mm
    {"flange overhang", [](SnipItemsHost& h) {
         // The overhang is stored like the web depth, as a multiple of its thickness: 6.15 * 0.013
         // = 0.07995 m.
         h.Record().WebLimits[1] = 6.15;
         h.Record().SectionProp11 = 0.013;
     }, 20, 2, "79.95"},
    // 29.29733 * 0.5 = 14.64866
    {"limit flange slenderness", [](SnipItemsHost& h) {
         SteelOf240(h);
         h.Record().WebLimits[5] = 0.5;
     }, 23, 2, "14.6487"},
    {"cy without plastic bending", [](SnipItemsHost& h) {
         // The two factors differ on purpose, so that the text shows which one was read. Despite
         // its name, PlasticCx feeds the row of cy, the factor about y.
         h.Record().PlasticCx = 1.07;
         h.Record().FibreFactors[0] = 1.12;
         h.Record().StressState = 5;
     }, 30, 2, "1.07"},
    {"c1y with plastic bending", [](SnipItemsHost& h) {
         h.Record().PlasticCx = 1.07;
         h.Record().FibreFactors[0] = 1.12;
         // A ratio above 0 in StrengthRatios[15] switches row 30 from cy to c1y. The symbol and
         // clause of that row switch on the same ratio, so value and label stay together.
         h.Record().StrengthRatios[15] = 0.4;
     }, 30, 2, "1.12"},
    {"cz without plastic bending", [](SnipItemsHost& h) {
         // Here too the name differs from the row: PlasticCy holds the factor shown as cz.
         h.Record().PlasticCy = 1.47;
         h.Record().FibreFactors[1] = 1.2;
     }, 31, 2, "1.47"},
    {"c1z with plastic bending", [](SnipItemsHost& h) {
         h.Record().PlasticCy = 1.47;
         h.Record().FibreFactors[1] = 1.2;
         // Entry 16 does for z what entry 15 does for y, each for its own row.
         h.Record().StrengthRatios[16] = 0.4;
     }, 31, 2, "1.2"},
    {"axial stress in tension", [](SnipItemsHost& h) {
         // Entries 4 and 5 hold different stresses, so the text tells which one the stress state
         // selects: 60 MPa from entry 4 or 50 MPa from entry 5.
         h.Record().Stresses[4] = 60e6;
         h.Record().Stresses[5] = 50e6;
         h.Record().StressState = 0;
     }, 36, 2, "50"},
    {"axial stress without forces (case 8)", [](SnipItemsHost& h) {
         h.Record().Stresses[4] = 60e6;
         h.Record().Stresses[5] = 50e6;
         // State 8 reads entry 5, just as state 0 does.
         h.Record().StressState = 8;
     }, 36, 2, "50"},
    {"axial stress in compression", [](SnipItemsHost& h) {
         h.Record().Stresses[4] = 60e6;
         h.Record().Stresses[5] = 50e6;
         // State 5 is a compressed one and reads entry 4.
         h.Record().StressState = 5;
     }, 36, 2, "60"},
    // i_y = sqrt(1e-5 / 1e-3) = 0.1 m; 0.1 * 30 = 3 m. i_z = sqrt(2.5e-6 / 1e-3) = 0.05 m; 0.05 * 40 = 2 m.
    {"effective length about y", [](SnipItemsHost& h) {
         // Sections 21 and 22 are the second moments of area about y and z, and 23 is the area.
         // The row works back from the slenderness to a length through the radius of gyration.
         h.Section(21, 1e-5);
         h.Section(23, 1e-3);
         h.Record().LambdaY = 30.0;
     }, 64, 2, "3"},
    {"effective length about z", [](SnipItemsHost& h) {
         h.Section(22, 2.5e-6);
         h.Section(23, 1e-3);
         h.Record().LambdaZ = 40.0;
     }, 76, 2, "2"},
    {"effective length without an area", [](SnipItemsHost& h) {
         // Section 23 is left unset, so there is no radius of gyration to work with and the row
         // stays blank instead of showing an infinite length.
         h.Section(21, 1e-5);
         h.Record().LambdaY = 30.0;
     }, 64, 2, ""},
    {"definition's buckling length", [](SnipItemsHost& h) { h.Def().BuckLengthY = 4.0; }, 63, 2, "4"},
    {"local stability: the flange larger", [](SnipItemsHost& h) {
         // Entry 11 is the web's ratio and entry 12 the flange's. The row shows the larger, and
         // this case and the next let each of them win once.
         h.Record().StrengthRatios[11] = 0.8;
         h.Record().StrengthRatios[12] = 0.9;
     }, 89, 2, "0.9"},
    {"local stability: the web larger", [](SnipItemsHost& h) {
         h.Record().StrengthRatios[11] = 1.2;
         h.Record().StrengthRatios[12] = 0.3;
     }, 89, 2, "1.2"},
    // Compression about both axes: max(60/120, 90/120) = 0.75; about y only: 60/120 = 0.5.
    {"slenderness about both axes", [](SnipItemsHost& h) {
         h.Forces().axial = 1e5;
         h.Record().LambdaY = 60.0;
         h.Record().LambdaZ = 90.0;
         // Equal limits on both axes make the larger slenderness decide.
         h.Record().LimitSlendernessY = h.Record().LimitSlendernessZ = 120.0;
     }, 114, 2, "0.75"},
    {"slenderness about y only", [](SnipItemsHost& h) {
         h.Forces().axial = 1e5;
         // With z switched off its 90/120 is left out, although it is the larger ratio.
         h.Record().BucklingOnZ = 0;
         h.Record().LambdaY = 60.0;
         h.Record().LambdaZ = 90.0;
         h.Record().LimitSlendernessY = h.Record().LimitSlendernessZ = 120.0;
     }, 114, 2, "0.5"},
    // Tension takes the larger ratio whatever the axes: 90/120 = 0.75.
    {"slenderness in tension", [](SnipItemsHost& h) {
         h.Forces().axial = -1e5;
         // Switched off on purpose: in tension the flag must make no difference, so z still gives
         // the 0.75.
         h.Record().BucklingOnZ = 0;
         h.Record().LambdaY = 60.0;
         h.Record().LambdaZ = 90.0;
         h.Record().LimitSlendernessY = h.Record().LimitSlendernessZ = 120.0;
     }, 114, 2, "0.75"},
    {"slenderness 0 over a limit of 0", [](SnipItemsHost& h) { h.Forces().axial = 1e5; }, 114, 2, "1"},
    {"slenderness over a limit of 0", [](SnipItemsHost& h) {
         h.Forces().axial = 1e5;
         // 60 over 0 has no finite ratio and leaves the row blank, whereas 0 over 0 in the case
         // above reads as 1.
         h.Record().LambdaY = 60.0;
     }, 114, 2, ""},
    {"final utilisation", [](SnipItemsHost& h) { h.Record().Ratio = 0.935904; }, 127, 2, "0.935904"},
};

TEST(SnipItemsValues, WorkedValues) { codefwtest::ExpectItemTexts(kValueCases); }

// Column 3 gives the verdict. A ratio of exactly 1.0 still passes, and the comparison uses the
// unrounded value: 1.0000001 would show as 1 in six digits and yet fails. The final row goes by
// the record's status instead.
const CellCase kVerdictCases[] = {
    {"ratio of 1.0", [](SnipItemsHost& h) { h.Record().StrengthRatios[1] = 1.0; }, 90, 3, "Satisfied"},
    {"ratio above 1.0", [](SnipItemsHost& h) { h.Record().StabilityAux[4] = 1.0000001; }, 125, 3, "Not satisfied"},
    {"infinite ratio", [](SnipItemsHost& h) { h.Record().StrengthAux[0] = INFINITY; }, 109, 3, "Not satisfied"},
    {"status 1", [](SnipItemsHost& h) { h.Record().Ratio = 0.5; }, 127, 3, "Satisfied"},
    {"status 0", [](SnipItemsHost& h) { h.Record().Status = 0; }, 127, 3, "Not satisfied"},
    {"status -1 with a ratio below 1", [](SnipItemsHost& h) {
         // The status decides, not the ratio: 0.5 alone would pass.
         h.Record().Status = -1;
         h.Record().Ratio = 0.5;
     }, 127, 3, "Limit reached"},
    {"status -2 says why", [](SnipItemsHost& h) {
         h.Record().Status = -2;
         // The reason is the number of a language string, whose text follows the words "Not
         // checkable".
         h.Record().SetNotCheckableReason(21721);
     }, 127, 3, "Not checkable: a section value the checks divide by is zero, negative or no number"},
    {"another status", [](SnipItemsHost& h) { h.Record().Status = 3; }, 127, 3, ""},
    // Local stability, m the larger ratio.
    {"local stability below 1", [](SnipItemsHost& h) { h.Record().StrengthRatios[12] = 0.99; }, 89, 3, "Satisfied"},
    {"local stability both exactly 1", [](SnipItemsHost& h) {
         // The larger ratio is then neither below 1 nor above it, and the row gives no verdict.
         h.Record().StrengthRatios[11] = h.Record().StrengthRatios[12] = 1.0;
     }, 89, 3, ""},
    {"flange over its limit", [](SnipItemsHost& h) {
         h.Record().StrengthRatios[12] = 1.2;
         // The family matters once a ratio is above 1: the same flange ratio of 1.2 gives a
         // verdict for family 4 and none for family 11.
         h.Record().SectionFamily = 4;
     }, 89, 3, "Limit reached"},
    {"flange over its limit, family 11", [](SnipItemsHost& h) {
         h.Record().StrengthRatios[12] = 1.2;
         h.Record().SectionFamily = 11;
     }, 89, 3, ""},
    {"web far over its limit in bending", [](SnipItemsHost& h) {
         h.Record().StrengthRatios[11] = 6.5;
         // Stress state 1 is bending about y. The same family with a web over its limit in state 4
         // reads as a reduced section further down, so the state makes the difference.
         h.Record().StressState = 1;
         h.Record().SectionFamily = 4;
     }, 89, 3, "Limit reached"},
    {"web over its limit, singly symmetric", [](SnipItemsHost& h) {
         h.Record().StrengthRatios[11] = 1.5;
         // The stress state is left as a fresh record has it; this case turns on the family.
         h.Record().SectionFamily = 6;
     }, 89, 3, "Limit reached"},
    {"web over its limit, reduced section", [](SnipItemsHost& h) {
         h.Record().StrengthRatios[11] = 1.5;
         // Together with family 4 this state lets the check go on with a reduced section, and the
         // verdict says so instead of stopping at the limit.
         h.Record().StressState = 4;
         h.Record().SectionFamily = 4;
     }, 89, 3, "Limit exceeded, reduced section"},
    // The slenderness row: 60/120 passes; reaching the limit (120/120) is what the check's status
    // -1 says; a limit of 0 or a slenderness that is no number never passes.
    {"slenderness below its limit", [](SnipItemsHost& h) {
         h.Record().LambdaY = h.Record().LambdaZ = 60.0;
         h.Record().LimitSlendernessY = h.Record().LimitSlendernessZ = 120.0;
     }, 114, 3, "Satisfied"},
    {"slenderness at its limit", [](SnipItemsHost& h) {
         h.Record().LambdaY = 60.0;
         // y stands at 60/120 = 0.5 and z at 120/120 = 1. The larger ratio decides, so one axis at
         // its limit is enough.
         h.Record().LambdaZ = 120.0;
         h.Record().LimitSlendernessY = h.Record().LimitSlendernessZ = 120.0;
     }, 114, 3, "Limit reached"},
    {"slenderness over its limit", [](SnipItemsHost& h) {
         // 144/120 = 1.2 gives the same text as exactly 1; the row does not tell reached from
         // exceeded.
         h.Record().LambdaY = 144.0;
         h.Record().LimitSlendernessY = h.Record().LimitSlendernessZ = 120.0;
     }, 114, 3, "Limit reached"},
    {"slenderness 0 over a limit of 0", [](SnipItemsHost&) {}, 114, 3, "Limit reached"},
    {"limit below 0", [](SnipItemsHost& h) {
         // The slenderness stays 0, and 0 / -120 is not above 1, so comparing the ratio alone
         // would let this limit pass.
         h.Record().LimitSlendernessY = h.Record().LimitSlendernessZ = -120.0;
     }, 114, 3, "Limit reached"},
    {"slenderness no number", [](SnipItemsHost& h) {
         // Comparisons with NaN are false, so a verdict that only looked for ratios of 1 or more
         // would take this one for a pass.
         h.Record().LambdaY = h.Record().LambdaZ = NAN;
         h.Record().LimitSlendernessY = h.Record().LimitSlendernessZ = 120.0;
     }, 114, 3, "Limit reached"},
};

TEST(SnipItemsValues, Verdicts) { codefwtest::ExpectItemTexts(kVerdictCases); }

}  // namespace
