// Value lines over records filled by hand; units of the reference host's system 1 (m, mm, kN,
// kNm, MPa), so 200e3 N reads "200 kN" and 24e6 N/m² reads "24 MPa".
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/steeljp/tests/results_lines_fixture.h"

namespace {

using steeljp::RES_Results;
using steeljp_test::Forces;
using steeljp_test::ResultsLinesTest;

// The line is named by a pointer to a RES_Results method, which lets one table drive many getters
// through the fixture's Line.
struct ValueLineCase {
    const char* name;
    void (RES_Results::*op)(std::string&);
    const char* expected;
};

// A beam-column with lateral-torsional and flexural buckling about both axes checked.
class ValueLinesTest : public ResultsLinesTest {
protected:
    // Fills the definition as well as the record, because lengths and the lateral buckling type
    // come from the definition. The tests below start from this state and change single fields.
    void FillBeamColumn()
    {
        SetForces(Forces{200e3, 40e3, 10e3, 20e3, 50e3});
        steeljp::CODE_Result& r = Rec();
        Def().latBuckType = 1;
        Def().buckLengthY = 6.0;
        Def().buckLengthZ = 3.0;
        r.flags = 0;
        // sigN decides whether flexural buckling is shown at all; the Sig,c line prints sigC,
        // which is set separately below.
        r.sigN = 24e6;
        // A flag of 1 shows the buckling lines of its axis. With both axes on, the general f,c
        // line is hidden.
        r.buckY = r.buckZ = 1;
        r.lb = 6.0;
        r.C = 1.5;
        r.Me = 250e3;
        r.lamB = 1.25;
        r.pLamB = 0.3;
        r.eLamB = 1.5;
        r.nuB = 2.0;
        // Two getters print this field under the same symbol: GetLineLbuckFby while lateral
        // buckling is checked and GetLinefby while it is not, so one of them is empty here.
        r.fbY = 80e6;
        r.lkY = 4.5;
        r.lamY = 36.0;
        r.lamYMax = 200.0;
        // One value serves both axes, as A,y and as A,z.
        r.LambdaCrit = 120.0;
        r.nuY = 1.5;
        r.fcY = 145e6;
        r.lkZ = 3.0;
        r.lamZ = 130.0;
        r.lamZMax = 200.0;
        r.nuZ = 2.25;
        r.fcZ = 54e6;
        r.sigC = 24e6;
        r.cSigBy = 34e6;
        r.tSigBy = 30e6;
        r.cSigBz = 12e6;
        r.tSigBz = 10e6;
        r.tauY = 5e6;
        r.tauZ = 15e6;
        r.sigMax = 58e6;
        r.sigFl = 40e6;
        r.sectionCase = 6;
        r.ft = 156e6;
        r.fbZ = 156e6;
        r.fs = 90e6;
    }
};

// The table is used twice: with the filled record for the lines given here, and with a new record
// where every getter must return an empty line. A getter that prints something for an empty record
// does not fit in.
const std::vector<ValueLineCase> kBeamColumnValueLines = {
    {"N", &RES_Results::GetLineItem43, "N,c = 200 kN"},
    {"My", &RES_Results::GetLineItem44, "M,y = 40 kNm"},
    {"Mz", &RES_Results::GetLineItem45, "M,z = 10 kNm"},
    {"Qy", &RES_Results::GetLineItem46, "Q,y = 20 kN"},
    {"Qz", &RES_Results::GetLineForQz, "Q,z = 50 kN"},
    {"Sigc", &RES_Results::GetLineSigc, "Sig,c = 24 MPa"},
    {"ft", &RES_Results::GetLineItem60, "f,t = 156 MPa"},
    {"fc", &RES_Results::GetLineItem61, ""},  // both axes buckle: f,c is not shown
    {"cSigby", &RES_Results::GetLinecSigby, "c,Sig,by = 34 MPa"},
    {"tSigby", &RES_Results::GetLineItem52, "t,Sig,by = 30 MPa"},
    {"fby", &RES_Results::GetLinefby, ""},  // shown with the lateral buckling
    {"cSigbz", &RES_Results::GetLineItem53, "c,Sig,bz = 12 MPa"},
    {"tSigbz", &RES_Results::GetLineItem54, "t,Sig,bz = 10 MPa"},
    {"fbz", &RES_Results::GetLineItem65, "f,bz = 156 MPa"},
    {"Tauy", &RES_Results::GetLineItem55, "Tau,y = 5 MPa"},
    {"Tauz", &RES_Results::GetLineItem56, "Tau,z = 15 MPa"},
    {"fs", &RES_Results::GetLinefs, "f,s = 90 MPa"},
    {"Sigmax", &RES_Results::GetLineItem57, "Sig,max = 58 MPa"},
    {"Sigfl", &RES_Results::GetLineSigfl, "Sig,fl = 40 MPa"},
    {"lb", &RES_Results::GetLineLbuckLb, "l,b = 6 m"},
    {"LamB", &RES_Results::GetLineItem20, "Lam,b = 1.25"},
    {"C", &RES_Results::GetLineLbuckC, "C = 1.5"},
    {"Me", &RES_Results::GetLineLbuckMe, "M,e = 250 kNm"},
    {"pLamB", &RES_Results::GetLineItem21, "p,Lam,b = 0.3"},
    {"eLamB", &RES_Results::GetLineItem22, "e,Lam,b = 1.5"},
    {"nuB", &RES_Results::GetLineLbuckVb, "v,b = 2"},
    {"LtbFby", &RES_Results::GetLineLbuckFby, "f,by = 80 MPa"},
    {"ly", &RES_Results::GetLineItem27, "l,y = 6 m"},
    {"lz", &RES_Results::GetLineItem35, "l,z = 3 m"},
    {"lky", &RES_Results::GetLineItem28, "l,ky = 4.5 m"},
    {"lkz", &RES_Results::GetLineItem36, "l,kz = 3 m"},
    {"Lamy", &RES_Results::GetLineBuckLamy, "Lam,y = 36"},
    {"Lamz", &RES_Results::GetLineItem37, "Lam,z = 130"},
    {"Ay", &RES_Results::GetLineItem31, "A,y = 120"},
    {"nuy", &RES_Results::GetLineItem32, "v,y = 1.5"},
    {"fcy", &RES_Results::GetLineBuckFcy, "f,cy = 145 MPa"},
    {"Az", &RES_Results::GetLineBuckAz, "A,z = 120"},
    {"nuz", &RES_Results::GetLineItem40, "v,z = 2.25"},
    {"fcz", &RES_Results::GetLineBuckFcz, "f,cz = 54 MPa"},
};

TEST_F(ValueLinesTest, BeamColumnShowsEachQuantityAsSymbolValueAndUnit)
{
    FillBeamColumn();
    for (const ValueLineCase& c : kBeamColumnValueLines) EXPECT_EQ(Line(c.op), c.expected) << c.name;
}

// Without lateral buckling, forces or compression every item of a value line is absent.
TEST_F(ValueLinesTest, AbsentItemsGiveEmptyLinesWithoutEqualsSign)
{
    // The fixture is built anew for each test, so the record holds nothing from FillBeamColumn.
    // Each expected line is a plain "", without a symbol, equals sign or unit left over.
    Def().latBuckType = 0;
    for (const ValueLineCase& c : kBeamColumnValueLines) EXPECT_EQ(Line(c.op), "") << c.name;
}

TEST_F(ValueLinesTest, AbsentItemsStayEmptyWhenForcesAreUnbound)
{
    FillBeamColumn();
    // The f,s line goes empty as well, although fs is still 90e6 in the record, because showing it
    // also depends on the bound forces.
    results.SetPointData(nullptr);
    EXPECT_EQ(Line(&RES_Results::GetLineItem43), "");
    EXPECT_EQ(Line(&RES_Results::GetLinefs), "");
    EXPECT_EQ(Line(&RES_Results::GetLineSigc), "Sig,c = 24 MPa");  // a record field, not a force
}

TEST_F(ValueLinesTest, SigcShowsCompressionBeforeTension)
{
    Rec().sigC = 24e6;
    Rec().sigT = 141e6;
    EXPECT_EQ(Line(&RES_Results::GetLineSigc), "Sig,c = 24 MPa");
    // Compression wins while both stresses are present, so it has to be cleared before the same
    // getter turns to Sig,t.
    Rec().sigC = 0.0;
    EXPECT_EQ(Line(&RES_Results::GetLineSigc), "Sig,t = 141 MPa");
    Rec().sigT = 1e-6;  // not above 1e-6: absent
    EXPECT_EQ(Line(&RES_Results::GetLineSigc), "");
}

TEST_F(ValueLinesTest, FbyShowsOnlyWithoutLateralBuckling)
{
    FillBeamColumn();
    EXPECT_EQ(Line(&RES_Results::GetLinefby), "");
    Def().latBuckType = 0;
    EXPECT_EQ(Line(&RES_Results::GetLinefby), "f,by = 80 MPa");
    EXPECT_EQ(Line(&RES_Results::GetLineLbuckFby), "");
    // The type is set back to 1 first, so that the flag alone turns lateral buckling off. Either
    // way, f,by moves to the general line.
    Def().latBuckType = 1;
    Rec().flags = steeljp::kFlagNoLateralBuckling;
    EXPECT_EQ(Line(&RES_Results::GetLinefby), "f,by = 80 MPa");
}

TEST_F(ValueLinesTest, FcShowsForCompressionWithoutFlexuralBuckling)
{
    FillBeamColumn();
    // Clearing both flags brings f,c up and hides the lines per axis. fcY and fcZ keep their
    // filled values, so the empty lines below come from the flags and not from missing numbers.
    Rec().buckY = Rec().buckZ = 0;
    Rec().fc = 54e6;
    EXPECT_EQ(Line(&RES_Results::GetLineItem61), "f,c = 54 MPa");
    EXPECT_EQ(Line(&RES_Results::GetLineBuckFcy), "");
    EXPECT_EQ(Line(&RES_Results::GetLineBuckFcz), "");
}

TEST_F(ValueLinesTest, TensionForceReadsNt)
{
    // A negative axial force changes the symbol from N,c to N,t, and the value keeps its sign:
    // -1000e3 N reads -1000 kN.
    SetForces(Forces{-1000e3});
    EXPECT_EQ(Line(&RES_Results::GetLineItem43), "N,t = -1000 kN");
}

// Symbols, values and units that are literals still show without a language library.
TEST_F(ValueLinesTest, WithoutLanguageLibraryLiteralsRemain)
{
    FillBeamColumn();
    // SetUp has already loaded the library, so it must be released before the line is asked for.
    UnloadLanguage();
    EXPECT_EQ(Line(&RES_Results::GetLineItem43), "N,c = 200 kN");
}

}  // namespace
