// woodfr's detailed-checks dialog opened through its results object (slot 28, kind 2) as the host
// opens it and driven as a user drives it, with woodfr's language library and pictures: the
// pages' fields in the user's units (m, kN), what the compression page enables for each
// arrangement of the loaded areas and for a tall or a low section, the openings' lists with the
// first comma as the decimal point, their shape and heights, Calculate, OK and Close, the messages
// of refused input with the dialog's title, and Help.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "common/moduleui/testing/refused_numbers.h"
#include "common/timberfw/drw_cut.h"
#include "common/timberfw/tests/centimetre_lengths.h"
#include "common/timberfw/tests/drw_dialog_fixture.h"
#include "common/timberfw/tests/results_dlg_fixture.h"
#include "modules/woodfr/detail/fr_detail_checks.h"
#include "modules/woodfr/dialogs/fr_drw_compression.h"
#include "modules/woodfr/dialogs/fr_drw_ids.h"
#include "modules/woodfr/dialogs/fr_drw_slot.h"
#include "host/objects/host_object.h"
#include "platform/resources/resources.h"
#include "platform/ui/gdi.h"
#include "platform/ui/message_box.h"

namespace {

using timberfw::DRW_Main;
using timberfw::EC5_TransCompInput;
using timbercommon::DTR_Openings;
using timberfwtest::DialogDriver;
using timberfwtest::kCompressionTab;
using timberfwtest::kNotchTab;
using timberfwtest::kOpeningsTab;
namespace frdrw = woodfr::drw;
namespace fwdrw = timberfw::drw;

// The library's texts and the pictures of woodfr's own file that the pages show.
constexpr const char* kNoOpening = "Openings: no opening is given.";
constexpr const char* kContactTooLong =
    "Compression perpendicular to the grain: in a member deeper than 2.5 times its width, the length l of the loaded "
    "area must be shorter than the member depth h or 100 mm, whichever is larger.";
constexpr const char* kBearingPicture = "compression perpendicular to grain";
constexpr const char* kOneFacePicture = "loaded area on one face, load spread";
constexpr const char* kTwoFacesPicture = "loaded areas on both faces, load spread";
constexpr const char* kTwoFacesTallPicture = "loaded areas on both faces of a tall section";

// What the arrangement enables with the check on, and the case picture; with the check off only
// the check box is enabled. The end distance of the opposite area needs a tall section.
struct ArrangementCase {
    int arrangementRadio, facesRadio;
    bool faces, neighbour, oppositeContact, oppositeEdge;
    const char* picture;
};

// The C24 beam 100 x 300 mm, L = 4 m (h/b = 3: a tall section); |Vz| 30 kN at the start.
class FrDetailDialog : public timberfwtest::DetailDialogTest {
protected:
    std::string LibraryFile() const override { return "woodfrtest_001.dll"; }
    std::string LibraryScript() const override { return timberfwtest::EnglishLibraryText("woodfr_001.dll"); }
    std::string MemberFile() const override { return "fr_detail_beam.json"; }

    // The name of the picture a page's control shows; empty when none.
    static std::string PictureOf(CWnd& page, int control)
    {
        const HWND item = DialogDriver(page).Item(control);
        const auto shown = HBITMAP(static_cast<std::uint32_t>(::SendMessage(item, STM_GETIMAGE, IMAGE_BITMAP, 0)));
        const auto image = platform::ui::BitmapResource(shown);
        return image ? image->name : std::string();
    }

    // Compression on one face by the bearing formula: l = 100 mm, a = 200 mm, F = 20 kN.
    void GiveBearingInput()
    {
        Input().TransComp = {.A = 0.2, .L = 0.1, .F = 20000.0, .Enabled = true};
    }

    // Loaded areas on both faces with every length given, under an arrangement: l1 = 300 mm,
    // l = 100 mm, a = 200 mm, a_s = 150 mm, l_s = 120 mm, F = 20 kN.
    static EC5_TransCompInput SpreadOnBothFaces(int arrangement)
    {
        return {.A = 0.2, .L = 0.1, .L1 = 0.3, .F = 20000.0, .Enabled = true, .Arrangement = arrangement,
                .TwoSided = 1, .As = 0.15, .Ls = 0.12};
    }

    // A section that is not tall: loaded areas on both faces without the opposite end distance.
    void ExpectNoTallSection()
    {
        const ArrangementCase cases[] = {
            {frdrw::kSpreadRadio, frdrw::kTwoFacesRadio, true, true, true, false, kTwoFacesPicture},
        };
        ASSERT_TRUE(RunDialog([&](DRW_Main& dialog) {
            EXPECT_FALSE(dynamic_cast<woodfr::DRW_Compression&>(*dialog.Page(kCompressionTab)).TallSection());
            ExpectArrangements(dialog, cases);
            Close(dialog);
        }));
    }

    static void ExpectArrangements(DRW_Main& dialog, std::span<const ArrangementCase> cases)
    {
        const DialogDriver page = Page(dialog, kCompressionTab);
        EXPECT_TRUE(page.SetCheck(fwdrw::kCheckOn, BST_CHECKED));
        for (const ArrangementCase& c : cases) {
            SCOPED_TRACE(c.picture);
            EXPECT_TRUE(page.ClickRadio(c.arrangementRadio));
            if (c.faces) {
                EXPECT_TRUE(page.ClickRadio(c.facesRadio));
            }
            for (const int always : {frdrw::kBearingRadio, frdrw::kSpreadRadio, fwdrw::kLEdit, fwdrw::kAEdit,
                                     fwdrw::kForceEdit, fwdrw::kForceLabel})
                EXPECT_TRUE(page.Enabled(always)) << always;
            EXPECT_EQ(page.Enabled(frdrw::kOneFaceRadio), c.faces);
            EXPECT_EQ(page.Enabled(frdrw::kTwoFacesRadio), c.faces);
            EXPECT_EQ(page.Enabled(fwdrw::kL1Edit), c.neighbour);
            EXPECT_EQ(page.Enabled(frdrw::kOppositeContactEdit), c.oppositeContact);
            EXPECT_EQ(page.Enabled(frdrw::kOppositeContactLabel), c.oppositeContact);
            EXPECT_EQ(page.Enabled(frdrw::kOppositeEdgeEdit), c.oppositeEdge);
            EXPECT_EQ(PictureOf(*dialog.Page(kCompressionTab), fwdrw::kCompressionPicture), c.picture);
        }
        EXPECT_TRUE(page.SetCheck(fwdrw::kCheckOn, BST_UNCHECKED));
        for (const int control : {frdrw::kBearingRadio, fwdrw::kLEdit, fwdrw::kL1Edit,
                                  frdrw::kOppositeContactEdit, frdrw::kOppositeEdgeEdit})
            EXPECT_FALSE(page.Enabled(control)) << control;
        EXPECT_TRUE(page.Enabled(fwdrw::kCheckOn));
    }
};

// The same beam 120 x 300 mm: h/b = 2.5 is not above 2.5, so not a tall section.
class FrDetailDialogLow : public FrDetailDialog {
protected:
    std::string MemberFile() const override { return "fr_detail_beam_low.json"; }
};

// A glulam beam 140 mm wide, 420 mm deep at its ends and 300 mm at mid-span: tall at its ends
// (420/140 = 3), not at mid-length (300/140 = 2.14).
class FrDetailDialogTapered : public FrDetailDialog {
protected:
    std::string MemberFile() const override { return "fr_detail_beam_tapered.json"; }
};

// The pages are woodfr's compression and openings pages and the framework's notch page, at
// woodfr's tabs; the dialog's title is the library's.
TEST_F(FrDetailDialog, PagesAtTheirTabs)
{
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        EXPECT_NE(dynamic_cast<woodfr::DRW_Compression*>(dialog.Page(kCompressionTab)), nullptr);
        EXPECT_NE(dynamic_cast<woodfr::DRW_Slot*>(dialog.Page(kOpeningsTab)), nullptr);
        EXPECT_NE(dynamic_cast<timberfw::DRW_Cut*>(dialog.Page(kNotchTab)), nullptr);
        EXPECT_EQ(DialogDriver(dialog).Caption(), "Detailed checks");
        EXPECT_TRUE(dynamic_cast<woodfr::DRW_Compression&>(*dialog.Page(kCompressionTab)).TallSection());
        Close(dialog);
    }));
}

// Lengths in m, F in kN; the first comma of a typed value is its decimal point; OK writes back.
TEST_F(FrDetailDialog, CompressionValuesInTheUsersUnits)
{
    Input().TransComp = SpreadOnBothFaces(1);
    const EC5_TransCompInput given = Input().TransComp;
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        const DialogDriver page = Page(dialog, kCompressionTab);
        const struct {
            int control;
            const char* text;
        } shown[] = {
            {fwdrw::kL1Edit, "0.3"},       {fwdrw::kL1Label, "m"},   {fwdrw::kLEdit, "0.1"},
            {fwdrw::kLLabel, "m"},          {fwdrw::kForceEdit, "20"},        {fwdrw::kForceLabel, "kN"},
            {fwdrw::kAEdit, "0.2"},            {fwdrw::kALabel, "m"},        {frdrw::kOppositeEdgeEdit, "0.15"},
            {frdrw::kOppositeEdgeLabel, "m"},     {frdrw::kOppositeContactEdit, "0.12"},
            {frdrw::kOppositeContactLabel, "m"},
        };
        for (const auto& s : shown) EXPECT_EQ(page.Text(s.control), s.text) << s.control;
        EXPECT_EQ(page.CheckState(frdrw::kSpreadRadio), BST_CHECKED);
        EXPECT_EQ(page.CheckState(frdrw::kTwoFacesRadio), BST_CHECKED);
        Store(dialog);
    }));
    EXPECT_EQ(Input().TransComp, given);
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        const DialogDriver page = Page(dialog, kCompressionTab);
        EXPECT_TRUE(page.Type(fwdrw::kAEdit, "0,25"));
        EXPECT_TRUE(page.Type(fwdrw::kForceEdit, "12,5"));
        Store(dialog);
    }));
    EXPECT_DOUBLE_EQ(Input().TransComp.A, 0.25);
    EXPECT_DOUBLE_EQ(Input().TransComp.F, 12500.0);
}

TEST_F(FrDetailDialog, CompressionFieldsFollowTheArrangementOfATallSection)
{
    const ArrangementCase cases[] = {
        {frdrw::kSpreadRadio, frdrw::kOneFaceRadio, true, true, false, false, kOneFacePicture},
        {frdrw::kSpreadRadio, frdrw::kTwoFacesRadio, true, true, true, true, kTwoFacesTallPicture},
        {frdrw::kBearingRadio, frdrw::kTwoFacesRadio, false, false, false, false, kBearingPicture},
    };
    ASSERT_TRUE(RunDialog([&](DRW_Main& dialog) {
        EXPECT_EQ(PictureOf(*dialog.Page(kCompressionTab), fwdrw::kCompressionPicture), kBearingPicture);
        ExpectArrangements(dialog, cases);
        Close(dialog);
    }));
}

TEST_F(FrDetailDialogLow, TheOppositeEndDistanceNeedsATallSection)
{
    ExpectNoTallSection();
}

// The section at mid-length decides: a member tall only near its ends keeps a_s disabled.
TEST_F(FrDetailDialogTapered, TheSectionAtMidLengthDecides)
{
    ExpectNoTallSection();
}

// The bearing formula keeps l1, l_s and a_s in the record although it disables their fields.
TEST_F(FrDetailDialog, DisabledFieldsKeepTheirValues)
{
    Input().TransComp = SpreadOnBothFaces(0);
    const EC5_TransCompInput given = Input().TransComp;
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        EXPECT_FALSE(Page(dialog, kCompressionTab).Enabled(fwdrw::kL1Edit));
        Store(dialog);
    }));
    EXPECT_EQ(Input().TransComp, given);
}

// Positions as fractions of L are plain numbers, sizes, heights and the end distance lengths in
// m; the member length is shown in its label's unit and never read back. "0,25  0,75" is 0.25 and
// 0.75, "1,5,2" is 1.5. A round shape disables the heights but keeps and reads them.
TEST_F(FrDetailDialog, OpeningsListsShapeAndHeights)
{
    Input().Openings = {.PositionMode = 0, .Positions = {0.3, 0.7}, .Sizes = {0.05, 0.06}, .MemberLength = 4.0,
                        .Enabled = 1, .Shape = 0, .Heights = {0.08, 0.09}, .EndDistance = 0.5};
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        const DialogDriver page = Page(dialog, kOpeningsTab);
        const struct {
            int control;
            const char* text;
        } shown[] = {
            {fwdrw::kPositionsEdit, "0.3 0.7"}, {fwdrw::kPositionsLabel, "* L"},   {fwdrw::kSizesEdit, "0.05 0.06"},
            {fwdrw::kSizesLabel, "m"},          {frdrw::kHeightsEdit, "0.08 0.09"}, {frdrw::kHeightsLabel, "m"},
            {frdrw::kEndDistanceEdit, "0.5"},   {frdrw::kEndDistanceLabel, "m"},   {fwdrw::kMemberLengthEdit, "4"},
            {fwdrw::kMemberLengthLabel, "m"},
        };
        for (const auto& s : shown) EXPECT_EQ(page.Text(s.control), s.text) << s.control;
        EXPECT_FALSE(page.Enabled(frdrw::kHeightsEdit));
        EXPECT_FALSE(page.Enabled(fwdrw::kMemberLengthEdit));
        EXPECT_EQ(PictureOf(*dialog.Page(kOpeningsTab), fwdrw::kSlotPicture), "openings");
        EXPECT_TRUE(page.ClickRadio(frdrw::kRectangularRadio));
        EXPECT_TRUE(page.Enabled(frdrw::kHeightsEdit));
        EXPECT_EQ(PictureOf(*dialog.Page(kOpeningsTab), fwdrw::kSlotPicture), "rectangular openings");
        EXPECT_TRUE(page.Type(fwdrw::kPositionsEdit, "0,25  0,75"));
        EXPECT_TRUE(page.Type(fwdrw::kSizesEdit, "0,05 1,5"));
        EXPECT_TRUE(page.Type(frdrw::kHeightsEdit, "0,1 0,12"));
        EXPECT_TRUE(page.Type(frdrw::kEndDistanceEdit, "0,4"));
        EXPECT_TRUE(page.ClickRadio(frdrw::kRoundRadio));
        EXPECT_FALSE(page.Enabled(frdrw::kHeightsEdit));
        Store(dialog);
    }));
    const DTR_Openings& stored = Input().Openings;
    EXPECT_EQ(stored.Positions, (std::vector<double>{0.25, 0.75}));
    EXPECT_EQ(stored.Sizes, (std::vector<double>{0.05, 1.5}));
    EXPECT_EQ(stored.Heights, (std::vector<double>{0.1, 0.12}));
    EXPECT_DOUBLE_EQ(stored.EndDistance, 0.4);
    EXPECT_EQ(stored.Shape, 0);
    EXPECT_DOUBLE_EQ(stored.MemberLength, 4.0);
}

// woodfr's openings page over a unit service whose lengths are in cm.
class CentimetreFrSlot : public woodfr::DRW_Slot {
public:
    using DRW_Slot::DRW_Slot;
    HostUnitService* GetUnitService() override { return units.Get(); }
    platform::ComPtr<timberfwtest::CentimetreLengths> units =
        host::CreateHostObject<timberfwtest::CentimetreLengths>();
};

void ExpectNear(const std::vector<double>& read, const std::vector<double>& worked)
{
    ASSERT_EQ(read.size(), worked.size());
    for (std::size_t i = 0; i < read.size(); ++i) EXPECT_DOUBLE_EQ(read[i], worked[i]) << i;
}

// With lengths in cm, positions from the start, sizes, heights, the end distance and the member
// length show and read in cm (1.5 m is 150 cm, 12,5 cm is 0.125 m); fractions of L stay plain.
TEST_F(FrDetailDialog, ListsAndEndDistanceInCentimetres)
{
    DTR_Openings part{.PositionMode = 1, .Positions = {1.5, 2.75}, .Sizes = {0.05, 0.1}, .MemberLength = 4.0,
                      .Enabled = 1, .Shape = 1, .Heights = {0.08, 0.12}, .EndDistance = 0.5};
    ASSERT_TRUE(RunDialog([&](DRW_Main& dialog) {
        CentimetreFrSlot slot(&timberfw::ThisModule().Language(), &part, &dialog);
        ASSERT_EQ(slot.Run(0), 1);
        const DialogDriver page(slot);
        const struct {
            int control;
            const char* text;
        } shown[] = {
            {fwdrw::kPositionsEdit, "150 275"}, {fwdrw::kPositionsLabel, "cm"},    {fwdrw::kSizesEdit, "5 10"},
            {frdrw::kHeightsEdit, "8 12"},      {frdrw::kEndDistanceEdit, "50"},    {frdrw::kEndDistanceLabel, "cm"},
            {fwdrw::kMemberLengthEdit, "400"},  {fwdrw::kMemberLengthLabel, "cm"},
        };
        for (const auto& s : shown) EXPECT_EQ(page.Text(s.control), s.text) << s.control;
        EXPECT_TRUE(page.Type(fwdrw::kPositionsEdit, "100 300"));
        EXPECT_TRUE(page.Type(frdrw::kHeightsEdit, "12,5 20"));
        EXPECT_TRUE(page.Type(frdrw::kEndDistanceEdit, "40"));
        EXPECT_TRUE(slot.UpdateData(TRUE));
        slot.StoreData();
        ExpectNear(part.Positions, {1.0, 3.0});
        ExpectNear(part.Sizes, {0.05, 0.1});
        ExpectNear(part.Heights, {0.125, 0.2});
        EXPECT_DOUBLE_EQ(part.EndDistance, 0.4);
        EXPECT_DOUBLE_EQ(part.MemberLength, 4.0);
        EXPECT_TRUE(page.ClickRadio(fwdrw::kRelativeRadio));
        EXPECT_EQ(page.Text(fwdrw::kPositionsLabel), "* L");
        EXPECT_TRUE(page.Type(fwdrw::kPositionsEdit, "0,25"));
        EXPECT_TRUE(slot.UpdateData(TRUE));
        slot.StoreData();
        EXPECT_EQ(part.PositionMode, 0);
        EXPECT_EQ(part.Positions, (std::vector<double>{0.25}));
        Close(dialog);
    }));
}

// Positions from the start are lengths; the label names the length unit.
TEST_F(FrDetailDialog, PositionsFromTheStartAreLengths)
{
    Input().Openings = {.PositionMode = 1, .Positions = {1.2}, .Sizes = {0.05}, .MemberLength = 4.0, .Enabled = 1};
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        const DialogDriver page = Page(dialog, kOpeningsTab);
        EXPECT_EQ(page.Text(fwdrw::kPositionsEdit), "1.2");
        EXPECT_EQ(page.Text(fwdrw::kPositionsLabel), "m");
        EXPECT_TRUE(page.ClickRadio(fwdrw::kRelativeRadio));
        EXPECT_EQ(page.Text(fwdrw::kPositionsLabel), "* L");
        Close(dialog);
    }));
}

// A token that is no finite number is refused with the framework's message, in positions, sizes
// or heights; the page keeps its whole record (the end distance typed beside it too), and OK
// stores nothing.
TEST_F(FrDetailDialog, ATokenThatIsNoNumberIsRefused)
{
    Input().Openings = {.PositionMode = 0, .Positions = {0.3}, .Sizes = {0.05}, .MemberLength = 4.0, .Enabled = 1,
                        .Shape = 1, .Heights = {0.08}, .EndDistance = 0.5};
    const DTR_Openings given = Input().Openings;
    const struct {
        int edit;
        const char* typed;
    } cases[] = {{fwdrw::kPositionsEdit, "0.25 abc"}, {fwdrw::kPositionsEdit, "0.25 1e999"},
                 {fwdrw::kSizesEdit, "nan"},           {frdrw::kHeightsEdit, "0,1 x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::ui::ClearUiRecords();
        ASSERT_TRUE(RunDialog([&](DRW_Main& dialog) {
            const DialogDriver page = Page(dialog, kOpeningsTab);
            EXPECT_TRUE(page.Type(frdrw::kEndDistanceEdit, "0.7"));
            EXPECT_TRUE(page.Type(c.edit, c.typed));
            Store(dialog);
        }));
        const auto boxes = platform::ui::MessageBoxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, platform::ui::FrameworkString(AFX_IDP_PARSE_REAL));
        EXPECT_EQ(Input().Openings, given);
    }
}

// Calculate is enabled while a page's check is on.
TEST_F(FrDetailDialog, CalculateIsEnabledWhileACheckIsOn)
{
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        ExpectCalculateFollowsEachCheck(dialog);
        Close(dialog);
    }));
}

// Calculate with valid input writes it back, runs woodfr's checks and hands the results object to
// the host; no message, the dialog stays open.
TEST_F(FrDetailDialog, CalculateStoresRunsAndTellsTheHost)
{
    GiveBearingInput();
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        EXPECT_TRUE(DialogDriver(dialog).Enabled(fwdrw::kCalculate));
        EXPECT_TRUE(Page(dialog, kCompressionTab).Type(fwdrw::kLEdit, "0,15"));
        Calculate(dialog);
        EXPECT_TRUE(platform::ui::MessageBoxes().empty());
        EXPECT_TRUE(platform::ui::driver::Visible(dialog.m_hWnd));
        Close(dialog);
    }));
    EXPECT_DOUBLE_EQ(Input().TransComp.L, 0.15);
    const auto& checks = dynamic_cast<const woodfr::FR_DetailChecks&>(Holder().DetailChecks());
    EXPECT_DOUBLE_EQ(checks.TransComp().L, 0.15);
    EXPECT_DOUBLE_EQ(checks.TransComp().Load, 20000.0);
    platform::ComPtr<IDispatch> dispatch;
    ASSERT_EQ(res_->QueryInterface(IID_IDispatch, dispatch.OutVoid()), S_OK);
    EXPECT_EQ(site_->TakenResults(), dispatch.Get());
}

// A refused validation shows the library's message with the dialog's title and the error icon,
// writes nothing back and tells the host nothing; a refused run (l = 350 mm in a section 300 mm
// deep and 100 mm wide) keeps the new input.
TEST_F(FrDetailDialog, RefusalsShowTheirMessageWithTheDialogsTitle)
{
    GiveBearingInput();
    const EC5_TransCompInput given = Input().TransComp;
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        const DialogDriver openings = Page(dialog, kOpeningsTab);
        EXPECT_TRUE(openings.SetCheck(fwdrw::kCheckOn, BST_CHECKED));
        EXPECT_TRUE(openings.Type(fwdrw::kPositionsEdit, ""));
        Calculate(dialog);
        EXPECT_TRUE(platform::ui::driver::Visible(dialog.m_hWnd));
        Close(dialog);
    }));
    auto boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kNoOpening);
    EXPECT_EQ(boxes[0].caption, "Detailed checks");
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(Input().TransComp, given);
    EXPECT_EQ(Input().Openings.Enabled, 0);
    EXPECT_EQ(site_->TakenResults(), nullptr);

    platform::ui::ClearUiRecords();
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        EXPECT_TRUE(Page(dialog, kCompressionTab).Type(fwdrw::kLEdit, "0.35"));
        Calculate(dialog);
        Close(dialog);
    }));
    boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kContactTooLong);
    EXPECT_DOUBLE_EQ(Input().TransComp.L, 0.35);
    EXPECT_EQ(site_->TakenResults(), nullptr);
}

// Each check's input refused by its own message, through the dialog: compression (l = 0),
// openings (two positions, one size) and the notch (he = 0).
TEST_F(FrDetailDialog, EachCheckIsRefusedWithItsOwnMessage)
{
    const struct {
        void (*change)(timberfw::EC5_DetailInput& in);
        const char* message;
    } cases[] = {
        {[](timberfw::EC5_DetailInput& in) { in.TransComp = {.A = 0.2, .F = 20000.0, .Enabled = true}; },
         "Compression perpendicular to the grain: the length l of the loaded area must be greater than 0."},
        {[](timberfw::EC5_DetailInput& in) {
             in.Openings = {.PositionMode = 1, .Positions = {1.0, 3.0}, .Sizes = {0.05}, .MemberLength = 4.0,
                            .Enabled = 1};
         },
         "Openings: the lists of positions, sizes and heights of the openings must have the same length."},
        {[](timberfw::EC5_DetailInput& in) { in.Notch = {.X = 0.1, .He = 0.0, .Enabled = true}; },
         "Notch: the effective depth he must be greater than 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Input() = {};
        c.change(Input());
        const timberfw::EC5_DetailInput given = Input();
        platform::ui::ClearUiRecords();
        ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
            Calculate(dialog);
            Close(dialog);
        }));
        const auto boxes = platform::ui::MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(Input().TransComp, given.TransComp);
        EXPECT_EQ(Input().Notch, given.Notch);
        EXPECT_EQ(Input().Openings.Positions, given.Openings.Positions);
    }
}

// OK stores input the checks would refuse, without a message; Close drops what was typed.
TEST_F(FrDetailDialog, OkStoresWithoutValidationAndCloseDropsTheCopy)
{
    GiveBearingInput();
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        EXPECT_TRUE(Page(dialog, kCompressionTab).Type(fwdrw::kLEdit, "0"));
        Store(dialog);
    }));
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
    EXPECT_EQ(Input().TransComp.L, 0.0);
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        EXPECT_TRUE(Page(dialog, kCompressionTab).Type(fwdrw::kLEdit, "0.2"));
        Close(dialog);
    }));
    EXPECT_EQ(Input().TransComp.L, 0.0);
}

// Help opens the dialog's topic, 12075 + 0x20000, in woodfr's WinHelp file of the host's help
// directory and language (1).
TEST_F(FrDetailDialog, HelpOpensTheDialogsTopic)
{
    site_->SetHelpDirectory("/opt/host/help/");
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(fwdrw::kHelpCommand, BN_CLICKED), 0);
        Close(dialog);
    }));
    const auto calls = platform::ui::HelpCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, "/opt/host/help/woodfr_001.hlp");
    EXPECT_EQ(calls[0].command, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(calls[0].data, 143147u);

    // Without a help directory the host names no help file: nothing opens.
    platform::ui::ClearUiRecords();
    site_->SetHelpDirectory("");
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(fwdrw::kHelpCommand, BN_CLICKED), 0);
        Close(dialog);
    }));
    EXPECT_TRUE(platform::ui::HelpCalls().empty());
}

// Every picture the pages loaded is gone once the dialog has closed.
TEST_F(FrDetailDialog, NothingOutlivesTheRun)
{
    const std::size_t before = platform::ui::GdiObjectCount();
    ASSERT_TRUE(RunDialog([](DRW_Main& dialog) {
        const DialogDriver page = Page(dialog, kCompressionTab);
        EXPECT_TRUE(page.SetCheck(fwdrw::kCheckOn, BST_CHECKED));
        EXPECT_TRUE(page.ClickRadio(frdrw::kSpreadRadio));
        const DialogDriver openings = Page(dialog, kOpeningsTab);
        EXPECT_TRUE(openings.SetCheck(fwdrw::kCheckOn, BST_CHECKED));
        EXPECT_TRUE(openings.ClickRadio(frdrw::kRectangularRadio));
        Close(dialog);
    }));
    EXPECT_EQ(platform::ui::GdiObjectCount(), before);
}

// Every numeric edit of woodfr's pages, its compression page with both loaded areas of a tall
// section and its openings of a rectangular shape, refuses a text that is no number: Calculate
// and OK each show the framework's message and keep the dialog open; the holder's input stays,
// no check runs and the host is not told.
TEST_F(FrDetailDialog, EveryNumericEditRefusesWhatIsNoNumber)
{
    Input().TransComp = SpreadOnBothFaces(1);
    Input().Openings = {.PositionMode = 0, .Positions = {0.3}, .Sizes = {0.05}, .MemberLength = 4.0, .Enabled = 1,
                        .Shape = 1, .Heights = {0.08}, .EndDistance = 0.5};
    Input().Notch = {.Case = 1, .X = 0.1, .SlopeLength = 0.5, .He = 0.2, .Enabled = true};
    const timberfw::EC5_DetailInput before = Input();
    const struct {
        int tab;
        int edit;
        bool list;  // an empty list is no entry, which the checks' validation refuses
    } edits[] = {
        {kCompressionTab, fwdrw::kL1Edit, false},          {kCompressionTab, fwdrw::kLEdit, false},
        {kCompressionTab, fwdrw::kForceEdit, false},       {kCompressionTab, fwdrw::kAEdit, false},
        {kCompressionTab, frdrw::kOppositeEdgeEdit, false}, {kCompressionTab, frdrw::kOppositeContactEdit, false},
        {kOpeningsTab, fwdrw::kPositionsEdit, true},       {kOpeningsTab, fwdrw::kSizesEdit, true},
        {kOpeningsTab, frdrw::kHeightsEdit, true},         {kOpeningsTab, frdrw::kEndDistanceEdit, false},
        {kNotchTab, fwdrw::kXEdit, false},                 {kNotchTab, fwdrw::kHeEdit, false},
        {kNotchTab, fwdrw::kSlopeEdit, false},
    };
    const std::string refused = moduleuitest::RefusedNumberText();
    for (const auto& e : edits) {
        for (const std::string& text : e.list ? moduleuitest::kNoNumberListTexts : moduleuitest::kNoNumberTexts) {
            SCOPED_TRACE("edit " + std::to_string(e.edit) + " \"" + text + "\"");
            std::vector<std::string> messages;
            ASSERT_TRUE(RunDialog([&](DRW_Main& dialog) {
                messages = moduleuitest::TypeThenPress(DialogDriver(dialog), Page(dialog, e.tab), e.edit, text,
                                                       {fwdrw::kCalculate, fwdrw::kStore});
                Close(dialog);
            }));
            EXPECT_EQ(messages, (std::vector<std::string>{refused, refused}));
            EXPECT_EQ(Input(), before);
            EXPECT_EQ(site_->TakenResults(), nullptr);
        }
    }
}

}  // namespace
