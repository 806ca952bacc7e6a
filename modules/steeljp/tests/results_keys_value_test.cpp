// Value keys: every key of the report template with the line it gives, over records filled by
// hand. Language string n reads "S<n>"; units of system 1 (mm3 for section moduli).
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/steeljp/results/report_keys.h"
#include "modules/steeljp/tests/results_lines_fixture.h"

namespace {

using steeljp::CODE_Result;
using steeljp_test::Forces;
using steeljp_test::ResultsLinesTest;

struct ValueKeyCase {
    const char* key;
    const char* line;
};

// Asks GetValueKey for single keys over a record and definition filled by hand. Nothing is
// calculated here, so a wrong line points to the formatting or to the choice of item, not to the
// design check.
class ValueKeyTest : public ResultsLinesTest {
protected:
    std::string Value(const std::string& key)
    {
        // Both strings start with marker texts. "stale" must be replaced even when the line is
        // absent, so an expected "" proves that the key cleared it; "second" must come back
        // untouched.
        std::string line = "stale";
        std::string second = "second";
        EXPECT_EQ(results.GetValueKey(key, line, second), 1) << key;
        EXPECT_EQ(second, "second") << key;
        return line;
    }

    void Check(const std::vector<ValueKeyCase>& cases)
    {
        for (const ValueKeyCase& c : cases) EXPECT_EQ(Value(c.key), c.line) << c.key;
    }

    // A compressed beam-column checked in every group.
    void FillBeamColumn()
    {
        // Forces go in as N and Nm, in the order N, My, Mz, Qy, Qz, and each has a different
        // value, so a line that reads the wrong component shows up.
        SetForces(Forces{200e3, 40e3, 10e3, 20e3, 50e3});
        CODE_Result& r = Rec();
        Def().latBuckType = 1;
        Def().buckLengthY = 6.0;
        Def().buckLengthZ = 3.0;
        // Record fields are in SI units: 235e6 N/m² reads 235 MPa, and E = 2.05e11 reads 205000
        // MPa.
        r.F = 235e6;
        r.fs = 90e6;
        r.E = 2.05e11;
        r.G = 7.9e10;
        r.Wy1 = 0.00125;
        r.Wy2 = 0.001;
        r.Wz1 = 0.0003;
        r.Wz2 = 0.0003;
        r.tw = 0.008;
        r.tf = 0.013;
        r.webRatio = 42.75;
        r.webRatioMax = 70.5;
        r.webCheck = 0.6;
        r.flangeRatio = 7.5;
        r.flangeRatioMax = 15.5;
        r.flangeCheck = 0.5;
        // Both fields are needed: sigN above zero switches the flexural buckling lines on, while
        // sigC is the stress printed as Sig,c.
        r.sigN = r.sigC = 24e6;
        r.cSigBy = 34e6;
        r.tSigBy = 30e6;
        r.cSigBz = 12e6;
        r.tSigBz = 10e6;
        r.tauY = 5e6;
        r.tauZ = 15e6;
        r.sigMax = 58e6;
        r.sigFl = 40e6;
        // The two stresses are equal, so only the symbols f,t and f,bz tell the lines of Sigt and
        // fbz apart.
        r.ft = r.fbZ = 156e6;
        r.lb = 6.0;
        r.C = 1.5;
        r.Me = 250e3;
        r.lamB = 1.25;
        r.pLamB = 0.3;
        r.eLamB = 1.5;
        r.nuB = 2.0;
        r.fbY = 80e6;
        r.lkY = 4.5;
        r.lamY = 36.0;
        r.lamYMax = 200.0;
        r.LambdaCrit = 120.0;
        r.nuY = 1.5;
        r.fcY = 145e6;
        r.lkZ = 3.0;
        r.lamZ = 130.0;
        r.lamZMax = 200.0;
        r.nuZ = 2.25;
        r.fcZ = 54e6;
        // The case number selects the formula text and the ratio beside it is printed as stored,
        // not recomputed: 58/156 would be about 0.372, but VerifLine2 shows 0.375.
        r.sectionCase = 6;
        r.ufsNMy = 0.375;
        r.shearCase = 1;
        r.ufsQy = 0.25;
        r.slenderLimitChecked = 1;
        // This ratio is also taken as stored: 24/54 + 34/80 would be about 0.869, while VerifLine5
        // prints 0.845. Changing a stress above therefore does not change the verification line.
        r.memberCase = 4;
        r.ufbNcMy1 = 0.845;
        r.memberCase2 = 1;
        r.ufbNcMy2 = 0.0625;
        // MemPassOrFail reads this ratio together with the status; the pass text S21030 needs both
        // to be in order.
        r.governingRatio = 0.845;
        r.status = steeljp::kStatusPassed;
    }
};

// Rows stand in the order of the key table, so a key added there needs its row at the same
// position here. A row with an empty line still requires the key to be known, since Value expects
// the result 1.
const std::vector<ValueKeyCase> kBeamColumnLines = {
        {"CodeName", "S21299"},
        {"SecModY", "S21463 = 1000000 mm3"},  // the smaller of 1250000 and 1000000
        {"SecModZ", "S21465 = 300000 mm3"},
        {"Material", "S21041"},
        {"MaterialName", "SN400B"},
        {"MatRy", "F = 235 MPa"},
        {"MatRs", "f,s = 90 MPa"},  // item 2 is never shown, the key still formats it
        {"MatE", "S21049 = 205000 MPa"},
        {"MatG", "S21051 = 79000 MPa"},
        {"WebName", "S21262"},
        {"WebSlend", "d/tw = 42.75"},
        {"WebLimSlend", "(d/tw),max = 70.5"},
        {"FlangeName", "S21297"},
        {"FlangeSlend", "b/tf = 7.5"},
        {"FlangeLimSlend", "(b/tf),max = 15.5"},
        {"InternalForces", "S21058"},
        {"ForN", "N,c = 200 kN"},
        {"MomMy", "M,y = 40 kNm"},
        {"MomMz", "M,z = 10 kNm"},
        {"ForQy", "Q,y = 20 kN"},
        {"ForQz", "Q,z = 50 kN"},
        {"Stresses", "S21078"},
        {"Sigc", "Sig,c = 24 MPa"},
        {"Sigt", "f,t = 156 MPa"},  // the key that reads item 60
        {"cSigby", "c,Sig,by = 34 MPa"},
        {"tSigby", "t,Sig,by = 30 MPa"},
        {"cSigbz", "c,Sig,bz = 12 MPa"},
        {"tSigbz", "t,Sig,bz = 10 MPa"},
        {"Tauy", "Tau,y = 5 MPa"},
        {"Tauz", "Tau,z = 15 MPa"},
        {"Sigmax", "Sig,max = 58 MPa"},
        {"Sigfl", "Sig,fl = 40 MPa"},
        {"AllowStresses", "S21594"},
        {"ftc", ""},
        {"fby", ""},
        {"fbz", "f,bz = 156 MPa"},
        {"fs", "f,s = 90 MPa"},
        {"LbuckLb", "l,b = 6 m"},
        {"LbuckMe", "M,e = 250 kNm"},
        {"LbuckPLamb", "p,Lam,b = 0.3"},
        {"LbuckVb", "v,b = 2"},
        {"LbuckC", "C = 1.5"},
        {"LbuckLamb", "Lam,b = 1.25"},
        {"LbuckELamb", "e,Lam,b = 1.5"},
        {"LbuckFby", "f,by = 80 MPa"},
        {"AboutY", "S21031"},
        {"BuckLy", "l,y = 6 m"},
        {"BuckLefy", "l,ky = 4.5 m"},
        {"BuckLamy", "Lam,y = 36"},
        {"BuckAy", "A,y = 120"},
        {"BuckVy", "v,y = 1.5"},
        {"BuckFcy", "f,cy = 145 MPa"},
        {"AboutZ", "S21032"},
        {"BuckLz", "l,z = 3 m"},
        {"BuckLefz", "l,kz = 3 m"},
        {"BuckLamz", "Lam,z = 130"},
        {"BuckAz", "A,z = 120"},
        {"BuckVz", "v,z = 2.25"},
        {"BuckFcz", "f,cz = 54 MPa"},
        {"SectCheck", "S21037"},
        {"BuckCheck", "S21038"},
        {"VerifLine1",
         "S21262 : d/tw = 42.75 < 70.5 = (d/tw),max;   S21297 : b/tf = 7.5 < 15.5 = (b/tf),max  [8]     S21286"},
        {"VerifLine2", "Sig,max/f,t = 0.375 < 1   [5.5]"},
        {"VerifLine3", "Tau,y/f,s = 0.25 < 1;    "},
        {"VerifLine4", "Lam,y = 36 < 200 = Lam,ymax          Lam,z = 130 < 200 = Lam,zmax    [11.2]"},
        {"VerifLine5", "Sig,c/MinVal(f,cy;f,cz) + c,Sig,by/f,by = 0.845 < 1   [6.1]"},
        {"VerifLine6", "(t,Sig,by-Sig,c)/f,t = 0.0625 < 1   [6.1]"},
        {"VerifLine7", ""},  // buckling asked about both axes: no axis left out
        {"VerifLine8", ""},
        {"MemPassOrFail", "S21030"},
};

TEST_F(ValueKeyTest, BeamColumnLines)
{
    FillBeamColumn();
    Check(kBeamColumnLines);
}

// Every key of the table is answered above, in the table's order.
TEST(ValueKeyTable, BeamColumnCaseCoversEveryKeyInOrder)
{
    const auto keys = steeljp::ValueKeys();
    // This has to stop the test on a mismatch: the loop below indexes the rows by key position and
    // would read past their end if there were more keys than rows.
    ASSERT_EQ(keys.size(), kBeamColumnLines.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].name, kBeamColumnLines[i].key);
}

// Lines of absent items are empty, and the key still counts as known.
TEST_F(ValueKeyTest, AbsentItemsGiveEmptyLinesOfKnownKeys)
{
    // With type 0 the lateral buckling lines are off. The forces from SetUp are zero and the new
    // record holds no compression, which leaves the other lines empty too.
    Def().latBuckType = 0;
    Check({{"ForN", ""}, {"Sigc", ""}, {"LbuckLb", ""}, {"BuckLy", ""}, {"VerifLine1", ""}, {"VerifLine6", ""}});
}

TEST_F(ValueKeyTest, SectionModulusOfEqualFibres)
{
    // With equal moduli there is no smaller one, and the common value must still appear: 0.0004375
    // m3 times 1e9 is 437500 mm3.
    Rec().Wy1 = Rec().Wy2 = 0.0004375;
    Check({{"SecModY", "S21463 = 437500 mm3"}});
}

TEST_F(ValueKeyTest, SectionModulusNotFiniteIsLeftOut)
{
    // Both moduli are NaN, so the result is NaN whichever one is picked. Only the number drops
    // out; the equals sign and the unit stay, which leaves two blanks between them.
    Rec().Wz1 = std::nan("");
    Rec().Wz2 = std::nan("");
    Check({{"SecModZ", "S21465 =  mm3"}});
}

struct PassCase {
    const char* name;
    LONG status;
    double governingRatio;
    double limitRatio;
    const char* line;
};

// Pass only with status 1 and a governing ratio up to 1.0, whatever the admissible ratio is; a
// point not checkable says so and why (S21723 is the reason the record keeps).
TEST_F(ValueKeyTest, MemPassOrFailFollowsStatusAndRatio)
{
    // String 21700 needs a %s for the reason to be inserted; the fixture's plain "S21700" would
    // have no place for it.
    LoadLanguage({{21700, "Not checkable: %s"}});
    // Status -2 alone gives the reason text, and it does so even with a ratio of 0.5; 0, -1 and -3
    // share the failure text. The NaN row matters because NaN > 1.0 is false, so a test for "too
    // large" alone would let it pass.
    const std::vector<PassCase> cases = {
        {"passed", 1, 0.5, 1.0, "S21030"},
        {"ratio exactly 1", 1, 1.0, 1.0, "S21030"},
        {"ratio above 1", 1, 1.0000001, 1.0, "S21029"},
        {"admissible 0.9, ratio 0.95", 1, 0.95, 0.9, "S21030"},
        {"failed", 0, 0.5, 1.0, "S21029"},
        {"slenderness limit", -1, 0.5, 1.0, "S21029"},
        {"not checkable", -2, 0.0, 1.0, "Not checkable: S21723"},
        {"not checkable with a ratio in the record", -2, 0.5, 1.0, "Not checkable: S21723"},
        {"limit slenderness status -3", -3, 0.0, 1.0, "S21029"},
        {"ratio not finite", 1, std::nan(""), 1.0, "S21029"},
        {"ratio infinite", 1, HUGE_VAL, 1.0, "S21029"},
    };
    for (const PassCase& c : cases) {
        Rec().status = c.status;
        // The record is shared by all cases, so the reason is set back to 0 for every status other
        // than -2 and cannot carry over into the next row.
        Rec().notCheckable = c.status == -2 ? 21723 : 0;
        Rec().governingRatio = c.governingRatio;
        Rec().limitRatio = c.limitRatio;
        EXPECT_EQ(Value("MemPassOrFail"), c.line) << c.name;
    }
}

TEST_F(ValueKeyTest, MaterialNameFromTheHost)
{
    // SetForces puts a new model into the material object that is already bound, so the new name
    // is read without calling SetMaterial again.
    SetForces({}, "SM490A");
    EXPECT_EQ(Value("MaterialName"), "SM490A");
    results.SetMaterial(nullptr);
    EXPECT_EQ(Value("MaterialName"), "");
}

TEST_F(ValueKeyTest, UnknownKeyTouchesNothing)
{
    for (const char* key : {"NoSuchKey", "codename", "", "VerifLine9", "MemPassOrFail "}) {
        // An unknown key must leave the line alone, whereas a known key with an absent item
        // empties it. The result 0 or 1 and the kept text together tell the two apart.
        std::string line = "kept";
        std::string second = "second";
        EXPECT_EQ(results.GetValueKey(key, line, second), 0) << key;
        EXPECT_EQ(line, "kept") << key;
        EXPECT_EQ(second, "second") << key;
    }
}

TEST_F(ValueKeyTest, WithoutLanguageLibraryTextsAreEmpty)
{
    FillBeamColumn();
    // This must come after SetUp, which loads the library. Only texts from the library vanish:
    // SecModY loses its symbol but keeps " = 1000000 mm3", while the symbol N,c is a literal and
    // stays.
    UnloadLanguage();
    Check({{"CodeName", ""}, {"MemPassOrFail", ""}, {"SecModY", " = 1000000 mm3"}, {"ForN", "N,c = 200 kN"}});
}

}  // namespace
