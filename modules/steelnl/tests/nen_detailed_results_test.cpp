// The standard fields of the results dialog, the value texts and the conditions that show them.
// Expected texts are the host's labels (host/lang/dsn_001; a number without text is "[T<n>]")
// with the value in the user's unit, rounded by the host to 4 significant digits (lengths,
// forces, moments) or 3 (plain numbers).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/steelnl/tests/nen_presentation_fixture.h"

namespace {

using steelnl_testing::PresentationFixture;
using steelnl_testing::StoreCheck;
using steelnl_testing::StoreMessage;
using steelnl_testing::Store;
using steelnl_testing::StoredLine;
using steelnl_testing::UserUnits;
using R = CALC_ResultsPresentationInterface;

std::string Field(NEN_DetailedResults& results, int (R::*field)(CString&))
{
    CString text = "untouched";
    EXPECT_EQ((results.*field)(text), 1);
    return text.GetString();
}

std::string DetailedValue(const NEN_DetailedResults& results, NEN_ValueText which)
{
    CString text = "untouched";
    results.ValueText(which, text);
    return text.GetString();
}

// A buckling-with-bending line of NEN 6771 about y (22492) or z (22493).
StoredLine BucklingLine(SHORT clause3, SHORT point = 0)
{
    return {point, 26771, 22241, clause3, 0.0, 3, 0.118621, 0.620683, 0.278928, 1.018231};
}

class DetailedResults : public PresentationFixture {
protected:
    void SetUp() override
    {
        EFF_EffData& f = records.Param.Forces;
        f.PointFx = 100.0;
        f.PointFy = 2.5;
        f.PointFz = -12.5;
        f.PointMx = 0.25;
        f.PointMy = 40.0;
        f.PointMz = 1.5;
        MEMB_CodeCalcData& m = records.Definition.CodeCalc;
        m.BucklingCoefY = 0.7;
        m.BucklingTypeY = 3;
        m.BucklingTypeZ = 4;
        m.LatBuckType = 1;
        m.LoadLevelType = 2;
        m.LoadLevelValue = 0.5;
        m.AxialForceY = 150.0;
        m.AxialForceZ = 120.0;
        data.SectionClass = 2;
        data.ForNcud = 1100.0;
        data.ForNtud = 1264.0;
        data.ForVyud = 400.0;
        data.ForVzud = 373.5;
        data.LambdaRelY = 0.5127;
        data.LambdaRelZ = 1.9073;
        data.LatBuckLengthLg = 6.0;
        data.LatBuckLengthL1 = 6.0;
        data.LatBuckMke = 103.4691;
        data.LatBuckCase = 1;  // checked by the critical moment, its interval kept
        data.LtbInterval = 1;
    }
};

struct FieldCase {
    const char* name;
    int (R::*field)(CString&);
    const char* expected;
};

TEST_F(DetailedResults, StandardFieldsOfACompressedMember)
{
    NEN_DetailedResults results = Make();
    const FieldCase cases[] = {
        {"N", &R::Object_N, "Nc;s;d=100.0 kN"},
        {"Mx", &R::Object_MX, "Mx;s;d=0.2500 kNm"},
        {"My", &R::Object_MY, "My;s;d=40.00 kNm"},
        {"Mz", &R::Object_MZ, "Mz;s;d=1.500 kNm"},
        {"Qy", &R::Object_QY, "Vy;s;d=2.500 kN"},
        {"Qz", &R::Object_QZ, "Vz;s;d=-12.50 kN"},
        {"VP_Y", &R::Object_VP_Y, "Vy;u;d=400.0 kN"},
        {"VP_Z", &R::Object_VP_Z, "Vz;u;d=373.5 kN"},
        {"class", &R::Object_CLASS_OF_SECT, "Class=2"},
        {"LY", &R::Object_LY, "Ly=5.000 m"},
        {"LZ", &R::Object_LZ, "Lz=5.000 m"},
        {"LF_Y 5 m x 0.7", &R::Object_LF_Y, "Lbuc;y=3.500 m"},
        {"LF_Z 5 m x 1.0", &R::Object_LF_Z, "Lbuc;z=5.000 m"},
        {"LA_Y", &R::Object_LA_Y, "λrel;y=0.513"},
        {"LA_Z", &R::Object_LA_Z, "λrel;z=1.91"},
        {"load level", &R::Object_LOADLEVEL_VAL, "Load level=0.500"},
        {"LD", &R::Object_LD, "Lg=6.000 m"},
    };
    for (const FieldCase& c : cases) EXPECT_EQ(Field(results, c.field), c.expected) << c.name;
    EXPECT_EQ(std::string(results.SlendY().GetString()), "0.513");
    EXPECT_EQ(std::string(results.SlendZ().GetString()), "1.91");
}

TEST_F(DetailedResults, FieldsInOtherUserUnits)
{
    UserUnits units("cm", "N", "MPa");
    NEN_DetailedResults results = Make();
    const FieldCase cases[] = {
        {"100 kN = 100000 N", &R::Object_N, "Nc;s;d=100000 N"},
        {"40 kNm = 40 * 1000 * 100 Ncm", &R::Object_MY, "My;s;d=4000000 Ncm"},
        {"3.5 m = 350 cm", &R::Object_LF_Y, "Lbuc;y=350.0 cm"},
        {"a plain number has no factor", &R::Object_LA_Y, "λrel;y=0.513"},
    };
    for (const FieldCase& c : cases) EXPECT_EQ(Field(results, c.field), c.expected) << c.name;
}

struct AxialCase {
    double n;
    const char* field;
    const char* resistance;
    bool buckling;
};

// Compression is N above 1e-12; otherwise the tension labels and no flexural buckling.
TEST_F(DetailedResults, AxialForceChoosesLabelsAndBuckling)
{
    const AxialCase cases[] = {
        {0.5, "Nc;s;d=0.5000 kN", "Nc;u;d=1100 kN", true},
        {0.0, "Nt;s;d=0.000 kN", "Nt;u;d=1264 kN", false},
        {-50.0, "Nt;s;d=-50.00 kN", "Nt;u;d=1264 kN", false},
    };
    for (const AxialCase& c : cases) {
        records.Param.Forces.PointFx = c.n;
        NEN_DetailedResults results = Make();
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Field(results, &R::Object_N), c.field);
        EXPECT_EQ(DetailedValue(results, NEN_ValueText::AxialResistance), c.resistance);
        EXPECT_EQ(results.IsBucklingActive(0), c.buckling);
        EXPECT_EQ(results.IsBucklingActive(1), c.buckling);
        SHORT y = 0;
        SHORT z = 0;
        EXPECT_EQ(results.Object_BUCKCOEF_Y(y), 1);
        EXPECT_EQ(results.Object_BUCKCOEF_Z(z), 1);
        EXPECT_EQ(y, c.buckling ? 3 : 11);
        EXPECT_EQ(z, c.buckling ? 4 : 11);
        if (!c.buckling) {
            for (auto field : {&R::Object_LY, &R::Object_LZ, &R::Object_LF_Y, &R::Object_LF_Z, &R::Object_LA_Y,
                               &R::Object_LA_Z})
                EXPECT_EQ(Field(results, field), "");
            EXPECT_TRUE(results.SlendY().IsEmpty());
            EXPECT_TRUE(results.SlendZ().IsEmpty());
            EXPECT_EQ(DetailedValue(results, NEN_ValueText::BuckWybuc), "");
        }
    }
}

TEST_F(DetailedResults, BucklingFlagOfOneAxis)
{
    data.BucklingZChecked = 0;
    NEN_DetailedResults results = Make();
    EXPECT_EQ(Field(results, &R::Object_LY), "Ly=5.000 m");
    EXPECT_EQ(Field(results, &R::Object_LZ), "");
    SHORT z = 0;
    results.Object_BUCKCOEF_Z(z);
    EXPECT_EQ(z, 11);
}

struct BucklingLineCase {
    const char* name;
    std::vector<StoredLine> lines;
    bool lineY;
    bool lineZ;
};

// Only a check line of the member (point 0) with 26771 and 22492 / 22493 counts.
TEST_F(DetailedResults, BucklingCheckLineFindsTheMemberLineOnly)
{
    StoredLine messageY = BucklingLine(22492);
    messageY.status = -2;
    StoredLine otherStandard = BucklingLine(22492);
    otherStandard.clause1 = 26770;
    const BucklingLineCase cases[] = {
        {"none", {}, false, false},
        {"about y", {BucklingLine(22492)}, true, false},
        {"about z", {BucklingLine(22493)}, false, true},
        {"at point 3", {BucklingLine(22492, 3), BucklingLine(22493, 3)}, false, false},
        {"a message", {messageY}, false, false},
        {"NEN 6770", {otherStandard}, false, false},
        {"after other lines", {BucklingLine(22401), BucklingLine(22492, 1), BucklingLine(22493)}, false, true},
    };
    for (const BucklingLineCase& c : cases) {
        data.LineCount = 0;
        for (const StoredLine& line : c.lines) Store(data, line);
        NEN_DetailedResults results = Make();
        EXPECT_EQ(results.HasBucklingCheckLine(0), c.lineY) << c.name;
        EXPECT_EQ(results.HasBucklingCheckLine(1), c.lineZ) << c.name;
    }
}

TEST_F(DetailedResults, ALineBeyondTheStoredOnesIsNotRead)
{
    for (int i = 0; i < 75; ++i) StoreCheck(data, 0.1);
    data.LineCount = 90;
    // an entry past the 75 stored cannot exist; the scan must not read past them either
    NEN_DetailedResults results = Make();
    EXPECT_FALSE(results.HasBucklingCheckLine(0));
    CString text;
    results.GetVerifLine(5, 3, text);
    EXPECT_EQ(std::string(text.GetString()), "0.10=0.10 Nt;s;d / Nt;u;d");
}

struct BucklingTextCase {
    NEN_ValueText text;
    const char* withLine;
    const char* withoutLine;
};

// BuckMyequsd 45 kNm, Fv;tot 0 (the host's forces carry no storey load), ny 32.07183,
// chi 0.92, e0,y 6.798022 mm = 0.006798022 m, Wbuc values 0.25 and 0.4.
TEST_F(DetailedResults, BucklingTextsNeedTheirCheckLine)
{
    data.BuckMyequsd = 45.0;
    data.BuckMzequsd = 3.0;
    data.BuckNy = 32.07183;
    data.BuckNz = 1.2345;
    data.BuckChiy = 0.92;
    data.BuckChiz = 0.4127;
    data.ImperfectionY = 0.006798022;
    data.ImperfectionZ = 0.02;
    data.BuckWybucValue = 0.25;
    data.BuckWzbucValue = 0.4;
    const BucklingTextCase cases[] = {
        {NEN_ValueText::BuckMyequsd, "My;equ;s;d=45.00 kNm", ""},
        {NEN_ValueText::BuckFvtoty, "Fv;tot;y=0.000 kN", ""},
        {NEN_ValueText::BuckNy, "ny=32.1", ""},
        {NEN_ValueText::BuckChiy, "χy=0.920", ""},
        {NEN_ValueText::ImperfectionY, "e0;y=0.006798 m", ""},
        {NEN_ValueText::BuckWybuc, "e0;y=0.006798 m", "ωbuc;y=0.250"},
        {NEN_ValueText::BuckMzequsd, "Mz;equ;s;d=3.000 kNm", ""},
        {NEN_ValueText::BuckFvtotz, "Fv;tot;z=0.000 kN", ""},
        {NEN_ValueText::BuckNz, "nz=1.23", ""},
        {NEN_ValueText::BuckChiz, "χz=0.413", ""},
        {NEN_ValueText::ImperfectionZ, "e0;z=0.02000 m", ""},
        {NEN_ValueText::BuckWzbuc, "e0;z=0.02000 m", "ωbuc;z=0.400"},
    };
    const NEN_DetailedResults without = Make();
    Store(data, BucklingLine(22492));
    Store(data, BucklingLine(22493));
    const NEN_DetailedResults with = Make();
    for (const BucklingTextCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.text));
        EXPECT_EQ(DetailedValue(with, c.text), c.withLine);
        EXPECT_EQ(DetailedValue(without, c.text), c.withoutLine);
    }
}

struct LateralCase {
    const char* name;
    SHORT type;
    LONG flags;
    SHORT interval;  // the interval the library kept, 0 none
    SHORT ltbCase;   // its curve, or minus why it was not checked
    bool active;
};

// Active: asked (type not 12), not switched off by the calculation (flag 2), and checked by the
// library, however small its critical moment: here 0.009991 kNm, a 30 x 15 x 1 mm I at 5.8 m.
TEST_F(DetailedResults, LateralBucklingConditions)
{
    const LateralCase cases[] = {
        {"checked by the critical moment", 1, 0, 1, 1, true},
        {"checked by the compression chord", 1, 0, 1, -2, true},
        {"no interval kept", 1, 0, 0, 1, false},
        {"nothing to check in the interval", 1, 0, 1, -1, false},
        {"a section the check has no rule for", 1, 0, 1, -8, false},
        {"type 12", 12, 0, 1, 1, false},
        {"flag 2 set", 1, CALC_ResultsState::kFlagNoLateralBuckling, 1, 1, false},
        {"other flags", 1, CALC_ResultsState::kFlagNoCompressionOrBuckling, 1, 1, true},
    };
    data.LatBuckMke = 0.009991;
    for (const LateralCase& c : cases) {
        records.Definition.CodeCalc.LatBuckType = c.type;
        records.State.Flags = c.flags;
        data.LtbInterval = c.interval;
        data.LatBuckCase = c.ltbCase;
        NEN_DetailedResults results = Make();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(results.IsLateralBucklingActive(), c.active);
        SHORT type = 0;
        SHORT level = 0;
        EXPECT_EQ(results.Object_LATERBUCK(type), 1);
        EXPECT_EQ(results.Object_LOADLEVEL(level), 1);
        EXPECT_EQ(type, c.active ? c.type : 12);
        EXPECT_EQ(level, c.active ? 2 : -1);
        EXPECT_EQ(Field(results, &R::Object_LD), c.active ? "Lg=6.000 m" : "");
        EXPECT_EQ(Field(results, &R::Object_LOADLEVEL_VAL), c.active ? "Load level=0.500" : "");
        EXPECT_EQ(DetailedValue(results, NEN_ValueText::LatBuckLengthL1), c.active ? "L1=6.000 m" : "");
    }
}

struct ValueTextCase {
    NEN_ValueText text;
    const char* regular;
    const char* special;
};

// C1 1.13, C2 0.45, C 1.0, kred 1.0, Mke 103.4691 kNm, lambda 1.124818, omega 0.579145 (the
// beam-column example's lateral buckling).
TEST_F(DetailedResults, LateralBucklingTextsOfTheRegularAndTheSpecialCase)
{
    data.LatBuckC1 = 1.13;
    data.LatBuckC2 = 0.45;
    data.LatBuckC = 1.0;
    data.LatBuckKred = 1.0;
    data.LatBuckLaRel = 1.124818;
    data.LatBuckOmegaBuc = 0.579145;
    const ValueTextCase cases[] = {
        {NEN_ValueText::LatBuckLengthL1, "L1=6.000 m", "L1=6.000 m"},
        {NEN_ValueText::LatBuckC1, "C1=1.13", ""},
        {NEN_ValueText::LatBuckC2, "C2=0.450", ""},
        {NEN_ValueText::LatBuckC, "C=1.00", ""},
        {NEN_ValueText::LatBuckKred, "kred=1.00", ""},
        {NEN_ValueText::LatBuckMke, "Mke=103.5 kNm", ""},
        {NEN_ValueText::LatBuckLa_rel, "λrel;D=1.12", ""},
        {NEN_ValueText::LatBuckOmegaBuc, "ωkip=0.579",
         "ωkip: none, lateral-torsional buckling is checked by the compression chord"},
    };
    data.LatBuckCase = 1;
    const NEN_DetailedResults regular = Make();
    data.LatBuckCase = -2;
    const NEN_DetailedResults special = Make();
    EXPECT_FALSE(regular.IsLateralBucklingCaseSpecial());
    EXPECT_TRUE(special.IsLateralBucklingCaseSpecial());
    for (const ValueTextCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.text));
        EXPECT_EQ(DetailedValue(regular, c.text), c.regular);
        EXPECT_EQ(DetailedValue(special, c.text), c.special);
    }
}

struct ResistanceCase {
    NEN_ValueText text;
    double NEN_DataFields::*field;
    double value;
    const char* expected;
};

// Resistances with their labels; the optional ones are shown from 0 up and empty below.
TEST_F(DetailedResults, ResistanceTexts)
{
    const ResistanceCase cases[] = {
        {NEN_ValueText::MomMyud, &NEN_DataFields::MomMyud, 130.9107, "My;u;d=130.9 kNm"},
        {NEN_ValueText::MomMyud, &NEN_DataFields::MomMyud, -1.0, "My;u;d=-1.000 kNm"},
        {NEN_ValueText::MomMzud, &NEN_DataFields::MomMzud, 18.91907, "Mz;u;d=18.92 kNm"},
        {NEN_ValueText::MomMvyud, &NEN_DataFields::MomMvyud, 0.0, "MV;y;u;d=0.000 kNm"},
        {NEN_ValueText::MomMvyud, &NEN_DataFields::MomMvyud, -1.0, ""},
        {NEN_ValueText::MomMvzud, &NEN_DataFields::MomMvzud, 12.0, "MV;z;u;d=12.00 kNm"},
        {NEN_ValueText::MomMvzud, &NEN_DataFields::MomMvzud, -0.001, ""},
        {NEN_ValueText::MomMnvyud, &NEN_DataFields::MomMnvyud, 120.0, "MNV;y;u;d=120.0 kNm"},
        {NEN_ValueText::MomMnvyud, &NEN_DataFields::MomMnvyud, -1.0, ""},
        {NEN_ValueText::MomMnvzud, &NEN_DataFields::MomMnvzud, 15.5, "MNV;z;u;d=15.50 kNm"},
        {NEN_ValueText::MomMnvzud, &NEN_DataFields::MomMnvzud, -1.0, ""},
        {NEN_ValueText::ForceExtraZ, &NEN_DataFields::ForceExtraZ, 80.25, "F;z;u;d=80.25 kN"},
        {NEN_ValueText::ForceExtraZ, &NEN_DataFields::ForceExtraZ, -1.0, ""},
        {NEN_ValueText::ForceExtraY, &NEN_DataFields::ForceExtraY, 12.5, "F;y;u;d=12.50 kN"},
        {NEN_ValueText::ForceExtraY, &NEN_DataFields::ForceExtraY, -1.0, ""},
    };
    for (const ResistanceCase& c : cases) {
        data.*(c.field) = c.value;
        EXPECT_EQ(DetailedValue(Make(), c.text), c.expected) << static_cast<int>(c.text) << " " << c.value;
    }
}

// Kind 3 is the largest ratio of the shown check lines: passing lines elsewhere and messages do
// not count.
TEST_F(DetailedResults, ValuesAndRatio)
{
    NEN_DetailedResults none = Make();
    EXPECT_EQ(none.GetValue(3), 0.0);
    EXPECT_EQ(std::string(none.Ratio().GetString()), "0.00");

    StoreCheck(data, 0.4);
    StoreCheck(data, 0.9, 3);
    StoreCheck(data, 0.9);
    StoreCheck(data, 1.0, 1);
    StoreMessage(data, 57.0);
    NEN_DetailedResults results = Make();
    EXPECT_EQ(results.GetValue(1), 0.5127);
    EXPECT_EQ(results.GetValue(2), 1.9073);
    EXPECT_EQ(results.GetValue(3), 0.9);
    EXPECT_EQ(results.GetValue(4), kPresentationBaseValue);
    EXPECT_EQ(results.GetValue(0), kPresentationBaseValue);
    EXPECT_EQ(std::string(results.Ratio().GetString()), "0.900");
}

TEST_F(DetailedResults, RatioAsksGetValueThroughTheTable)
{
    class Overridden : public NEN_DetailedResults {
    public:
        using NEN_DetailedResults::NEN_DetailedResults;
        double GetValue(SHORT kind) override { return kind == 3 ? 0.5 : 0.0; }
    };
    Overridden results(records.Definition, records.Param, records.State, data);
    EXPECT_EQ(std::string(results.Ratio().GetString()), "0.500");
}

}  // namespace
