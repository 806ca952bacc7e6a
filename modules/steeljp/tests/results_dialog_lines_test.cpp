// The texts of the ultimate results dialog: every line control shows the line of the checked
// point, with the numbers worked by hand for the sample members.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/steeljp/tests/results_dialog_fixture.h"

namespace {

using platform::ui::driver::DialogDriver;
using steeljp::RES_Results;
using steeljp_test::ResultsDialogTest;
using steeljp_test::SameLine;

// Checks the text of the results dialog in two ways: against the line getters of the results
// container, and against numbers worked by hand. A table pairs control ids with getter pointers,
// and a helper walks it for an open dialog. Each test first runs a sample check, which fills the
// container, and only then opens the dialog, which takes its texts from that data. The last two
// tests cover the dialog's independence: reading the controls back changes nothing, and neither
// does altering or destroying the container.
struct LineControl {
    int id;
    void (RES_Results::*line)(std::string&);
    const char* name;
};

// Each control and the line it shows.
const std::vector<LineControl> kLines = {
    {2318, &RES_Results::GetLineItem43, "Item43"},     {2344, &RES_Results::GetLineItem44, "Item44"},
    {2351, &RES_Results::GetLineItem45, "Item45"},     {2352, &RES_Results::GetLineItem46, "Item46"},
    {2353, &RES_Results::GetLineForQz, "ForQz"},       {1101, &RES_Results::GetLineSigc, "Sigc"},
    {1102, &RES_Results::GetLineItem60, "Item60"},     {2312, &RES_Results::GetLineItem61, "Item61"},
    {1103, &RES_Results::GetLinecSigby, "cSigby"},     {1104, &RES_Results::GetLineItem52, "Item52"},
    {2313, &RES_Results::GetLinefby, "fby"},           {1105, &RES_Results::GetLineItem53, "Item53"},
    {1106, &RES_Results::GetLineItem54, "Item54"},     {2314, &RES_Results::GetLineItem65, "Item65"},
    {2340, &RES_Results::GetLineItem55, "Item55"},     {2341, &RES_Results::GetLineItem56, "Item56"},
    {2357, &RES_Results::GetLinefs, "fs"},             {1107, &RES_Results::GetLineItem57, "Item57"},
    {1108, &RES_Results::GetLineSigfl, "Sigfl"},       {2317, &RES_Results::GetLineLbuckLb, "LbuckLb"},
    {2346, &RES_Results::GetLineItem20, "Item20"},     {1109, &RES_Results::GetLineLbuckC, "LbuckC"},
    {1110, &RES_Results::GetLineLbuckMe, "LbuckMe"},   {1111, &RES_Results::GetLineItem21, "Item21"},
    {1112, &RES_Results::GetLineItem22, "Item22"},     {2360, &RES_Results::GetLineLbuckVb, "LbuckVb"},
    {2361, &RES_Results::GetLineLbuckFby, "LbuckFby"}, {2322, &RES_Results::GetLineItem27, "Item27"},
    {2329, &RES_Results::GetLineItem35, "Item35"},     {2324, &RES_Results::GetLineItem28, "Item28"},
    {2330, &RES_Results::GetLineItem36, "Item36"},     {2325, &RES_Results::GetLineBuckLamy, "BuckLamy"},
    {2331, &RES_Results::GetLineItem37, "Item37"},     {1113, &RES_Results::GetLineItem31, "Item31"},
    {1115, &RES_Results::GetLineItem32, "Item32"},     {1117, &RES_Results::GetLineBuckFcy, "BuckFcy"},
    {1114, &RES_Results::GetLineBuckAz, "BuckAz"},     {1116, &RES_Results::GetLineItem40, "Item40"},
    {1118, &RES_Results::GetLineBuckFcz, "BuckFcz"},   {2334, &RES_Results::GetVerifLine1, "VerifLine1"},
    {2335, &RES_Results::GetVerifLine2, "VerifLine2"}, {2338, &RES_Results::GetVerifLine3, "VerifLine3"},
    {2358, &RES_Results::GetVerifLine4, "VerifLine4"}, {2359, &RES_Results::GetVerifLine5, "VerifLine5"},
    {2362, &RES_Results::GetVerifLine6, "VerifLine6"},
};

// Adds the table walk to the fixture, which supplies the sample checks, the opened windows and
// their clean-up.
class ResultsDialogLines : public ResultsDialogTest {
protected:
    // Every line control of the dialog against the container's line of the same point.
    void ExpectEveryLine(HWND window, int lines)
    {
        const DialogDriver dialog(window);
        // Counting the filled lines keeps the comparison meaningful: if the getters and the
        // controls all went blank, every pair would still be equal, and only the total would show
        // it.
        int nonEmpty = 0;
        for (const LineControl& control : kLines) {
            // A missing control ends the walk, since there is no text to compare. The assertion
            // leaves only this helper, not the test that called it.
            ASSERT_TRUE(dialog.Has(control.id)) << control.id;
            // The starting text proves that a getter writes its argument even when its line does
            // not apply. A getter that merely returned would leave "stale", which differs from the
            // blank control and also counts as filled.
            std::string line = "stale";
            (results_->Lines().*control.line)(line);
            EXPECT_EQ(dialog.Text(control.id), line) << control.id << " " << control.name;
            nonEmpty += line.empty() ? 0 : 1;
        }
        // The expected total belongs to the sample member: 31 for the beam-column and 6 for the
        // tension member, out of 45 controls.
        EXPECT_EQ(nonEmpty, lines);
    }

    std::string Text(HWND window, int id) { return DialogDriver(window).Text(id); }
};

TEST_F(ResultsDialogLines, EveryControlShowsTheLineOfTheBeamColumn)
{
    CheckBeamColumn();
    const HWND window = Open();
    ASSERT_TRUE(window);
    // A row dropped from the table would silently leave its control untested, so the size is fixed
    // here.
    EXPECT_EQ(kLines.size(), 45u);
    ExpectEveryLine(window, 31);
    EXPECT_TRUE(platform::ui::UiFailures().empty());
}

TEST_F(ResultsDialogLines, EveryControlShowsTheLineOfTheTensionMember)
{
    CheckTension();
    const HWND window = Open();
    ASSERT_TRUE(window);
    ExpectEveryLine(window, 6);
}

// Hand values of the H-400 beam-column (see the whole-check tests).
TEST_F(ResultsDialogLines, BeamColumnHandValues)
{
    CheckBeamColumn();
    const HWND window = Open();
    ASSERT_TRUE(window);
    // N over the area: 200 kN / 23.9894 MPa gives 8337 mm². The bending stress in the next line
    // likewise means a section modulus of 40 kNm / 34.0426 MPa = 1175 cm³.
    EXPECT_TRUE(SameLine(Text(window, 1101), "Sig,c = 23.9894 MPa"));
    EXPECT_TRUE(SameLine(Text(window, 1103), "c,Sig,by = 34.0426 MPa"));
    EXPECT_TRUE(SameLine(Text(window, 1110), "M,e = 251.767 kNm"));
    EXPECT_TRUE(SameLine(Text(window, 2360), "v,b = 1.9387"));
    EXPECT_TRUE(SameLine(Text(window, 2361), "f,by = 84.6544 MPa"));
    EXPECT_TRUE(SameLine(Text(window, 2325), "Lam,y = 35.7373"));
    EXPECT_TRUE(SameLine(Text(window, 1117), "f,cy = 145.34 MPa"));
    EXPECT_TRUE(SameLine(Text(window, 1118), "f,cz = 54.1526 MPa"));
    // Both stresses add up on the compressed side: 23.9894 + 34.0426 = 58.032 MPa, and 58.032 /
    // 156.667 = 0.370417, where 156.667 is 235 / 1.5.
    EXPECT_TRUE(SameLine(Text(window, 2335), "Sig,max/f,t = 0.370417 < 1   [5.5]"));
    // Verification lines that do not apply to this member must be exactly empty, so they are
    // compared without the numeric tolerance.
    EXPECT_EQ(Text(window, 2338), "");
    EXPECT_EQ(Text(window, 2358), "");
    // The smaller buckling strength governs, here the one about z: 23.9894 / 54.1526 + 34.0426 /
    // 84.6544 = 0.442997 + 0.402136 = 0.845133.
    EXPECT_TRUE(SameLine(Text(window, 2359), "Sig,c/MinVal(f,cy;f,cz) + c,Sig,by/f,by = 0.845133 < 1   [6.1]"));
    // On the side that bending stretches, compression relieves the stress: (34.0426 - 23.9894) /
    // 156.667 = 0.0641693.
    EXPECT_TRUE(SameLine(Text(window, 2362), "(t,Sig,by-Sig,c)/f,t = 0.0641693 < 1   [6.1]"));
}

// Tension N = -1000 kN on 0.85 of the area: Sig,t = 141.114 N/mm², ratio 0.900730.
TEST_F(ResultsDialogLines, TensionMemberHandValues)
{
    CheckTension();
    const HWND window = Open();
    ASSERT_TRUE(window);
    // Control 1101 is the one that shows Sig,c for the beam-column; under tension its label
    // changes along with the number.
    EXPECT_TRUE(SameLine(Text(window, 1101), "Sig,t = 141.114 MPa"));
    EXPECT_TRUE(SameLine(Text(window, 2335), "Sig,t/f,t = 0.90073 < 1   [5.5]"));
    // Slenderness and lateral-buckling strength have no line here, because neither check runs for
    // a member in tension.
    EXPECT_EQ(Text(window, 2334), "");
    EXPECT_EQ(Text(window, 2325), "");
    EXPECT_EQ(Text(window, 2361), "");
}

TEST_F(ResultsDialogLines, SavingChangesNothing)
{
    CheckBeamColumn();
    const HWND window = Open();
    ASSERT_TRUE(window);
    steeljp::RESDLG_UltimateDlg* dialog = DialogOf(window);
    ASSERT_NE(dialog, nullptr);
    const std::string before = platform::ui::driver::DescribeControls(window);
    // Compared exactly further down: the ratio has to be left alone, not worked out again to
    // nearly the same value.
    const double ratio = dialog->Lines().GetResultRecord().governingRatio;
    // TRUE moves data from the controls to the dialog, the direction in which rounded display text
    // could overwrite the record.
    EXPECT_TRUE(dialog->UpdateData(TRUE));
    EXPECT_EQ(platform::ui::driver::DescribeControls(window), before);
    EXPECT_EQ(dialog->Lines().GetResultRecord().governingRatio, ratio);
}

// The dialog keeps its own copy of the record and definition: the container may change or go.
TEST_F(ResultsDialogLines, DialogOutlivesTheContainer)
{
    CheckBeamColumn();
    const HWND window = Open();
    ASSERT_TRUE(window);
    const std::string before = platform::ui::driver::DescribeControls(window);
    // The container's data is changed before the container is destroyed, so a dialog that still
    // shared it would show different lines.
    results_->Lines().GetResultRecord().Reset();
    results_->Lines().GetMembDef().buckTypeY = 3;
    results_.reset();
    // FALSE fills the controls again from the dialog's data. Without this refresh the old texts
    // would simply still be standing there, and the comparison would prove nothing.
    ASSERT_TRUE(DialogOf(window)->UpdateData(FALSE));
    EXPECT_EQ(platform::ui::driver::DescribeControls(window), before);
}

}  // namespace
