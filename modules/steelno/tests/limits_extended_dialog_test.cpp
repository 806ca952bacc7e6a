// steelno's deflection limits (template 1010) and extended definition (template 1011) as a user
// drives them over a record: the switches and limits, the limit-value group that box 2169
// enables, the sketches, the factors stored as typed and the load types written at once.
#include <gtest/gtest.h>

#include "common/codefw/module_record.h"
#include "modules/steelno/definition/steelno_record.h"
#include "modules/steelno/dialogs/dfldlg_defl_disp_dlg.h"
#include "modules/steelno/dialogs/extdlg_ext_def_dlg.h"
#include "modules/steelno/tests/ns_dialog_fixture.h"

namespace steelno_test {
namespace {

using steelno::MembDefRecord;

// Ticking this box enables the controls of kLimitGroup while the dialog is still open, so a test
// must tick it before it works with them.
constexpr int kGroupSwitch = 2169;
constexpr int kLimitGroup[] = {2170, 2171, 2172, 2173, 2174, 2175, 2176, 2177, 2203};

// Runs the deflection limits dialog over a record the fixture owns. A test sets up Record(), plays
// the dialog with Run and reads Record() again, because the dialog writes to that same object.
class NsLimitsDialog : public NsDialogTest {
protected:
    void SetUp() override
    {
        NsDialogTest::SetUp();
        // The record must exist before the next line, since Record() dereferences definition_.
        definition_ = steelno::CreateDefinitionRecord();
        Record() = NsRecord();
    }

    // Returns a reference into definition_, not a copy: what a test sets here is what the dialog
    // shows, and what OK stores can be read here afterwards.
    MembDefRecord& Record() { return codefw::RecordAs<MembDefRecord>(*definition_); }

    // Returns the answer of the dialog's modal run, IDOK or IDCANCEL. Each script plays one
    // dialog, in the order in which the dialogs open.
    int Run(std::vector<DialogScript> scripts)
    {
        return PlayInTurn(
            [&] {
                steelno::DPLDLG_DeflDispDlg dialog(nullptr, definition_.get(), &context_);
                return dialog.Run(1);
            },
            std::move(scripts));
    }

    std::unique_ptr<codefw::DefinitionRecord> definition_;
};

// A switch holding 5 shows ticked and goes back as 1; the group follows box 2169 at once.
TEST_F(NsLimitsDialog, ShowsTheLimitsAndEnablesTheGroupWithItsSwitch)
{
    // The four entries belong to the rows of the dialog by index: entry 0 is box 2164 with edit
    // 2163, entry 1 is 2167 with 2166, entry 2 is 2155 with 2154, and the limit of entry 3 is edit
    // 2157.
    Record().DeflCheck = {5, 0, 1, 0};
    Record().DeflLimit = {250.0, 150.0, 300.0, 200.0};
    EXPECT_EQ(Run({[](const DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Deflection limits - NS 3472:2001");
                  EXPECT_EQ(d.CheckState(2164), BST_CHECKED);
                  EXPECT_EQ(d.Text(2163), "250");
                  EXPECT_EQ(d.CheckState(2167), BST_UNCHECKED);
                  EXPECT_EQ(d.CheckState(2155), BST_CHECKED);
                  EXPECT_EQ(d.Text(2154), "300");
                  EXPECT_EQ(d.Text(2157), "200");
                  EXPECT_EQ(ShownPictureIds(d, 2152).front(), 10058);
                  EXPECT_EQ(ShownPictureIds(d, 2161).front(), 10057);
                  for (int id : kLimitGroup) EXPECT_FALSE(d.Enabled(id)) << id;
                  // The group is checked on both sides of this tick, so the change must come from
                  // the box itself and not from OK.
                  ASSERT_TRUE(d.SetCheck(kGroupSwitch, BST_CHECKED));
                  for (int id : kLimitGroup) EXPECT_TRUE(d.Enabled(id)) << id;
                  EXPECT_EQ(d.Text(2173), "mm");
                  EXPECT_EQ(d.Text(2173), d.Text(2176));
                  ASSERT_TRUE(d.ClickRadio(2171));
                  ASSERT_TRUE(d.Type(2172, "12"));
                  ASSERT_TRUE(d.Type(2175, "20"));
                  ASSERT_TRUE(d.SetCheck(2159, BST_CHECKED));
                  ASSERT_TRUE(d.SetCheck(2167, BST_CHECKED));
                  ASSERT_TRUE(d.Type(2166, "400"));
                  d.Ok();
              }}),
              IDOK);
    const MembDefRecord& r = Record();
    // Entry 0 held 5 and comes back as 1, entry 1 was ticked by the user, and entries 2 and 3 keep
    // their 1 and 0.
    EXPECT_EQ(r.DeflCheck, (std::array<LONG, 4>{1, 1, 1, 0}));
    EXPECT_EQ(r.DeflLimit, (std::array<double, 4>{250.0, 400.0, 300.0, 200.0}));
    EXPECT_EQ(r.CheckModeOn, 1);
    EXPECT_EQ(r.CheckModeSecond, 1);
    EXPECT_EQ(r.OptionFlag, 1);
    // The edits take millimetres and the record holds metres, so 12 becomes 0.012 and 20 becomes
    // 0.020.
    EXPECT_DOUBLE_EQ(r.ModeValue1, 0.012);  // 12 mm
    EXPECT_DOUBLE_EQ(r.ModeValue2, 0.020);
}

TEST_F(NsLimitsDialog, CancelWritesNothing)
{
    // This has to be a copy: a reference would follow the record and the comparison at the end
    // would always hold.
    const MembDefRecord before = Record();
    EXPECT_EQ(Run({[](const DialogDriver& d) {
                  ASSERT_TRUE(d.SetCheck(2164, BST_CHECKED));
                  ASSERT_TRUE(d.SetCheck(kGroupSwitch, BST_CHECKED));
                  d.Cancel();
              }}),
              IDCANCEL);
    // Comparing whole records also catches a write to a field the script did not touch.
    EXPECT_EQ(Record(), before);
}

// Runs the extended definition dialog directly on a MembDefRecord member, with no DefinitionRecord
// around it.
class NsExtendedDialog : public NsDialogTest {
protected:
    int Run(std::vector<DialogScript> scripts)
    {
        return PlayInTurn(
            [&] {
                steelno::EXTDLG_ExtDefDlg dialog(nullptr, &record_, &context_);
                return dialog.Run(1);
            },
            std::move(scripts));
    }

    // The two load types differ, so a test can tell the picture of button 1260 (y) from that of
    // 1261 (z), and a write to the wrong axis shows.
    MembDefRecord record_ = NsRecord([](MembDefRecord& r) {
        r.params.LoadY = 2;
        r.params.LoadZ = 0;
    });
};

// The factors are stored as typed, a partial factor of 0 included.
TEST_F(NsExtendedDialog, StoresTheFactorsAsTyped)
{
    EXPECT_EQ(Run({[](const DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Extended definition - NS 3472:2001");
                  EXPECT_EQ(d.Text(1259), "1");
                  EXPECT_EQ(d.Text(1165), "1.1");
                  EXPECT_EQ(d.Text(1166), "1.25");
                  EXPECT_EQ(d.CheckState(1014), BST_UNCHECKED);
                  EXPECT_EQ(ShownPictureIds(d, 1260), kLoadTypePictures[2]);
                  EXPECT_EQ(ShownPictureIds(d, 1261), kLoadTypePictures[0]);
                  // A decimal comma is accepted as well as a point: "0,85" is stored as 0.85.
                  ASSERT_TRUE(d.Type(1259, "0,85"));
                  ASSERT_TRUE(d.Type(1165, "0"));
                  ASSERT_TRUE(d.Type(1166, "1.3"));
                  ASSERT_TRUE(d.SetCheck(1014, BST_CHECKED));
                  d.Ok();
              }}),
              IDOK);
    EXPECT_EQ(record_.params.Anetto, 0.85);
    EXPECT_EQ(record_.params.gammaM1, 0.0);
    EXPECT_EQ(record_.params.gammaM2, 1.3);
    EXPECT_EQ(record_.params.Thermique, 1);
}

TEST_F(NsExtendedDialog, CancelWritesNothing)
{
    const MembDefRecord before = record_;
    EXPECT_EQ(Run({[](const DialogDriver& d) {
                  ASSERT_TRUE(d.Type(1166, "1.5"));
                  ASSERT_TRUE(d.SetCheck(1014, BST_CHECKED));
                  d.Cancel();
              }}),
              IDCANCEL);
    EXPECT_EQ(record_, before);
}

// The load type about z is written by its own dialog, even when the extended definition is then
// cancelled, and the button shows the new type; the typed values stay in their edits.
TEST_F(NsExtendedDialog, LoadTypeIsWrittenAtOnce)
{
    EXPECT_EQ(Run({
                  [](const DialogDriver& d) {
                      ASSERT_TRUE(d.Type(1259, "0.9"));
                      // This click opens the modal load type dialog, which the second script plays
                      // to its end before the click returns. The next line therefore already sees
                      // the new picture.
                      ASSERT_TRUE(ClickItem(d, 1261, 0));
                      EXPECT_EQ(ShownPictureIds(d, 1261), kLoadTypePictures[3]);
                      EXPECT_EQ(d.Text(1259), "0.9");
                      d.Cancel();
                  },
                  [](const DialogDriver& loadType) {
                      ASSERT_TRUE(ClickItem(loadType, kLoadTypeMenu, 3));
                      loadType.Ok();
                  },
              }),
              IDCANCEL);
    EXPECT_EQ(record_.params.LoadZ, 3);
    EXPECT_EQ(record_.params.LoadY, 2);
    // The 0.9 typed in the outer dialog is dropped by its Cancel, while the load type chosen in
    // the inner one stays.
    EXPECT_EQ(record_.params.Anetto, 1.0);
}

}  // namespace
}  // namespace steelno_test
