// The branches of the result items: presence rules at their boundaries, the texts that follow
// the axial force, the buckling axes and the status, item 83 and the verdicts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "modules/steeljp/tests/results_items_host.h"

namespace {

using steeljp::CODE_Result;
using steeljp_test::ResultsHost;

// Collects the numbers that IsItemPresent accepts, from 1 on, so the title row is not in the set.
// Comparing whole sets also catches a row that appears when it should not.
std::set<SHORT> PresentItems(ResultsHost& host)
{
    std::set<SHORT> present;
    for (SHORT item = 1; item <= 98; ++item)
        if (host.tables.IsItemPresent(item)) present.insert(item);
    return present;
}

// A reset record and no forces: the material values, the lateral-torsional buckling group (the
// definition asks for it and the record does not say it was skipped) and the two headings.
TEST(ResultsItemsRules, AResetRecordShowsMaterialLateralBucklingAndTwoHeadings)
{
    ResultsHost host;
    EXPECT_EQ(PresentItems(host), (std::set<SHORT>{1, 3, 4, 16, 17, 18, 19, 20, 21, 22, 23, 24, 42, 48}));
    // The group 16 to 24 needs two things at once: a latBuckType other than 0 in the definition,
    // and the kFlagNoLateralBuckling bit clear in the record. Each is taken away in turn, and
    // either one alone hides the whole group.
    host.tables.GetMembDef().latBuckType = 0;
    EXPECT_EQ(PresentItems(host), (std::set<SHORT>{1, 3, 4, 42, 48}));
    host.tables.GetMembDef().latBuckType = 2;
    host.Record().flags = steeljp::kFlagNoLateralBuckling;
    EXPECT_EQ(PresentItems(host), (std::set<SHORT>{1, 3, 4, 42, 48}));
    // This assignment replaces the flags, so the lateral buckling bit is gone again while
    // latBuckType is still 2, and heading 16 returns.
    host.Record().flags = steeljp::kFlagNoFlexuralBuckling;  // another bit: still checked
    EXPECT_EQ(host.tables.IsItemPresent(16), 1);
}

// One situation and what it must show. The function changes a fresh host, and items named in
// neither list are not checked, so a new case should list each row it is meant to pin down.
struct PresenceCase {
    const char* name;
    std::function<void(ResultsHost&)> set;
    std::vector<SHORT> present;
    std::vector<SHORT> absent;
};

// Forces are in N and moments in Nm. A reset record has buckY and buckZ at 1, which is why the
// compression cases set just the axis they switch off.
const PresenceCase kPresenceCases[] = {
    {"web limit only", [](ResultsHost& h) { h.Record().webRatioMax = 70.0; }, {5, 6, 7, 8, 9, 10, 70},
     {11, 12, 13, 14, 15, 69}},
    {"flange limit only", [](ResultsHost& h) { h.Record().flangeRatioMax = 15.0; }, {5, 11, 12, 13, 14, 15, 69},
     {6, 7, 8, 9, 10, 70}},
    {"negative limits", [](ResultsHost& h) { h.Record().webRatioMax = h.Record().flangeRatioMax = -1.0; }, {},
     {5, 6, 11, 69, 70}},
    // Compression with the y axis only: the z rows stay away; Lam,ymax needs only N.
    {"compression about y", [](ResultsHost& h) {
         // Two sources work together here. The stress sigN brings the compression rows such as 25
         // to 29, while the axial force brings 30, 43, 59, 97 and 98. Later cases set one without
         // the other to keep them apart.
         h.Record().sigN = 10e6;
         h.Record().buckZ = 0;
         h.Forces().axial = 100e3;
     }, {25, 26, 27, 28, 29, 30, 31, 32, 33, 43, 59, 62, 97, 98}, {34, 35, 36, 37, 38, 39, 40, 41, 61, 63}},
    {"compression about z", [](ResultsHost& h) {
         h.Record().sigN = 10e6;
         h.Record().buckY = 0;
         h.Forces().axial = 100e3;
     }, {25, 34, 35, 36, 37, 38, 39, 40, 41, 63}, {26, 27, 28, 29, 30, 31, 32, 33, 61, 62}},
    {"compression about neither axis", [](ResultsHost& h) {
         // With both axes off, the general allowable stress of item 61 takes the place of the
         // per-axis items 62 and 63, and the buckling group loses its heading 25 too.
         h.Record().sigN = 10e6;
         h.Record().buckY = h.Record().buckZ = 0;
     }, {61}, {25, 26, 34, 62, 63}},
    // A flag of 2 is not the flag 1 that the rows ask for.
    {"flags other than 1", [](ResultsHost& h) {
         // The value 2 also fails the test for "neither axis": item 61 stays away as well, so it
         // asks for both flags to be 0 and not merely different from 1.
         h.Record().sigN = 10e6;
         h.Record().buckY = h.Record().buckZ = 2;
         h.Forces().axial = 100e3;
     }, {}, {25, 26, 30, 34, 38, 61, 62, 63}},
    // Tension: no compression rows, but the limit slenderness rows follow abs(N).
    {"tension", [](ResultsHost& h) { h.Forces().axial = -50e3; }, {30, 38, 43, 59, 97, 98},
     {25, 26, 27, 29, 31, 34, 35, 37, 39}},
    {"compressive stress without a force", [](ResultsHost& h) { h.Record().sigN = 10e6; }, {25, 26, 34},
     {30, 38, 43, 59, 97, 98}},
    {"axial force at 1e-6 counts as none", [](ResultsHost& h) { h.Forces().axial = 1e-6; }, {},
     {30, 38, 43, 59, 97, 98}},
    {"moment about y", [](ResultsHost& h) { h.Forces().momentY = -1e3; }, {44, 59, 64, 97, 98}, {43, 45, 65, 66}},
    {"moment about z", [](ResultsHost& h) { h.Forces().momentZ = 1e3; }, {45, 65}, {44, 64}},
    {"shear in y", [](ResultsHost& h) { h.Forces().shearY = 1e3; }, {46, 66, 59}, {47}},
    {"shear in z", [](ResultsHost& h) { h.Forces().shearZ = -1e3; }, {47, 66, 59}, {46}},
    {"stresses above 1e-6", [](ResultsHost& h) {
         // The first six stresses count by their signed value, the last four by their magnitude,
         // so -2e-6 is enough for the shear, maximum and flange rows.
         CODE_Result& r = h.Record();
         r.sigC = r.sigT = r.cSigBy = r.tSigBy = r.cSigBz = r.tSigBz = 2e-6;
         r.tauY = r.tauZ = r.sigMax = r.sigFl = -2e-6;
     }, {49, 50, 51, 52, 53, 54, 55, 56, 57, 58}, {}},
    {"stresses at 1e-6 or negative", [](ResultsHost& h) {
         // Exactly 1e-6 is not above the threshold. For the signed stresses even -5.0 does not
         // count, however large its magnitude.
         CODE_Result& r = h.Record();
         r.sigC = r.sigT = r.cSigBy = 1e-6;
         r.tSigBy = r.cSigBz = r.tSigBz = -5.0;
         r.tauY = r.tauZ = r.sigMax = r.sigFl = -1e-6;
     }, {}, {49, 50, 51, 52, 53, 54, 55, 56, 57, 58}},
    {"section case", [](ResultsHost& h) { h.Record().sectionCase = 1; }, {60, 67, 68}, {82}},
    {"shear case", [](ResultsHost& h) { h.Record().shearCase = 2; }, {67, 68}, {60, 82}},
    {"member case", [](ResultsHost& h) { h.Record().memberCase = 2; }, {67, 82}, {68, 83}},
    {"slenderness limit", [](ResultsHost& h) { h.Record().slenderLimitChecked = 1; }, {82, 83}, {67}},
    // Section ratios count only when positive, member ratios whenever they are not 0.
    {"negative ratios", [](ResultsHost& h) {
         // Eleven section ratios stand behind items 71 to 81 and thirteen member ratios behind
         // items 84 to 96, each in the order written here.
         CODE_Result& r = h.Record();
         r.ufsNt = r.ufsNc = r.ufsMy = r.ufsMz = r.ufsMyMz = r.ufsNMy = r.ufsNMz = r.ufsNMyMz = -0.1;
         r.ufsEq = r.ufsQy = r.ufsQz = -0.1;
         r.ufbN = r.ufbMy = r.ufbMyMz = r.ufbNcMy1 = r.ufbNcMy2 = r.ufbNtMy1 = r.ufbNtMy2 = -0.1;
         r.ufbNcMz1 = r.ufbNcMz2 = r.ufbNcMyMz1 = r.ufbNcMyMz2 = r.ufbNtMyMz1 = r.ufbNtMyMz2 = -0.1;
     }, {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96}, {71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81}},
    {"tiny positive ratios", [](ResultsHost& h) {
         // The ratios have no tolerance: 1e-9 lies far below the 1e-6 used for forces and stresses
         // and still brings its row.
         CODE_Result& r = h.Record();
         r.ufsNt = r.ufsEq = r.ufsQz = 1e-9;
         r.ufbN = r.ufbNtMyMz2 = 1e-9;
     }, {71, 79, 81, 84, 96}, {72, 80, 85, 95}},
};

TEST(ResultsItemsRules, PresenceFollowsTheRecordAndTheForces)
{
    for (const PresenceCase& c : kPresenceCases) {
        ResultsHost host;
        // A reset record would otherwise show items 16 to 24 in every case. This is set before the
        // case runs, so a case could still turn the group on.
        host.tables.GetMembDef().latBuckType = 0;
        c.set(host);
        for (SHORT item : c.present) EXPECT_EQ(host.tables.IsItemPresent(item), 1) << c.name << ": item " << item;
        for (SHORT item : c.absent) EXPECT_EQ(host.tables.IsItemPresent(item), 0) << c.name << ": item " << item;
    }
}

TEST(ResultsItemsRules, ItemTwoIsNeverPresentButHasItsTexts)
{
    ResultsHost host;
    host.Record().fs = 90e6;
    host.Forces().shearY = 1e3;
    // Presence and text are independent for item 2: its cells answer although the row is never
    // shown. Item 66 is present here because of the shear force.
    EXPECT_EQ(host.tables.IsItemPresent(2), 0);
    EXPECT_EQ(host.tables.IsItemPresent(66), 1);
    EXPECT_EQ(host.Text(2, 1), "f,s");
    EXPECT_EQ(host.Text(2, 2), "90");
    EXPECT_EQ(host.Text(2, 5), "5.1.(2)");
}

// The forces are asked on every call: another point of the host gives other rows.
TEST(ResultsItemsRules, ForceRowsFollowThePointOnEveryCall)
{
    ResultsHost host;
    EXPECT_EQ(host.tables.IsItemPresent(98), 0);
    host.Forces().momentY = 40e3;
    EXPECT_EQ(host.tables.IsItemPresent(98), 1);
    EXPECT_EQ(host.Text(44, 2), "40");
    host.Forces().momentY = 25e3;
    EXPECT_EQ(host.Text(44, 2), "25");
    // Without point data the force rows vanish, yet the text of item 44 is a formatted 0 and not
    // an empty cell, and no error is raised.
    host.tables.SetPointData(nullptr);  // no forces: every force counts as 0
    for (SHORT item : {30, 38, 43, 44, 45, 46, 47, 59, 64, 65, 66, 97, 98})
        EXPECT_EQ(host.tables.IsItemPresent(item), 0) << item;
    EXPECT_EQ(host.Text(44, 2), "0");
    EXPECT_EQ(host.tables.GetError(), 0);
}

TEST(ResultsItemsRules, AxialForceRowNamesTensionAndCompression)
{
    ResultsHost host;
    // The sign is kept in the value, -1000e3 N giving -1000 kN, and compression is positive. The
    // symbol and the description switch together.
    host.Forces().axial = -1000e3;  // tension
    EXPECT_EQ(host.Text(43, 1), "N,t");
    EXPECT_EQ(host.Text(43, 2), "-1000");
    EXPECT_EQ(host.Text(43, 3), "kN");
    EXPECT_EQ(host.Text(43, 4), host.String(21567));
    EXPECT_EQ(host.Text(43, 4), "Axial tensile force");
    host.Forces().axial = 1e-6;  // not above 1e-6: still the tension texts
    EXPECT_EQ(host.Text(43, 1), "N,t");
    host.Forces().axial = 2e-6;
    EXPECT_EQ(host.Text(43, 1), "N,c");
    EXPECT_EQ(host.Text(43, 4), host.String(21568));
}

// Item 84 has its own expected text because it differs from the combined formulas when neither
// axis is checked: it then names f,cz where they name f,c.
struct FlagCase {
    SHORT buckY;
    SHORT buckZ;
    const char* axial;       // items 87, 91, 93
    const char* axialOnly;   // item 84
};

const FlagCase kFlagCases[] = {
    {1, 1, "Sig,c/MinVal(f,cy;f,cz)", "Sig,c/MinVal(f,cy;f,cz)"},
    {1, 0, "Sig,c/f,cy", "Sig,c/f,cy"},
    {0, 1, "Sig,c/f,cz", "Sig,c/f,cz"},
    {0, 0, "Sig,c/f,c", "Sig,c/f,cz"},
};

TEST(ResultsItemsRules, BucklingFormulasFollowTheCheckedAxes)
{
    for (const FlagCase& c : kFlagCases) {
        ResultsHost host;
        host.Record().buckY = c.buckY;
        host.Record().buckZ = c.buckZ;
        // The axial part is the shared beginning of items 87, 91 and 93; each adds its own bending
        // terms to it.
        const std::string axial = c.axial;
        EXPECT_EQ(host.Text(84, 4), c.axialOnly) << c.buckY << c.buckZ;
        EXPECT_EQ(host.Text(87, 4), axial + " + c,Sig,by/f,by") << c.buckY << c.buckZ;
        EXPECT_EQ(host.Text(91, 4), axial + " + c,Sig,bz/f,bz") << c.buckY << c.buckZ;
        EXPECT_EQ(host.Text(93, 4), axial + " + c,Sig,by/f,by + c,Sig,bz/f,bz") << c.buckY << c.buckZ;
    }
}

TEST(ResultsItemsRules, BiaxialFormulaOnlyForAPositiveRatio)
{
    ResultsHost host;
    host.Record().ufbMyMz = 0.5;
    EXPECT_EQ(host.Text(86, 4), "MaxVal(c,Sig,by/f,by + c,Sig,bz/f,bz ; t,Sig,by/f,t + t,Sig,bz/f,t)");
    // A member ratio counts whenever it is not 0, so the row stays and shows -0.5. The formula
    // alone asks for a ratio above 0 and becomes empty.
    host.Record().ufbMyMz = -0.5;
    EXPECT_EQ(host.tables.IsItemPresent(86), 1);
    EXPECT_EQ(host.Text(86, 4), "");
    EXPECT_EQ(host.Text(86, 2), "-0.5");
}

TEST(ResultsItemsRules, EquivalentStressFormulaFollowsTheGoverningSide)
{
    ResultsHost host;
    // Side 0 names the shear stress Tau,z; any other value tried here, even -7, names Tau,y.
    host.Record().eqStressSide = 0;
    EXPECT_EQ(host.Text(79, 4), "sqrt(Sig,fl^2 + 3.0*Tau,z^2)/f,t");
    host.Record().eqStressSide = 1;
    EXPECT_EQ(host.Text(79, 4), "sqrt(Sig,fl^2 + 3.0*Tau,y^2)/f,t");
    host.Record().eqStressSide = -7;
    EXPECT_EQ(host.Text(79, 4), "sqrt(Sig,fl^2 + 3.0*Tau,y^2)/f,t");
}

TEST(ResultsItemsRules, UnityFactorVerdictFollowsTheStatus)
{
    ResultsHost host;
    ASSERT_TRUE(host.Loaded());
    host.Record().governingRatio = 0.5;  // the verdict does not look at the ratio
    // Status 1 gives the satisfied text and 0 the not satisfied text, while -1 has a message of
    // its own, 21236, which item 83 also uses for a slenderness over its limit.
    const std::pair<LONG, int> cases[] = {{1, 21235}, {0, 21234}, {-1, 21236}};
    for (const auto& [status, id] : cases) {
        host.Record().status = status;
        EXPECT_EQ(host.Text(98, 3), host.String(id)) << status;
    }
    // A status without a text of its own leaves the verdict cell empty instead of falling back to
    // pass or fail.
    for (LONG status : {2, 99}) {
        host.Record().status = status;
        EXPECT_EQ(host.Text(98, 3), "") << status;
    }
    EXPECT_EQ(host.Text(98, 1), "UF");
    EXPECT_EQ(host.Text(98, 2), "0.5");
    EXPECT_EQ(host.Text(98, 5), "");
    // A point not checkable shows no ratio, whatever its record holds, and says why.
    host.Record().status = -2;
    // The reason is held as a language string id, and its text appears in the verdict column. The
    // ratio of 0.5 set above is still in the record but is withheld.
    host.Record().notCheckable = 21723;
    EXPECT_EQ(host.Text(98, 2), "");
    EXPECT_EQ(host.Text(98, 3), "Not checkable: the section area is not above 0");
}

// The ratio is a pointer to a member of the record, so one table can set a different field for
// each item. The id is the language string expected in column 3.
struct VerdictCase {
    SHORT item;
    double CODE_Result::*ratio;
    double value;
    int id;
};

// V1 (strength and buckling ratios): up to 1.0 passes. V2 (width-thickness, items 69 and 70):
// below 1.000001 passes.
const VerdictCase kVerdicts[] = {
    {72, &CODE_Result::ufsNc, 1.0, 21235},
    {72, &CODE_Result::ufsNc, 1.0000001, 21234},
    {84, &CODE_Result::ufbN, -3.0, 21235},
    {84, &CODE_Result::ufbN, 1.5, 21234},
    {96, &CODE_Result::ufbNtMyMz2, 1.01, 21234},
    {69, &CODE_Result::flangeCheck, 1.0, 21235},
    {69, &CODE_Result::flangeCheck, 1.0000005, 21235},
    {69, &CODE_Result::flangeCheck, 1.000001, 21298},
    {70, &CODE_Result::webCheck, 1.09927, 21298},
    {70, &CODE_Result::webCheck, 0.6, 21235},
};

TEST(ResultsItemsRules, VerdictsAtTheirBoundaries)
{
    // The two limits differ just above 1: a strength ratio of 1.0000001 already fails, while a
    // width-thickness ratio of 1.0000005 passes and 1.000001 is the first tried that fails. The
    // failing texts differ too, 21234 against 21298. A ratio of -3.0 passes, so the magnitude is
    // not taken.
    for (const VerdictCase& c : kVerdicts) {
        ResultsHost host;
        // Member access binds tighter than the pointer-to-member operator, so c.ratio is read
        // first and then applied to the record.
        host.Record().*c.ratio = c.value;
        EXPECT_EQ(host.Text(c.item, 3), host.String(c.id)) << "item " << c.item << " ratio " << c.value;
    }
}

// A ratio that is not finite never passes and never reaches a text.
TEST(ResultsItemsRules, ARatioThatIsNotFiniteFailsAndShowsNoNumber)
{
    ResultsHost host;
    ASSERT_TRUE(host.Loaded());
    // Every ordered comparison with NaN is false. A verdict written as "fails when above the
    // limit" would let it through, so the pass condition is the one that has to hold.
    host.Record().ufsNc = std::numeric_limits<double>::quiet_NaN();
    host.Record().flangeCheck = std::numeric_limits<double>::infinity();
    EXPECT_EQ(host.Text(72, 2), "");
    EXPECT_EQ(host.Text(72, 3), host.String(21234));
    EXPECT_EQ(host.Text(69, 2), "");
    EXPECT_EQ(host.Text(69, 3), host.String(21298));
}

// Inputs and the expected cells of item 83: value is column 2, verdict the string id of column 3
// and formula column 4. The axial force is in N.
struct SlendernessCase {
    const char* name;
    double axial;
    SHORT buckY;
    SHORT buckZ;
    double lamY, lamYMax, lamZ, lamZMax;
    const char* value;
    int verdict;
    const char* formula;
};

// ry = lamY / lamYMax, rz = lamZ / lamZMax, worked by hand.
const SlendernessCase kSlenderness[] = {
    // Compression, both axes: max(40/200, 150/200) = 0.75.
    {"both axes", 200e3, 1, 1, 40, 200, 150, 200, "0.75", 21235, "Max (Lam,y/Lam,ymax ; Lam,z/Lam,zmax)"},
    {"y axis", 200e3, 1, 0, 40, 200, 150, 200, "0.2", 21235, "Lam,y/Lam,ymax"},
    {"z axis", 200e3, 0, 1, 40, 200, 150, 200, "0.75", 21235, "Lam,z/Lam,zmax"},
    {"neither axis", 200e3, 0, 0, 40, 200, 150, 200, "0.75", 21235, "Lam,z/Lam,zmax"},
    // 250/200 = 1.25 over the limit.
    {"y over its limit", 200e3, 1, 0, 250, 200, 150, 250, "1.25", 21236, "Lam,y/Lam,ymax"},
    {"at the limit", 200e3, 1, 1, 200, 200, 100, 200, "1", 21235, "Max (Lam,y/Lam,ymax ; Lam,z/Lam,zmax)"},
    // No compression: the larger ratio (1.25) while the verdict takes rz = 150/250 = 0.6.
    {"tension, z axis", -50e3, 0, 1, 250, 200, 150, 250, "1.25", 21235, ""},
    {"no force, y axis", 0.0, 1, 0, 40, 200, 300, 200, "1.5", 21235, ""},
    // A limit of 0 counts its axis as 0: max(0.2, 0).
    {"no z limit", 200e3, 1, 1, 40, 200, 150, 0, "0.2", 21235, "Max (Lam,y/Lam,ymax ; Lam,z/Lam,zmax)"},
    {"no limits", 200e3, 1, 1, 40, 0, 150, 0, "0", 21235, "Max (Lam,y/Lam,ymax ; Lam,z/Lam,zmax)"},
    {"negative y limit", 200e3, 1, 0, 40, -200, 150, 200, "0", 21235, "Lam,y/Lam,ymax"},
};

TEST(ResultsItemsRules, SlendernessRatioOfItem83)
{
    // Under compression the checked axes choose the ratio, and with neither checked the z axis is
    // taken. Without compression the value is the larger of both ratios while the verdict still
    // follows the checked axis: for "no force, y axis" the value is max(40/200, 300/200) = 1.5,
    // but the verdict uses 0.2 and passes.
    for (const SlendernessCase& c : kSlenderness) {
        ResultsHost host;
        ASSERT_TRUE(host.Loaded());
        CODE_Result& r = host.Record();
        // This flag alone makes the row present, so the cases with tension or no force show it as
        // well.
        r.slenderLimitChecked = 1;
        r.buckY = c.buckY;
        r.buckZ = c.buckZ;
        r.lamY = c.lamY;
        r.lamYMax = c.lamYMax;
        r.lamZ = c.lamZ;
        r.lamZMax = c.lamZMax;
        host.Forces().axial = c.axial;
        EXPECT_EQ(host.tables.IsItemPresent(83), 1) << c.name;
        EXPECT_EQ(host.Text(83, 1), host.String(21417)) << c.name;
        EXPECT_EQ(host.Text(83, 2), c.value) << c.name;
        EXPECT_EQ(host.Text(83, 3), host.String(c.verdict)) << c.name;
        // The formula is given for compression and is empty otherwise. A limit of 0 or below does
        // not change it; such an axis just counts as 0, so 40 over -200 shows "0" and not -0.2.
        EXPECT_EQ(host.Text(83, 4), c.formula) << c.name;
        EXPECT_EQ(host.Text(83, 5), "[11.2]") << c.name;
    }
}

TEST(ResultsItemsRules, BucklingLengthsAreShownAsTheDefinitionHoldsThem)
{
    ResultsHost host;
    host.tables.GetMembDef().buckLengthY = -1.0;  // a factor of the member length, shown as held
    host.tables.GetMembDef().buckLengthZ = 2.5;
    // The negative factor is not turned into a length before it is shown. Both values pass through
    // unscaled, since the unit of these rows is the metre and not the millimetre of the section
    // sizes.
    EXPECT_EQ(host.Text(27, 2), "-1");
    EXPECT_EQ(host.Text(35, 2), "2.5");
    EXPECT_EQ(host.Text(35, 3), "m");
}

}  // namespace
