// woodpol's calculation configuration as the host edits it (code service slot 11, template
// 12060): what each control shows of the host's configuration, what OK and Cancel hand back,
// the count kept in 2..1000, the group entry as its key and place, and the window the host is
// told of with button 2296.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/objects/calc_config.h"
#include "hostapi/host_data_stream.h"
#include "modules/woodpol/dialogs/tests/pn_service_fixture.h"
#include "platform/ui/win_types.h"

namespace woodpol_test {
namespace {

using host::CalcConfig;

constexpr int kCfgCountEdit = 1098;
constexpr int kCfgReal2 = 1007;
constexpr int kCfgLimitSlenderness = 1099;
constexpr int kCfgItem1 = 1052;
constexpr int kCfgItem2 = 2066;
constexpr int kCfgItem3 = 2065;
constexpr int kCfgItem4 = 2314;
constexpr int kCfgItem14 = 2187;
constexpr int kCfgItem13First = 1053;
constexpr int kCfgItem13Second = 1054;
constexpr int kCfgEntries = 2210;
constexpr int kCfgPointsButton = 12066;
constexpr int kCfgNotifyButton = 2296;
constexpr int kCfgPositions = 2194;
constexpr int kCfgReportFirst = 2397;

class PnCalcConfigDialog : public PnServiceTest {
protected:
    void SetUp() override
    {
        PnServiceTest::SetUp();
        if (HasFatalFailure()) return;
        config_ = host::CreateHostObject<CalcConfig>();
        ASSERT_TRUE(config_);
        CalcConfig::State& s = config_->Data();
        s.longs.fill(0);
        Long(1) = 1;    // Item1
        Long(4) = 1;    // Item4
        Long(13) = 1;   // Item13: the second button
        Long(15) = 1;   // the first report option
        s.doubles = {180.0, 0.9};  // limit slenderness, Real2
        s.pointCount = 7;
        s.points = {0.25, 0.5};
        s.own = {{1}, {}};  // a configuration confirmed before: real 1 is the limit slenderness
        // Item data 5, 5, 7, 7, 7.
        s.groups = {{5, {"a", "b"}}, {7, {"c", "d", "e"}}};
        s.selectedGroup = 7;
        s.selectedPosition = 2;
    }

    void TearDown() override
    {
        config_.Reset();
        PnServiceTest::TearDown();
    }

    LONG& Long(int item) { return config_->Data().longs[static_cast<std::size_t>(item - 1)]; }

    // Slot 11 with the dialogs shown playing scripts in turn; the out value, -1 when the slot
    // did not answer S_OK.
    LONG Edit(std::vector<DialogScript> scripts)
    {
        const ScriptedDialogs user(std::move(scripts));
        LONG written = -1;
        if (service_->EditCalcConfiguration(0, config_.Get(), &written) != S_OK) return -1;
        shown_ = user.Shown();
        return written;
    }

    platform::ComPtr<CalcConfig> config_;
    std::size_t shown_ = 0;
};

// The fixture's configuration in the controls: the fourth entry is key 7 at place 2 of its run.
// OK hands back what the user changed; the stream's long stays the one it held.
TEST_F(PnCalcConfigDialog, ShowsTheConfigurationAndOkHandsBackTheEdits)
{
    ASSERT_EQ(Edit({[](const DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Calculation configuration - PN-B-03150");
                  EXPECT_EQ(d.Text(kCfgLimitSlenderness), "180");
                  EXPECT_EQ(d.Text(kCfgReal2), "0.9");
                  EXPECT_EQ(d.Text(kCfgCountEdit), "7");
                  EXPECT_EQ(d.CheckState(kCfgItem1), 1);
                  EXPECT_EQ(d.CheckState(kCfgItem2), 0);
                  EXPECT_EQ(d.CheckState(kCfgItem3), 0);
                  EXPECT_EQ(d.CheckState(kCfgItem4), 1);
                  EXPECT_EQ(d.CheckState(kCfgItem14), 0);
                  EXPECT_EQ(d.CheckState(kCfgItem13Second), 1);
                  EXPECT_EQ(d.CheckState(kCfgReportFirst), 1);
                  EXPECT_EQ(d.CheckState(kCfgReportFirst + 1), 0);
                  EXPECT_EQ(d.ComboSelection(kCfgEntries), 3);
                  EXPECT_EQ(platform::ui::driver::ComboEntry(d.Item(kCfgEntries), 3), "d");
                  EXPECT_TRUE(d.SetCheck(kCfgItem1, 0));
                  EXPECT_TRUE(d.SetCheck(kCfgItem2, 1));
                  EXPECT_TRUE(d.SetCheck(kCfgItem3, 1));
                  EXPECT_TRUE(d.SetCheck(kCfgItem4, 0));
                  EXPECT_TRUE(d.SetCheck(kCfgItem14, 1));
                  EXPECT_TRUE(d.SetCheck(kCfgReportFirst + 1, 1));
                  EXPECT_TRUE(d.ClickRadio(kCfgItem13First));
                  EXPECT_TRUE(d.Type(kCfgLimitSlenderness, "200"));
                  EXPECT_TRUE(d.Type(kCfgReal2, "0,95"));
                  EXPECT_TRUE(d.Type(kCfgCountEdit, "12"));
                  EXPECT_TRUE(d.SelectComboEntry(kCfgEntries, 1));
                  EXPECT_TRUE(d.Ok());
              }}),
              1);
    EXPECT_EQ(Long(1), 0);
    EXPECT_EQ(Long(2), 1);
    EXPECT_EQ(Long(3), 1);
    EXPECT_EQ(Long(4), 0);
    EXPECT_EQ(Long(14), 1);
    EXPECT_EQ(Long(13), 0);
    EXPECT_EQ(Long(15), 1);
    EXPECT_EQ(Long(16), 1);
    const CalcConfig::State& s = config_->Data();
    EXPECT_EQ(s.doubles[0], 200.0);
    EXPECT_EQ(s.doubles[1], 0.95);
    EXPECT_EQ(s.pointCount, 12);
    // The second entry: key 5, second of its run.
    EXPECT_EQ(s.selectedGroup, 5);
    EXPECT_EQ(s.selectedPosition, 2);
    EXPECT_EQ(s.own.longs, std::vector<LONG>{1});
}

// The group entry stored as its key and its place in the run of that key, and found again by
// them: keys 5, 5, 7, 7, 7.
TEST_F(PnCalcConfigDialog, AGroupEntryIsItsKeyAndItsPlaceInTheRun)
{
    const struct {
        int chosen;
        LONG key, place;
    } cases[] = {{3, 7, 2}, {1, 5, 2}, {0, 5, 1}, {4, 7, 3}, {2, 7, 1}};
    for (const auto& c : cases) {
        ASSERT_EQ(Edit({[&](const DialogDriver& d) {
                      EXPECT_TRUE(d.SelectComboEntry(kCfgEntries, c.chosen));
                      EXPECT_TRUE(d.Ok());
                  }}),
                  1);
        EXPECT_EQ(config_->Data().selectedGroup, c.key) << c.chosen;
        EXPECT_EQ(config_->Data().selectedPosition, c.place) << c.chosen;
        ASSERT_EQ(Edit({[&](const DialogDriver& d) {
                      EXPECT_EQ(d.ComboSelection(kCfgEntries), c.chosen);
                      EXPECT_TRUE(d.Cancel());
                  }}),
                  1);
    }
    // A key the entries do not have selects the first entry.
    config_->Data().selectedGroup = 9;
    ASSERT_EQ(Edit({[](const DialogDriver& d) {
                  EXPECT_EQ(d.ComboSelection(kCfgEntries), 0);
                  EXPECT_TRUE(d.Cancel());
              }}),
              1);
}

// A count outside 2..1000 typed into 1098 becomes 3 when the edit loses the focus.
TEST_F(PnCalcConfigDialog, ACountOutsideTwoToAThousandBecomesThree)
{
    const struct {
        const char* typed;
        SHORT stored;
    } cases[] = {{"1", 3}, {"1500", 3}, {"2", 2}, {"1000", 1000}};
    for (const auto& c : cases) {
        ASSERT_EQ(Edit({[&](const DialogDriver& d) {
                      EXPECT_TRUE(d.Type(kCfgCountEdit, c.typed));
                      EXPECT_TRUE(d.Focus(kCfgLimitSlenderness));
                      EXPECT_EQ(d.Text(kCfgCountEdit), std::to_string(c.stored)) << c.typed;
                      EXPECT_TRUE(d.Ok());
                  }}),
                  1);
        EXPECT_EQ(config_->Data().pointCount, c.stored) << c.typed;
    }
}

// Item 13 outside 0 and 1 opens with the first button; OK then stores 0.
TEST_F(PnCalcConfigDialog, ItemThirteenOutsideTheChoiceOpensOnTheFirstButton)
{
    Long(13) = 5;
    ASSERT_EQ(Edit({[](const DialogDriver& d) {
                  EXPECT_EQ(d.CheckState(kCfgItem13First), 1);
                  EXPECT_EQ(d.CheckState(kCfgItem13Second), 0);
                  EXPECT_TRUE(d.Ok());
              }}),
              1);
    EXPECT_EQ(Long(13), 0);
}

// Cancel hands the configuration back as it was read, but for the points the points dialog
// accepted on its own OK.
TEST_F(PnCalcConfigDialog, CancelKeepsTheEditsButNotThePointsAccepted)
{
    ASSERT_EQ(Edit({[](const DialogDriver& d) {
                        EXPECT_TRUE(d.Type(kCfgLimitSlenderness, "90"));
                        EXPECT_TRUE(d.SetCheck(kCfgItem2, 1));
                        EXPECT_TRUE(d.SelectComboEntry(kCfgEntries, 0));
                        EXPECT_TRUE(d.Press(kCfgPointsButton));
                        EXPECT_TRUE(d.Cancel());
                    },
                    [](const DialogDriver& points) {
                        EXPECT_EQ(points.Text(kCfgPositions), "0.25  0.5");
                        EXPECT_TRUE(points.Type(kCfgPositions, "0.1 0,9"));
                        EXPECT_TRUE(points.Ok());
                    }}),
              1);
    EXPECT_EQ(shown_, 2u);
    const CalcConfig::State& s = config_->Data();
    EXPECT_EQ(s.doubles[0], 180.0);
    EXPECT_EQ(Long(2), 0);
    EXPECT_EQ(s.selectedGroup, 7);
    EXPECT_EQ(s.selectedPosition, 2);
    EXPECT_EQ(s.points, (std::vector<double>{0.1, 0.9}));
    EXPECT_EQ(s.own.longs, std::vector<LONG>{1});
}

// A configuration never confirmed (no long in its stream) shows the limit slenderness 150, not
// the host's real 1; OK confirms it with one long 1, and a second OK adds none.
TEST_F(PnCalcConfigDialog, OkConfirmsAConfigurationOnce)
{
    config_->Data().own = {};
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(Edit({[](const DialogDriver& d) {
                      EXPECT_EQ(d.Text(kCfgLimitSlenderness), "150");
                      EXPECT_TRUE(d.Ok());
                  }}),
                  1);
        EXPECT_EQ(config_->Data().own.longs, std::vector<LONG>{1}) << run;
        EXPECT_EQ(config_->Data().doubles[0], 150.0) << run;
    }
}

// Button 2296: the host receives code 2 with a stream holding the dialog's window; a host that
// fails the call leaves the dialog running, and OK still stores.
TEST_F(PnCalcConfigDialog, TheNotificationButtonHandsTheWindowToTheHost)
{
    HWND shown{};
    ASSERT_EQ(Edit({[&](const DialogDriver& d) {
                  shown = d.Dialog();
                  EXPECT_TRUE(d.Press(kCfgNotifyButton));
                  EXPECT_TRUE(d.Type(kCfgLimitSlenderness, "120"));
                  EXPECT_TRUE(d.Ok());
              }}),
              1);
    EXPECT_EQ(site_->Log().ArgsOf(host::ClientSite::SlotTakeResults), std::vector<std::string>{"2"});
    platform::ComPtr<HostDataStream> stream;
    ASSERT_NE(site_->TakenResults(), nullptr);
    ASSERT_EQ(site_->TakenResults()->QueryInterface(HostDataStream::iid, stream.OutVoid()), S_OK);
    LONG handle = 0;
    ASSERT_EQ(stream->ReadLong(&handle), S_OK);
    EXPECT_EQ(handle, static_cast<LONG>(platform::ui::ToParam(shown)));
    EXPECT_EQ(config_->Data().doubles[0], 120.0);

    site_->Log().FailCall(host::ClientSite::SlotTakeResults, 0, E_FAIL);
    ASSERT_EQ(Edit({[](const DialogDriver& d) {
                  EXPECT_TRUE(d.Press(kCfgNotifyButton));
                  EXPECT_TRUE(d.Press(kCfgNotifyButton));
                  EXPECT_TRUE(d.Type(kCfgLimitSlenderness, "130"));
                  EXPECT_TRUE(d.Ok());
              }}),
              1);
    EXPECT_EQ(config_->Data().doubles[0], 130.0);
}

}  // namespace
}  // namespace woodpol_test
