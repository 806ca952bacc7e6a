// The report's value keys and block conditions: each module key with the text worked out from
// the host's labels and the record, every other key and statement answered by the base.
#include <gtest/gtest.h>

#include <string>

#include "modules/steelnl/tests/nen_presentation_fixture.h"

namespace {

using steelnl_testing::PresentationFixture;
using steelnl_testing::Store;
using steelnl_testing::StoreCheck;
using steelnl_testing::StoreMessage;
using steelnl_testing::UserUnits;

struct ReportKeyCase {
    const char* key;
    const char* text;
};

std::string Key(NEN_DetailedResults& results, const char* key, int expectedAnswer = 1)
{
    CString text = "untouched";
    CString other = "other kept";
    EXPECT_EQ(results.RecognizedPQ(key, text, other), expectedAnswer) << key;
    EXPECT_STREQ(other, "other kept") << key;
    return text.GetString();
}

class ReportKeys : public PresentationFixture {
protected:
    void SetUp() override
    {
        EFF_EffData& f = records.Param.Forces;
        f = {};
        f.PointFx = 100.0;
        f.PointFy = 2.5;
        f.PointFz = -12.5;
        f.PointMx = 0.25;
        f.PointMy = 40.0;
        f.PointMz = 1.5;
        MEMB_CodeCalcData& m = records.Definition.CodeCalc;
        m.BucklingCoefY = 0.7;
        m.LatBuckType = 1;
        m.LoadLevelType = 2;
        m.LoadLevelValue = 0.5;
        records.Param.Material.Name = "S235";
        // a calculation ran and the member fails (its governing line is at 1.13)
        records.State.CalcStatus = 0;
        records.State.ResultCode = 0;
        NEN_ResultsData& d = data;
        d.SectionClass = 3;
        d.ForNcud = 1100.0;
        d.ForNtud = 1264.0;
        d.ForVyud = 400.0;
        d.ForVzud = 373.5;
        d.MomMyud = 130.9107;
        d.MomMzud = 18.91907;
        d.MomMvyud = 120.0;
        d.MomMvzud = -1.0;
        d.MomMnvyud = 110.0;
        d.MomMnvzud = -1.0;
        d.LambdaRelY = 0.5127;
        d.LambdaRelZ = 1.9073;
        d.LatBuckLengthLg = 6.0;
        d.LatBuckLengthL1 = 3.0;
        d.LatBuckMke = 103.4691;
        d.LatBuckC1 = 1.13;
        d.LatBuckC2 = 0.45;
        d.LatBuckC = 1.0;
        d.LatBuckKred = 0.9;
        d.LatBuckLaRel = 1.124818;
        d.LatBuckOmegaBuc = 0.579145;
        d.LatBuckCase = 1;
        d.LtbInterval = 1;
        d.BuckMyequsd = 45.0;
        d.BuckMzequsd = 3.0;
        d.BuckNy = 32.07183;
        d.BuckNz = 2.317493;
        d.BuckChiy = 0.92;
        d.BuckChiz = 0.4127;
        d.ImperfectionY = 0.006798022;
        d.ImperfectionZ = 0.008684568;
        d.BuckWybucValue = 0.25;
        d.BuckWzbucValue = 0.4;
        // the buckling line about y of the member, the one about z at the point only
        Store(d, {0, 26771, 22241, 22492, 0.0, 3, 0.118621, 0.620683, 0.278928, 1.018231});
        StoreMessage(d, 41.0);
        Store(d, {3, 26771, 22241, 22493, 0.0, 3, 0.118621, 0.612643, 0.400046, 1.131310});
        StoreCheck(d, 0.395402);
    }
};

// Texts by hand: labels of host/lang/dsn_001 ("[T<n>]" where the host has none), values in m,
// kN, kNm and m3 with 4 significant digits, plain numbers with 3. Wel;y = 8.356e-5 / 0.15 =
// 5.5707e-4 m3, Wel;z = 6.04e-6 / 0.075 = 8.0533e-5 m3. Clause 22492 is message 22323 + 91 =
// 22414, 22493 is 22415 and 20801 is 22240.
TEST_F(ReportKeys, EveryKeyOfTheModule)
{
    const ReportKeyCase cases[] = {
        {"Material", "Material"},
        {"MaterialName", "S235       fy;d = 235000 kN/m2"},  // the host's name; 235 N/mm² in kPa
        {"SecModY", "Wel;y=0.0005571 m3"},
        {"SecModZ", "Wel;z=0.00008053 m3"},
        {"ForNcsd", "Nc;s;d=100.0 kN"},
        {"MomMysd", "My;s;d=40.00 kNm"},
        {"MomMzsd", "Mz;s;d=1.500 kNm"},
        {"ForVysd", "Vy;s;d=2.500 kN"},
        {"ForVzsd", "Vz;s;d=-12.50 kN"},
        {"ForMxsd", "Mx;s;d=0.2500 kNm"},
        {"SectClass", "Class=3"},
        {"ForVyud", "Vy;u;d=400.0 kN"},
        {"ForVzud", "Vz;u;d=373.5 kN"},
        {"LoadLevel", "Load level=0.500"},
        {"LatBuckLengthLg", "Lg=6.000 m"},
        {"BuckLsysy", "Ly=5.000 m"},
        {"BuckLefy", "Lbuc;y=3.500 m"},
        {"BuckLay", "λrel;y=0.513"},
        {"BuckLsysz", "Lz=5.000 m"},
        {"BuckLefz", "Lbuc;z=5.000 m"},
        {"BuckLaz", "λrel;z=1.91"},
        {"ForNcud", "Nc;u;d=1100 kN"},
        {"MomMyud", "My;u;d=130.9 kNm"},
        {"MomMvyud", "MV;y;u;d=120.0 kNm"},
        {"MomMnvyud", "MNV;y;u;d=110.0 kNm"},
        {"MomMzud", "Mz;u;d=18.92 kNm"},
        {"MomMvzud", ""},
        {"MomMnvzud", ""},
        {"LatBuckLengthL1", "L1=3.000 m"},
        {"LatBuckC1", "C1=1.13"},
        {"LatBuckC2", "C2=0.450"},
        {"LatBuckC", "C=1.00"},
        {"LatBuckKred", "kred=0.900"},
        {"LatBuckMke", "Mke=103.5 kNm"},
        {"LatBuckLa_rel", "λrel;D=1.12"},
        {"LatBuckOmegaBuc", "ωkip=0.579"},
        {"BuckMyequsd", "My;equ;s;d=45.00 kNm"},
        {"BuckFvtoty", "Fv;tot;y=0.000 kN"},
        {"BuckNy", "ny=32.1"},
        {"BuckChiy", "χy=0.920"},
        {"BuckWybuc", "e0;y=0.006798 m"},
        {"BuckMzequsd", ""},
        {"BuckFvtotz", ""},
        {"BuckNz", ""},
        {"BuckChiz", ""},
        {"BuckWzbuc", "ωbuc;z=0.400"},
        {"VerifLine1C1", "0.12+0.62+0.28=1.02 Nc;s;d / Nc;u;d + ny / (ny - 1) (My;equ;s;d / (ωkip My;u;d) + Nc;s;d e0;y / My;u;d) + nz / (nz - 1) χy Mz;equ;s;d / Mz;u;d"},
        {"VerifLine1C2", "0.12+0.61+0.40=1.13 Nc;s;d / Nc;u;d + ny / (ny - 1) χz My;equ;s;d / (ωkip My;u;d) + nz / (nz - 1) (Nc;s;d e0;z + Mz;equ;s;d) / Mz;u;d"},
        {"VerifLine1C3", "0.40=0.40 Nt;s;d / Nt;u;d"},
        {"VerifLine2C1", ""}, {"VerifLine2C2", ""}, {"VerifLine2C3", ""},
        {"VerifLine3C1", ""}, {"VerifLine3C2", ""}, {"VerifLine3C3", ""},
        {"VerifLine4C1", ""}, {"VerifLine4C2", ""}, {"VerifLine4C3", ""},
        {"VerifLine5C1", ""}, {"VerifLine5C2", ""}, {"VerifLine5C3", ""},
        {"MemPassOrFail", "NO"},  // the host's verdict of ResultCode 0
        {"MsgForcAct", ""},       // the reference host keeps no comment
    };
    NEN_DetailedResults results = Make();
    for (const ReportKeyCase& c : cases) EXPECT_EQ(Key(results, c.key), c.text) << c.key;
}

TEST_F(ReportKeys, OtherKeysGoToTheBase)
{
    NEN_DetailedResults results = Make();
    for (const char* key : {"material", "MATERIAL", "SecMod", "VerifLine6C1", "VerifLine1C4", "ForNcsd ", "", "RtfName"}) {
        EXPECT_EQ(Key(results, key, kPresentationBaseAnswer), std::string("[base RecognizedPQ ") + key + "]");
    }
}

// The verdict key shows the host's text of the state unchanged: a member not checked never reads
// as passing, whatever its lines say.
TEST_F(ReportKeys, PassOrFailIsTheHostsVerdictOfTheState)
{
    const struct {
        SHORT calcStatus, resultCode;
        const char* text;
    } cases[] = {
        {0, 1, "YES"}, {0, 0, "NO"}, {0, -1, "NO"}, {0, -2, "not checkable"}, {0, -3, "not checkable"},
        {-1, 1, "not checkable"},  // no calculation ran on the state
    };
    for (const auto& c : cases) {
        records.State.CalcStatus = c.calcStatus;
        records.State.ResultCode = c.resultCode;
        NEN_DetailedResults results = Make();
        EXPECT_EQ(Key(results, "MemPassOrFail"), c.text) << c.calcStatus << " " << c.resultCode;
    }
}

// The operations behind the keys are asked through the table, so an override is honoured.
TEST_F(ReportKeys, ObjectOperationsAreAskedThroughTheTable)
{
    class Overridden : public NEN_DetailedResults {
    public:
        using NEN_DetailedResults::NEN_DetailedResults;
        int Object_N(CString& text) override
        {
            text = "own N";
            return 1;
        }
        int Object_BUCKCOEF_Y(SHORT& type) override
        {
            type = 1;
            return 1;
        }
    };
    records.Param.Forces.PointFx = 0.0;  // no buckling from the module itself
    Overridden results(records.Definition, records.Param, records.State, data);
    EXPECT_EQ(Key(results, "ForNcsd"), "own N");
    EXPECT_EQ(results.IsStatement("Buckling=ON"), 1);
}

struct ModulusCase {
    const char* name;
    SHORT sectionClass;
    double iy, dy1, dy2;
    const char* secModY;
};

// Class 1 and 2 show the plastic modulus (6.28e-4 m3); any other class the smaller elastic one,
// a fibre distance not above 0 giving no modulus.
TEST_F(ReportKeys, SectionModulusByClass)
{
    data.PlasticModulusY = 6.28e-4;
    data.PlasticModulusZ = 1.25e-4;
    const ModulusCase cases[] = {
        {"class 1", 1, 8.356e-5, 0.15, 0.15, "Wpl;y=0.0006280 m3"},
        {"class 2", 2, 8.356e-5, 0.15, 0.15, "Wpl;y=0.0006280 m3"},
        {"class 3, 1000 / 20", 3, 1000.0, 10.0, 20.0, "Wel;y=50.00 m3"},
        {"class 4, 1000 / 20", 4, 1000.0, 20.0, 10.0, "Wel;y=50.00 m3"},
        {"a distance of 0", 3, 1000.0, 0.0, 20.0, "Wel;y=50.00 m3"},
        {"a negative distance", 3, 1000.0, 40.0, -20.0, "Wel;y=25.00 m3"},
        {"no distance above 0", 3, 1000.0, 0.0, -1.0, "Wel;y=0.000 m3"},
    };
    for (const ModulusCase& c : cases) {
        data.SectionClass = c.sectionClass;
        records.Param.Profile.Iy = c.iy;
        records.Param.Profile.FibreY1 = c.dy1;
        records.Param.Profile.FibreY2 = c.dy2;
        NEN_DetailedResults results = Make();
        EXPECT_EQ(Key(results, "SecModY"), c.secModY) << c.name;
    }
    data.SectionClass = 1;
    NEN_DetailedResults plastic = Make();
    EXPECT_EQ(Key(plastic, "SecModZ"), "Wpl;z=0.0001250 m3");
}

// 50 m3 = 50 * 100^3 cm3.
TEST_F(ReportKeys, SectionModulusInTheUsersUnit)
{
    UserUnits units("cm", "kN", "kPa");
    records.Param.Profile.Iy = 1000.0;
    records.Param.Profile.FibreY1 = 10.0;
    records.Param.Profile.FibreY2 = 20.0;
    NEN_DetailedResults results = Make();
    EXPECT_EQ(Key(results, "SecModY"), "Wel;y=50000000 cm3");
}

struct StatementCase {
    const char* statement;
    int answer;
};

TEST_F(ReportKeys, StatementsOfACompressedMember)
{
    // three shown check lines: line 1 of the report is shown, line 2 is not
    const StatementCase cases[] = {
        {"Buckling=ON", 1},
        {"Buckling=OFF", kPresentationBaseAnswer},
        {"LaterBuck=ON", 1},
        {"LaterBuck=OFF", kPresentationBaseAnswer},
        {"IsVerifLine1=ON", 1},
        {"IsVerifLine1=OFF", kPresentationBaseAnswer},
        {"IsVerifLine2=OFF", 1},
        {"IsVerifLine2=ON", kPresentationBaseAnswer},
        {"IsVerifLine5=OFF", 1},
        {"IsMsgForcAct=OFF", 1},  // the reference host keeps no comment on the force activity
        {"IsMsgForcAct=ON", kPresentationBaseAnswer},
        {"Unknown=", 1},
        {"Unknown=ON", kPresentationBaseAnswer},
        {"IsVerifLine6=", 1},
        {"IsVerifLine6=OFF", kPresentationBaseAnswer},
        {"buckling=ON", kPresentationBaseAnswer},
        {"Buckling", kPresentationBaseAnswer},
        {"Buckling=ON=", kPresentationBaseAnswer},
    };
    NEN_DetailedResults results = Make();
    for (const StatementCase& c : cases) EXPECT_EQ(results.IsStatement(c.statement), c.answer) << c.statement;
}

TEST_F(ReportKeys, StatementsFollowTheMember)
{
    StoreCheck(data, 0.5);
    records.Param.Forces.PointFx = 0.0;
    data.LtbInterval = 0;  // no interval kept: lateral buckling was not checked
    NEN_DetailedResults results = Make();
    EXPECT_EQ(results.IsStatement("Buckling=OFF"), 1);
    EXPECT_EQ(results.IsStatement("Buckling=ON"), kPresentationBaseAnswer);
    EXPECT_EQ(results.IsStatement("LaterBuck=OFF"), 1);
    EXPECT_EQ(results.IsStatement("LaterBuck=ON"), kPresentationBaseAnswer);
    EXPECT_EQ(results.IsStatement("IsVerifLine2=ON"), 1);  // four shown check lines
    EXPECT_EQ(results.IsStatement("IsVerifLine2=OFF"), kPresentationBaseAnswer);

    data.BucklingYChecked = 0;
    records.Param.Forces.PointFx = 100.0;
    EXPECT_EQ(Make().IsStatement("Buckling=ON"), 1);  // about z only
    data.BucklingZChecked = 0;
    EXPECT_EQ(Make().IsStatement("Buckling=OFF"), 1);
}

}  // namespace
