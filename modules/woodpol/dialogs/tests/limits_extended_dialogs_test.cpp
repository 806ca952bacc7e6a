// woodpol's deflection limits (seven checks, the resultant coupled to the axes, the camber) and
// its extended definition (gammaM0, Anetto, the tapered-beam check with its angle, the pipe
// switch) as a user drives them over the member-definition dialog's record.
#include <string>

#include <gtest/gtest.h>

#include "modules/woodpol/dialogs/pn_parameter_dialogs.h"
#include "modules/woodpol/dialogs/tests/parameter_dialog_fixture.h"
#include "platform/ui/ui_records.h"

namespace woodpol_params_test {
namespace {

using woodpol::MembDefRecord;

// Deflection limits: switch and limit of each check.
constexpr int kPnDeflY = 2155;
constexpr int kPnDeflZ = 2158;
constexpr int kPnDeflYZ = 2191;
constexpr int kPnInstY = 2180;
constexpr int kPnInstZ = 2183;
constexpr int kPnDispX = 2164;
constexpr int kPnDispY = 2167;
constexpr int kPnChord = 2159;
constexpr int kPnCamber = 2169;
constexpr int kPnCamberGiven = 2170;
constexpr int kPnCamberY = 2172;
constexpr int kPnCamberZ = 2175;
// Extended definition.
constexpr int kPnGamma = 1189;
constexpr int kPnNetArea = 1259;
constexpr int kPnTapered = 2180;
constexpr int kPnBothEdges = 1000;
constexpr int kPnOneEdge = 1001;
constexpr int kPnAngle = 1190;
constexpr int kPnPipe = 2179;

class PnLimitsExtendedDialogs : public PnDialogTest {
protected:
    int Limits(const UserActions& actions)
    {
        return Play([&] { return woodpol::RunPnDeflectionDialog(nullptr, &record_, &context_); }, actions);
    }

    int Extended(const UserActions& actions)
    {
        return Play([&] { return woodpol::RunPnExtendedDialog(nullptr, &record_, &context_); }, actions);
    }

    MembDefRecord record_;
};

// Each check shows set for any nonzero switch, its limit beside it; the three sketches are the
// module's deflection (1003, twice) and displacement (1004) pictures. OK stores every switch as 0
// or 1 and every limit as typed.
TEST_F(PnLimitsExtendedDialogs, SevenChecksShownAndStored)
{
    record_.DeflYOn = 5;
    record_.DeflInstZOn = 1;
    record_.DispYOn = -1;
    record_.DeflYZLimit = 250.0;
    record_.DeflInstYLimit = 350.0;
    EXPECT_EQ(Limits([](DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Deflection limits - PN-B-03150");
                  EXPECT_EQ(d.CheckState(kPnDeflY), BST_CHECKED);
                  EXPECT_EQ(d.CheckState(kPnDeflZ), BST_UNCHECKED);
                  EXPECT_EQ(d.CheckState(kPnDeflYZ), BST_UNCHECKED);
                  EXPECT_EQ(d.CheckState(kPnInstY), BST_UNCHECKED);
                  EXPECT_EQ(d.CheckState(kPnInstZ), BST_CHECKED);
                  EXPECT_EQ(d.CheckState(kPnDispX), BST_UNCHECKED);
                  EXPECT_EQ(d.CheckState(kPnDispY), BST_CHECKED);
                  EXPECT_EQ(d.Text(2154), "200");
                  EXPECT_EQ(d.Text(2190), "250");
                  EXPECT_EQ(d.Text(2179), "350");
                  EXPECT_EQ(d.Text(2182), "300");
                  EXPECT_EQ(d.Text(2163), "150");
                  EXPECT_EQ(ShownPictureIds(d, 2152), (std::vector<int>{1003, 0}));
                  EXPECT_EQ(ShownPictureIds(d, 3171), (std::vector<int>{1003, 0}));
                  EXPECT_EQ(ShownPictureIds(d, 2161), (std::vector<int>{1004, 0}));
                  ASSERT_TRUE(d.Press(kPnInstY));
                  ASSERT_TRUE(d.Type(2179, "400"));
                  ASSERT_TRUE(d.Type(2182, "500"));
                  ASSERT_TRUE(d.Type(2163, "120"));
                  ASSERT_TRUE(d.Press(kPnDispX));
                  EXPECT_TRUE(d.Ok());
              }),
              IDOK);
    EXPECT_EQ(record_.DeflYOn, 1);
    EXPECT_EQ(record_.DeflZOn, 0);
    EXPECT_EQ(record_.DeflYZOn, 0);
    EXPECT_EQ(record_.DeflInstYOn, 1);
    EXPECT_EQ(record_.DeflInstZOn, 1);
    EXPECT_EQ(record_.DispXOn, 1);
    EXPECT_EQ(record_.DispYOn, 1);
    EXPECT_EQ(record_.DeflYZLimit, 250.0);
    EXPECT_EQ(record_.DeflInstYLimit, 400.0);
    EXPECT_EQ(record_.DeflInstZLimit, 500.0);
    EXPECT_EQ(record_.DispXLimit, 120.0);
}

// The resultant needs both axes: switching it on with y off switches y and z on; switching z off
// then switches it off. Cancel stores none of it.
TEST_F(PnLimitsExtendedDialogs, TheResultantIsCoupledToTheAxes)
{
    const MembDefRecord before = record_;
    EXPECT_EQ(Limits([](DialogDriver& d) {
                  ASSERT_TRUE(d.Press(kPnDeflYZ));
                  EXPECT_EQ(d.CheckState(kPnDeflYZ), BST_CHECKED);
                  EXPECT_EQ(d.CheckState(kPnDeflY), BST_CHECKED);
                  EXPECT_EQ(d.CheckState(kPnDeflZ), BST_CHECKED);
                  ASSERT_TRUE(d.Press(kPnDeflZ));
                  EXPECT_EQ(d.CheckState(kPnDeflZ), BST_UNCHECKED);
                  EXPECT_EQ(d.CheckState(kPnDeflYZ), BST_UNCHECKED);
                  EXPECT_EQ(d.CheckState(kPnDeflY), BST_CHECKED);
                  EXPECT_TRUE(d.Cancel());
              }),
              IDCANCEL);
    EXPECT_EQ(record_, before);
    EXPECT_EQ(Limits([](DialogDriver& d) {
                  ASSERT_TRUE(d.Press(kPnDeflYZ));
                  EXPECT_TRUE(d.Ok());
              }),
              IDOK);
    EXPECT_EQ(record_.DeflYZOn, 1);
    EXPECT_EQ(record_.DeflYOn, 1);
    EXPECT_EQ(record_.DeflZOn, 1);
}

// With the camber off its mode and values are disabled but keep what they show, which OK stores;
// the chord option goes as checked.
TEST_F(PnLimitsExtendedDialogs, TheCamberOffKeepsItsValues)
{
    record_.CamberOn = 1;
    record_.CamberMode = 0;
    record_.CamberY = 0.012;  // 12 mm
    EXPECT_EQ(Limits([](DialogDriver& d) {
                  EXPECT_TRUE(d.Enabled(kPnCamberY));
                  EXPECT_EQ(d.Text(kPnCamberY), "12");
                  ASSERT_TRUE(d.Type(kPnCamberZ, "8"));
                  ASSERT_TRUE(d.ClickRadio(kPnCamberGiven + 1));
                  ASSERT_TRUE(d.Press(kPnCamber));
                  for (int id : {kPnCamberGiven, kPnCamberGiven + 1, kPnCamberY, kPnCamberZ, 2203})
                      EXPECT_FALSE(d.Enabled(id)) << id;
                  ASSERT_TRUE(d.Press(kPnChord));
                  EXPECT_TRUE(d.Ok());
              }),
              IDOK);
    EXPECT_EQ(record_.CamberOn, 0);
    EXPECT_EQ(record_.CamberMode, 1);
    EXPECT_DOUBLE_EQ(record_.CamberY, 0.012);
    EXPECT_DOUBLE_EQ(record_.CamberZ, 0.008);
    EXPECT_EQ(record_.DeflOption, 1);
}

// The extended definition shows the record's values, the taper closed while its check is off;
// OK stores what was typed, with the tapered check, the one-edge kind and the pipe switch.
TEST_F(PnLimitsExtendedDialogs, ExtendedDefinitionShowsAndStores)
{
    record_.IsPipe = 3;
    EXPECT_EQ(Extended([](DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Extended definition - PN-B-03150");
                  EXPECT_EQ(d.Text(kPnGamma), "1.3");
                  EXPECT_EQ(d.Text(kPnNetArea), "1");
                  EXPECT_EQ(d.CheckState(kPnTapered), BST_UNCHECKED);
                  EXPECT_EQ(d.CheckState(kPnPipe), BST_CHECKED);
                  for (int id : {kPnAngle, kPnBothEdges, kPnOneEdge}) EXPECT_FALSE(d.Enabled(id)) << id;
                  ASSERT_TRUE(d.Press(kPnTapered));
                  for (int id : {kPnAngle, kPnBothEdges, kPnOneEdge}) EXPECT_TRUE(d.Enabled(id)) << id;
                  ASSERT_TRUE(d.Type(kPnGamma, "1,25"));
                  ASSERT_TRUE(d.Type(kPnNetArea, "0.8"));
                  ASSERT_TRUE(d.ClickRadio(kPnOneEdge));
                  ASSERT_TRUE(d.Type(kPnAngle, "10"));
                  ASSERT_TRUE(d.Press(kPnPipe));
                  EXPECT_TRUE(d.Ok());
              }),
              IDOK);
    EXPECT_EQ(record_.gammaM0, 1.25);
    EXPECT_EQ(record_.Anetto, 0.8);
    EXPECT_EQ(record_.DoVerify, 1);
    EXPECT_EQ(record_.CurveType, 1);
    EXPECT_EQ(record_.CurveAngle, 10.0);
    EXPECT_EQ(record_.IsPipe, 0);
}

// With the tapered check on an angle of 0 or 10.5 is refused with its message (caption
// "PN-B-03150", error icon) and the dialog stays open; with the check off any angle goes.
TEST_F(PnLimitsExtendedDialogs, TheTaperAngleIsCheckedOnlyWithTheTaperedCheck)
{
    record_.DoVerify = 1;
    record_.CurveAngle = 5.0;
    const MembDefRecord before = record_;
    for (const char* angle : {"0", "10.5", "-3"}) {
        platform::ui::ClearUiRecords();
        EXPECT_EQ(Extended([&](DialogDriver& d) {
                      ASSERT_TRUE(d.Type(kPnAngle, angle));
                      EXPECT_TRUE(d.Ok());
                      EXPECT_TRUE(d.Cancel());
                  }),
                  IDCANCEL);
        EXPECT_EQ(record_, before) << angle;
        const auto boxes = platform::ui::MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << angle;
        EXPECT_EQ(boxes[0].text, "The angle of a tapered beam must be greater than 0 and at most 10 degrees.");
        EXPECT_EQ(boxes[0].caption, "PN-B-03150");
        EXPECT_EQ(boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    }
    EXPECT_EQ(Extended([](DialogDriver& d) {
                  ASSERT_TRUE(d.Type(kPnAngle, "12"));
                  ASSERT_TRUE(d.Press(kPnTapered));
                  EXPECT_TRUE(d.Ok());
              }),
              IDOK);
    EXPECT_EQ(record_.DoVerify, 0);
    EXPECT_EQ(record_.CurveAngle, 12.0);
}

// gammaM0 at or below 0 is refused with its message; a typed value that is no finite number is
// refused too (the angle's with the tapered check on). Nothing is stored either way.
TEST_F(PnLimitsExtendedDialogs, AGammaAtOrBelowZeroOrNoNumberIsRefused)
{
    record_.DoVerify = 1;
    record_.CurveAngle = 5.0;
    const MembDefRecord before = record_;
    const struct {
        int edit;
        const char* text;
        bool gammaMessage;
    } cases[] = {{kPnGamma, "0", true}, {kPnGamma, "-1.3", true}, {kPnGamma, "abc", false},
                 {kPnNetArea, "1e999", false}, {kPnAngle, "x", false}};
    for (const auto& c : cases) {
        platform::ui::ClearUiRecords();
        EXPECT_EQ(Extended([&](DialogDriver& d) {
                      ASSERT_TRUE(d.Type(c.edit, c.text));
                      EXPECT_TRUE(d.Ok());
                      EXPECT_TRUE(d.Cancel());
                  }),
                  IDCANCEL);
        EXPECT_EQ(record_, before) << c.text;
        const auto boxes = platform::ui::MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.text;
        if (c.gammaMessage) {
            EXPECT_EQ(boxes[0].text, "The partial factor of the material must be greater than 0.");
            EXPECT_EQ(boxes[0].caption, "PN-B-03150");
        }
    }
}

// Without the language library neither dialog is shown and the record stays.
TEST_F(PnLimitsExtendedDialogs, NoTemplateShowsNothing)
{
    codefw::ModuleContext unloaded;
    const MembDefRecord before = record_;
    EXPECT_EQ(Play([&] { return woodpol::RunPnDeflectionDialog(nullptr, &record_, &unloaded); }, nullptr), 0);
    EXPECT_EQ(Play([&] { return woodpol::RunPnExtendedDialog(nullptr, &record_, &unloaded); }, nullptr), 0);
    EXPECT_EQ(record_, before);
}

}  // namespace
}  // namespace woodpol_params_test
