// The five columns of every item over one hand-filled record of a beam-column in compression
// with bending about both axes, both buckling axes checked and lateral-torsional buckling.
// Units of system 1: stresses in MPa, section dimensions in mm, lengths in m, forces in kN,
// moments in kNm; "@n" stands for language string n, followed by any literal text.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "modules/steeljp/tests/results_items_host.h"

namespace {

using steeljp_test::ResultsHost;

// Pins the table of result items, cell by cell, for one member whose record is written by hand
// instead of being calculated. The filler below puts SI values into the record, definition and
// forces of a host object; the tests then ask that host for the text of an item and column, or ask
// its tables whether an item is present. Expected cells live in one array, where language strings
// appear by number and are looked up in the same library the host uses. A changed number in the
// filler therefore needs the matching change in the array. The tests share no state, as each
// builds and fills its own host.
void FillBeamColumn(ResultsHost& host)
{
    steeljp::CODE_Result& r = host.Record();
    r.status = 1;
    r.governingRatio = 0.845;
    r.eqStressSide = 1;
    r.slenderLimitChecked = 1;
    // Stresses are stored in Pa and shown in MPa, so 24e6 reads "24".
    r.sigN = 24e6;
    r.sectionCase = 6;
    r.shearCase = 1;
    r.memberCase = 3;
    r.F = 235e6;
    r.E = 205000e6;
    r.G = 79000e6;
    r.fs = 90e6;
    // Plate thicknesses are stored in metres and shown in mm: 0.008 becomes "8" in item 8.
    // Together with the ratios below they also give the plate widths, which have no field of their
    // own here.
    r.tw = 0.008;
    r.tf = 0.016;
    r.webRatio = 42.75;  // d = 42.75 * 8 mm = 342 mm
    r.flangeRatio = 7.5;  // b = 7.5 * 16 mm = 120 mm
    r.webRatioMax = 71.0;
    r.flangeRatioMax = 15.5;
    r.lb = 6.0;
    r.C = 1.75;
    // Stored in Nm and shown in kNm, so item 19 reads "251.767".
    r.Me = 251767.0;
    r.lamB = 1.05;
    r.pLamB = 0.3;
    r.eLamB = 1.29;
    r.nuB = 1.94;
    // Shown twice, as item 24 among the lateral-buckling values and as item 64 among the
    // strengths. The buckling strengths fcY and fcZ are repeated in the same way, in items 33 and
    // 62 and in items 41 and 63.
    r.fbY = 84.5e6;
    r.lkY = 6.0;
    r.lkZ = 3.0;
    r.lamY = 40.0;
    // The z axis is the more slender one against its limit, 150 / 200 against 40 / 200, and so
    // decides item 83. No field set here holds that 0.75; it is worked out from these four
    // slenderness values.
    r.lamZ = 150.0;
    r.lamYMax = 200.0;
    r.lamZMax = 200.0;
    // One value serves both axes: items 31 and 39 each show 119.8.
    r.LambdaCrit = 119.8;
    r.nuY = 1.56;
    r.nuZ = 2.3;
    r.ft = 156e6;
    r.fc = 54e6;
    r.fcY = 145e6;
    r.fcZ = 54e6;
    r.fbZ = 156e6;
    // Only the compressive stress is set. The tensile one stays untouched, and item 50 expects it
    // to read "0".
    r.sigC = 24e6;
    r.cSigBy = 34e6;
    r.tSigBy = 10e6;
    r.cSigBz = 2e6;
    r.tSigBz = 2.5e6;
    r.tauY = 1.5e6;
    // The sign is kept in the text: item 56 reads "-3", as item 47 does for the negative shear
    // force.
    r.tauZ = -3e6;
    r.sigMax = 58e6;
    r.sigFl = 50e6;
    // Stored ratios are printed as they stand. Dividing again would give 7.5 / 15.5 = 0.483871
    // where item 69 expects "0.48", and 42.75 / 71 = 0.602113 where item 70 expects "0.6".
    r.flangeCheck = 0.48;
    r.webCheck = 0.6;
    // The ratios from here on are set one by one and need not follow from the stresses above.
    // Mostly different numbers let a failing cell show which field was read by mistake.
    r.ufsNc = 0.15;
    r.ufsMy = 0.2;
    r.ufsMz = 0.01;
    r.ufsMyMz = 0.25;
    r.ufsNMy = 0.37;
    r.ufsNMz = 0.16;
    r.ufsNMyMz = 0.38;
    r.ufsEq = 0.33;
    r.ufsQy = 0.01;
    r.ufsQz = 0.02;
    r.ufbN = 0.44;
    r.ufbMy = 0.4;
    r.ufbMyMz = 0.42;
    // The largest of the ratios, equal to governingRatio, which item 98 shows.
    r.ufbNcMy1 = 0.845;
    r.ufbNcMy2 = 0.064;
    // The combinations with tension get ratios too, although N compresses this member. Items 89,
    // 90, 95 and 96 expect these four numbers, and the presence test expects the items to be
    // there.
    r.ufbNtMy1 = 0.11;
    r.ufbNtMy2 = 0.12;
    r.ufbNcMz1 = 0.13;
    r.ufbNcMz2 = 0.14;
    r.ufbNcMyMz1 = 0.81;
    r.ufbNcMyMz2 = 0.15;
    r.ufbNtMyMz1 = 0.16;
    r.ufbNtMyMz2 = 0.17;
    // The same lengths as lkY and lkZ in the record. Items 27 and 28 both expect 6 m and items 35
    // and 36 both expect 3 m, so keep the two places equal.
    host.tables.GetMembDef().buckLengthY = 6.0;
    host.tables.GetMembDef().buckLengthZ = 3.0;
    // Newtons and newton metres, shown in kN and kNm. Positive N is compression, which is why item
    // 43 is labelled "N,c". The torsional moment has no item.
    host.Forces() = {200e3, 5e3, -10e3, 0.0, 40e3, 2e3};  // N, Qy, Qz, Mt, My, Mz
}

// One item with its expected cells: symbol, value, unit, description and code clause. For the
// ratio items the third cell holds the verdict instead of a unit.
struct Row {
    SHORT item;
    std::array<const char*, 5> columns;
};

// Headings repeat their text in every column.
const Row kRows[] = {
    {1, {"F", "235", "MPa", "@21566", "@21565"}},
    {2, {"f,s", "90", "MPa", "@21046", "5.1.(2)"}},
    {3, {"@21049", "205000", "MPa", "@21050", "@21564"}},
    {4, {"@21051", "79000", "MPa", "@21052", "@21564"}},
    {5, {"@21261", "@21261", "@21261", "@21261", "@21261"}},
    {6, {"@21262", "@21262", "@21262", "@21262", "@21262"}},
    {7, {"d", "342", "mm", "@21260", "[8.1.(2)]"}},
    {8, {"tw", "8", "mm", "@21264", "[8.1.(2)]"}},
    {9, {"d/tw", "42.75", "", "@21266", "[8.1.(2)]"}},
    {10, {"(d/tw),max", "71", "", "@21268", "[8.1.(2)]"}},
    {11, {"@21297", "@21297", "@21297", "@21297", "@21297"}},
    {12, {"b", "120", "mm", "@21278", "[8.1.(1)]"}},
    {13, {"tf", "16", "mm", "@21280", "[8.1.(1)]"}},
    {14, {"b/tf", "7.5", "", "@21282", "[8.1.(1)]"}},
    {15, {"(b/tf),max", "15.5", "", "@21284", "[8.1.(1)]"}},
    {16, {"@21099", "@21099", "@21099", "@21099", "@21099"}},
    {17, {"l,b", "6", "m", "@21105", "[5.1.(4)]"}},
    {18, {"C", "1.75", "", "@21150", "[5.1.(4).a)]"}},
    {19, {"M,e", "251.767", "kNm", "@21580", "[5.1.(4).a)]"}},
    {20, {"Lam,b", "1.05", "", "@21305", "[5.1.(4)]"}},
    {21, {"p,Lam,b", "0.3", "", "@21581", "[5.1.(4).a)]"}},
    {22, {"e,Lam,b", "1.29", "", "@21582", "[5.1.(4).a)]"}},
    {23, {"v,b", "1.94", "", "@21583", "[5.1.(4).a)]"}},
    {24, {"f,by", "84.5", "MPa", "@21584", "[5.1.(4).a)]"}},
    {25, {"@21124", "@21124", "@21124", "@21124", "@21124"}},
    {26, {"@21031", "@21031", "@21031", "@21031", "@21031"}},
    {27, {"l,y", "6", "m", "@21128", "[5.1.(3).a)]"}},
    {28, {"l,ky", "6", "m", "@21131", "[11.3]"}},
    {29, {"Lam,y", "40", "", "@21134", "[11.1)]"}},
    {30, {"Lam,ymax", "200", "", "@21250", "[11.2]"}},
    {31, {"A,y", "119.8", "", "@21585", "[5.1.(3).a)]"}},
    {32, {"v,y", "1.56", "", "@21586", "[5.1.(3).a)]"}},
    {33, {"f,cy", "145", "MPa", "@21587", "[5.1.(3).a)]"}},
    {34, {"@21032", "@21032", "@21032", "@21032", "@21032"}},
    {35, {"l,z", "3", "m", "@21128", "[5.1.(3).a)]"}},
    {36, {"l,kz", "3", "m", "@21131", "[11.3]"}},
    {37, {"Lam,z", "150", "", "@21134", "[11.1)]"}},
    {38, {"Lam,zmax", "200", "", "@21250", "[11.2]"}},
    {39, {"A,z", "119.8", "", "@21585", "[5.1.(3).a)]"}},
    {40, {"v,z", "2.3", "", "@21586", "[5.1.(3).a)]"}},
    {41, {"f,cz", "54", "MPa", "@21587", "[5.1.(3).a)]"}},
    {42, {"@21057", "@21057", "@21057", "@21057", "@21057"}},
    {43, {"N,c", "200", "kN", "@21568", ""}},
    {44, {"M,y", "40", "kNm", "@21062", ""}},
    {45, {"M,z", "2", "kNm", "@21066", ""}},
    {46, {"Q,y", "5", "kN", "@21070", ""}},
    {47, {"Q,z", "-10", "kN", "@21072", ""}},
    {48, {"@21077", "@21077", "@21077", "@21077", "@21077"}},
    {49, {"Sig,c", "24", "MPa", "@21569", ""}},
    {50, {"Sig,t", "0", "MPa", "@21570", ""}},
    {51, {"c,Sig,by", "34", "MPa", "@21571", ""}},
    {52, {"t,Sig,by", "10", "MPa", "@21572", ""}},
    {53, {"c,Sig,bz", "2", "MPa", "@21573", ""}},
    {54, {"t,Sig,bz", "2.5", "MPa", "@21574", ""}},
    {55, {"Tau,y", "1.5", "MPa", "@21577", ""}},
    {56, {"Tau,z", "-3", "MPa", "@21578", ""}},
    {57, {"Sig,max", "58", "MPa", "@21575", ""}},
    {58, {"Sig,fl", "50", "MPa", "@21576", ""}},
    {59, {"@21589", "@21589", "@21589", "@21589", "@21589"}},
    {60, {"f,t", "156", "MPa", "@21590", "[5.1.(1)]"}},
    {61, {"f,c", "54", "MPa", "@21588", "[5.1.(3).a)]"}},
    {62, {"f,cy", "145", "MPa", "@21587", "[5.1.(3).a)]"}},
    {63, {"f,cz", "54", "MPa", "@21587", "[5.1.(3).a)]"}},
    {64, {"f,by", "84.5", "MPa", "@21584", "[5.1.(4).a)]"}},
    {65, {"f,bz", "156", "MPa", "@21584", "[5.1.(4).a)]"}},
    {66, {"f,s", "90", "MPa", "@21591", "[5.1.(2)]"}},
    {67, {"@21036", "@21036", "@21036", "@21036", "@21036"}},
    {68, {"@21037", "@21037", "@21037", "@21037", "@21037"}},
    {69, {"@21592", "0.48", "@21235", "@21297(b/tf)/(b/tf),max", "[8.1.(1)]"}},
    {70, {"@21593", "0.6", "@21235", "@21262(d/tw)/(d/tw),max", "[8.1.(2)]"}},
    {71, {"UFS(Nt)", "0", "@21235", "Sig,t/f,t", "[5.5]"}},
    {72, {"UFS(Nc)", "0.15", "@21235", "Sig,c/f,t", "[5.5]"}},
    {73, {"UFS(My)", "0.2", "@21235", "Sig,max/f,t", "[5.5]"}},
    {74, {"UFS(Mz)", "0.01", "@21235", "Sig,max/f,t", "[5.5]"}},
    {75, {"UFS(MyMz)", "0.25", "@21235", "Sig,max/f,t", "[5.5]"}},
    {76, {"UFS(NMy)", "0.37", "@21235", "Sig,max/f,t", "[5.5]"}},
    {77, {"UFS(NMz)", "0.16", "@21235", "Sig,max/f,t", "[5.5]"}},
    {78, {"UFS(NMyMz)", "0.38", "@21235", "Sig,max/f,t", "[5.5]"}},
    {79, {"@21485", "0.33", "@21235", "sqrt(Sig,fl^2 + 3.0*Tau,y^2)/f,t", "[5.5]"}},
    {80, {"UFS(Qy)", "0.01", "@21235", "Tau,y/f,s", "[5.5]"}},
    {81, {"UFS(Qz)", "0.02", "@21235", "Tau,z/f,s", "[5.5]"}},
    {82, {"@21038", "@21038", "@21038", "@21038", "@21038"}},
    // Both axes and N > 0: max(40/200, 150/200) = 0.75.
    {83, {"@21417", "0.75", "@21235", "Max (Lam,y/Lam,ymax ; Lam,z/Lam,zmax)", "[11.2]"}},
    {84, {"UFB[N]", "0.44", "@21235", "Sig,c/MinVal(f,cy;f,cz)", "[6.1]"}},
    {85, {"UFB[My]", "0.4", "@21235", "c,Sig,by/f,by", "[6.1]"}},
    {86, {"UFB[MyMz]", "0.42", "@21235", "MaxVal(c,Sig,by/f,by + c,Sig,bz/f,bz ; t,Sig,by/f,t + t,Sig,bz/f,t)",
          "[6.1]"}},
    {87, {"UFB[NcMy1]", "0.845", "@21235", "Sig,c/MinVal(f,cy;f,cz) + c,Sig,by/f,by", "[6.1]"}},
    {88, {"UFB[NcMy2]", "0.064", "@21235", "(t,Sig,by-Sig,c)/f,t", "[6.1]"}},
    {89, {"UFB[NtMy1]", "0.11", "@21235", "(Sig,t + t,Sig,by)/f,t", "[6.2]"}},
    {90, {"UFB[NtMy2]", "0.12", "@21235", "(c,Sig,by-Sig,t)/f,by", "[6.2]"}},
    {91, {"UFB[NcMz1]", "0.13", "@21235", "Sig,c/MinVal(f,cy;f,cz) + c,Sig,bz/f,bz", "[6.1]"}},
    {92, {"UFB[NcMz2]", "0.14", "@21235", "(t,Sig,bz-Sig,c)/f,t", "[6.1]"}},
    {93, {"UFB[NcMyMz1]", "0.81", "@21235", "Sig,c/MinVal(f,cy;f,cz) + c,Sig,by/f,by + c,Sig,bz/f,bz", "[6.1]"}},
    {94, {"UFB[NcMyMz2]", "0.15", "@21235", "(t,Sig,by+t,Sig,bz-Sig,c)/f,t", "[6.1]"}},
    {95, {"UFB[NtMyMz1]", "0.16", "@21235", "(Sig,t + t,Sig,by + t,Sig,bz)/f,t", "[6.2]"}},
    {96, {"UFB[NtMyMz2]", "0.17", "@21235", "(c,Sig,by-Sig,t)/f,by + c,Sig,bz/f,bz", "[6.2]"}},
    {97, {"", "", "", "", ""}},
    {98, {"UF", "0.845", "@21235", "@21040", ""}},
};

// "@n" and what follows it: language string n then the rest; anything else literally.
std::string Expected(ResultsHost& host, const char* cell)
{
    const std::string text(cell);
    // Symbols, numbers, units and clauses are literal. The empty cells of the blank item 97 also
    // leave here, before the first character is read.
    if (text.empty() || text[0] != '@') return text;
    // Starts behind the "@" and stops at the first character that is not a digit. A literal that
    // follows must therefore not begin with a digit, and at least one digit must be present, or
    // stoi throws.
    std::size_t end = 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    // For "@21297(b/tf)/(b/tf),max" end is 6: characters 1 to 5 give string 21297, and the rest is
    // appended without a separator.
    return host.String(std::stoi(text.substr(1, end - 1))) + text.substr(end);
}

TEST(ResultsItemsColumns, EveryColumnOfEveryItemOfABeamColumn)
{
    ResultsHost host;
    // Without the language library the numbered cells have no texts to be compared with, so the
    // test stops here.
    ASSERT_TRUE(host.Loaded());
    FillBeamColumn(host);
    // The loop only visits rows that exist, so a lost row would go unnoticed without this count.
    ASSERT_EQ(std::size(kRows), 98u);
    for (const Row& row : kRows) {
        // Columns count from 1 in the host and from 0 in the array. The four items that the
        // presence test calls absent are read as well, so their text must not depend on presence.
        for (SHORT column = 1; column <= 5; ++column) {
            const char* want = row.columns[static_cast<std::size_t>(column - 1)];
            EXPECT_EQ(host.Text(row.item, column), Expected(host, want)) << "item " << row.item << " column " << column;
        }
    }
}

// Everything but item 2 (never), 50 (no tensile stress), 61 (both axes checked) and 71 (no
// tension ratio) applies to this member.
TEST(ResultsItemsColumns, PresenceOverTheBeamColumn)
{
    ResultsHost host;
    FillBeamColumn(host);
    const std::set<SHORT> absent = {2, 50, 61, 71};
    // Headings and the blank item 97 count as present. The result is compared with exactly 1 or 0,
    // so another non-zero value would fail.
    for (SHORT item = 1; item <= 98; ++item)
        EXPECT_EQ(host.tables.IsItemPresent(item), absent.count(item) ? 0 : 1) << "item " << item;
}

// A few English texts of the library, so that the wording a user reads is pinned too.
TEST(ResultsItemsColumns, EnglishTextsOfTheBeamColumn)
{
    ResultsHost host;
    ASSERT_TRUE(host.Loaded());
    FillBeamColumn(host);
    // In the column test both sides take their strings from the same library, so a wrong wording
    // there would match itself. Only literals like these can catch it.
    EXPECT_EQ(host.Text(1, 4), "Design standard strength");
    EXPECT_EQ(host.Text(43, 4), "Axial compressive force");
    EXPECT_EQ(host.Text(69, 4), "Flange(b/tf)/(b/tf),max");  // the string and the literal, no separator
    EXPECT_EQ(host.Text(70, 4), "Web(d/tw)/(d/tw),max");
    // This is string 21235, the verdict that every ratio item carries in its third column.
    EXPECT_EQ(host.Text(98, 3), "Satisfied");
    EXPECT_EQ(host.Text(98, 4), "Governing unity factor");
}

}  // namespace
