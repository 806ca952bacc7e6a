// The calculation configuration as the host edits it (code service slot 11) and as the manual
// verification opens it: steelru's controls, the limit-slenderness summary and dialog, and what
// reaches the host after OK and after Cancel.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/objects/calc_config.h"
#include "modules/steelru/dialogs/cnfdlg_calc_conf_dlg.h"
#include "modules/steelru/tables/host_tables.h"
#include "modules/steelru/tests/code_service_fixture.h"
#include "modules/steelru/tests/dialog_fixture.h"

namespace steelru_test {
namespace {

constexpr int kCountEdit = 1098;
constexpr int kConfigFactor = 1007;
constexpr int kGammaN = 1008;
constexpr int kPlastic = 2066;
constexpr int kEntryCombo = 2210;
constexpr int kLimitsButton = 1036;
constexpr int kCompressionLimit = 1484;
constexpr int kTensionLimit = 1485;
constexpr int kLimitTabs = 2337;
constexpr int kPointsButton = 12066;
constexpr int kPositionsEdit = 2194;

using DialogScript = std::function<void(const DialogDriver&)>;

class CalcConfigDialog : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        config_ = host::CreateHostObject<host::CalcConfig>();
        ASSERT_TRUE(config_);
        host::CalcConfig::State& s = config_->Data();
        s.longs.fill(0);
        s.doubles = {0.0, 0.95};
        s.pointCount = 7;
        s.points = {0.25, 0.5};
        s.own = {{1, 5, 1, 0}, {180.0, 300.0, 1.1}};
        s.groups = {{5, {"a", "b", "c"}}, {7, {"d", "e"}}};  // item data 5, 5, 5, 7, 7
        s.selectedGroup = 5;
        s.selectedPosition = 3;
    }

    void TearDown() override
    {
        config_.Reset();
        CodeServiceTest::TearDown();
    }

    // Slot 11 with config playing the configuration dialog and limits the limit-slenderness
    // dialog it opens. The out value; -1 when the slot did not answer S_OK.
    LONG Edit(const DialogScript& config, const DialogScript& limits = {})
    {
        const platform::ui::ScopedScriptedUser user([&](CDialog& dialog) {
            const DialogDriver driver(dialog.m_hWnd);
            if (driver.Has(kLimitTabs)) {
                limits ? limits(driver) : static_cast<void>(driver.Cancel());
                return;
            }
            config(driver);
        });
        LONG written = -1;
        if (service_->EditCalcConfiguration(0, config_.Get(), &written) != S_OK) return -1;
        return written;
    }

    // The user's compression limit on the first page of the limit-slenderness dialog, then OK.
    static DialogScript UserCompressionLimit(const char* value)
    {
        return [value](const DialogDriver& d) {
            const DialogDriver compression = PageWith(d, 1035);
            EXPECT_TRUE(compression.Focus(1035));
            EXPECT_TRUE(compression.Type(1035, value));
            EXPECT_TRUE(d.Ok());
        };
    }

    std::vector<int> SlotsOf(const std::vector<int>& slots) const
    {
        std::vector<int> calls;
        for (const host::Call& call : config_->Log().Calls())
            for (int slot : slots)
                if (call.slot == slot) calls.push_back(call.slot);
        return calls;
    }

    platform::ComPtr<host::CalcConfig> config_;
};

// The summary follows the limit-slenderness dialog at once; the host gets it, GammaN and
// PlasticAllowed only with OK.
TEST_F(CalcConfigDialog, LimitsGammaNAndPlasticReachTheHostWithOk)
{
    ASSERT_EQ(Edit(
                  [](const DialogDriver& d) {
                      EXPECT_EQ(d.Caption(), "Calculation configuration - SNiP II-23-81");
                      EXPECT_EQ(d.Text(kCompressionLimit), "Lam,max = 120");
                      EXPECT_EQ(d.Text(kTensionLimit), "Lam,max = 350");
                      EXPECT_EQ(d.Text(kGammaN), "1.1");
                      EXPECT_EQ(d.Text(kConfigFactor), "0.95");
                      EXPECT_EQ(d.CheckState(kPlastic), 0);
                      EXPECT_TRUE(d.Press(kLimitsButton));
                      EXPECT_EQ(d.Text(kCompressionLimit), "Lam,max = 160");
                      EXPECT_EQ(d.Text(kTensionLimit), "Lam,max = 350");
                      EXPECT_TRUE(d.Type(kGammaN, "1,2"));
                      EXPECT_TRUE(d.SetCheck(kPlastic, 1));
                      EXPECT_TRUE(d.Ok());
                  },
                  UserCompressionLimit("160")),
              1);
    const host::CalcConfig::OwnData& own = config_->Data().own;
    EXPECT_EQ(own.longs, (std::vector<LONG>{9, 5, 1, 1}));
    EXPECT_EQ(own.doubles, (std::vector<double>{160.0, 300.0, 1.2}));
    EXPECT_DOUBLE_EQ(config_->Data().doubles[1], 0.95);
}

// Cancel gives the configuration back as it was read, the limits edited in their dialog too;
// the host's points are cleared before they are added again, so they do not pile up.
TEST_F(CalcConfigDialog, CancelGivesTheConfigurationBackAsRead)
{
    const host::CalcConfig::State before = config_->Data();
    ASSERT_EQ(Edit(
                  [](const DialogDriver& d) {
                      EXPECT_TRUE(d.Press(kLimitsButton));
                      EXPECT_EQ(d.Text(kCompressionLimit), "Lam,max = 140");
                      EXPECT_TRUE(d.Type(kGammaN, "1.3"));
                      EXPECT_TRUE(d.SetCheck(kPlastic, 1));
                      EXPECT_TRUE(d.Cancel());
                  },
                  UserCompressionLimit("140")),
              1);
    const host::CalcConfig::State& after = config_->Data();
    EXPECT_EQ(after.own.longs, before.own.longs);
    EXPECT_EQ(after.own.doubles, before.own.doubles);
    EXPECT_EQ(after.longs, before.longs);
    EXPECT_EQ(after.doubles, before.doubles);
    EXPECT_EQ(after.points, before.points);
    EXPECT_EQ(after.pointCount, before.pointCount);
    using Slot = host::CalcConfig::Slot;
    EXPECT_EQ(SlotsOf({Slot::SlotClearPoints, Slot::SlotAppendPoint}),
              (std::vector<int>{Slot::SlotClearPoints, Slot::SlotAppendPoint, Slot::SlotAppendPoint}));
}

// The points button opens the calculation points; their OK reaches the host with the
// configuration's Cancel too, since the record goes back whatever the run gave.
TEST_F(CalcConfigDialog, PointsButtonOpensTheCalculationPoints)
{
    int pointsRuns = 0;
    const platform::ui::ScopedScriptedUser user([&](CDialog& dialog) {
        const DialogDriver d(dialog.m_hWnd);
        if (d.Has(kPositionsEdit)) {
            ++pointsRuns;
            EXPECT_TRUE(d.Type(kPositionsEdit, "0.2 0.6"));
            EXPECT_TRUE(d.Ok());
            return;
        }
        EXPECT_TRUE(d.Press(kPointsButton));
        EXPECT_TRUE(d.Cancel());
    });
    LONG written = -1;
    ASSERT_EQ(service_->EditCalcConfiguration(0, config_.Get(), &written), S_OK);
    EXPECT_EQ(written, 1);
    EXPECT_EQ(pointsRuns, 1);
    EXPECT_EQ(config_->Data().points, (std::vector<double>{0.2, 0.6}));
}

// Each check box shows its option and stores the other state; PlasticAllowed is the module's
// own long 3, the others are host longs.
TEST_F(CalcConfigDialog, EveryCheckBoxStoresItsOption)
{
    const struct {
        int control;
        LONG hostLong;  // 0: PlasticAllowed
    } boxes[] = {{1052, 1},  {2065, 3},  {2314, 4},  {2187, 14}, {2397, 15}, {2398, 16},
                 {2399, 17}, {2401, 18}, {2402, 19}, {2403, 20}, {kPlastic, 0}};
    ASSERT_EQ(Edit([&](const DialogDriver& d) {
                  for (const auto& box : boxes) {
                      EXPECT_EQ(d.CheckState(box.control), 0) << box.control;
                      EXPECT_TRUE(d.SetCheck(box.control, 1)) << box.control;
                  }
                  EXPECT_TRUE(d.ClickRadio(1054));
                  EXPECT_TRUE(d.Ok());
              }),
              1);
    for (const auto& box : boxes) {
        const LONG stored = box.hostLong != 0 ? config_->Data().longs[static_cast<std::size_t>(box.hostLong - 1)]
                                              : config_->Data().own.longs[3];
        EXPECT_EQ(stored, 1) << box.control;
    }
    EXPECT_EQ(config_->Data().longs[12], 1);  // option 13: the second button
}

// A point count outside 2..1000 left in the edit becomes 3; the bounds stay.
TEST_F(CalcConfigDialog, PointCountOutsideItsRangeShowsThree)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"1", "3"}, {"1001", "3"}, {"2", "2"}, {"1000", "1000"}};
    ASSERT_EQ(Edit([&](const DialogDriver& d) {
                  EXPECT_EQ(d.Text(kCountEdit), "7");
                  for (const auto& c : cases) {
                      EXPECT_TRUE(d.Type(kCountEdit, c.typed));
                      EXPECT_TRUE(d.Focus(kConfigFactor));
                      EXPECT_EQ(d.Text(kCountEdit), c.shown) << c.typed;
                  }
                  EXPECT_TRUE(d.Cancel());
              }),
              1);
}

// The entry saved is the one shown: its list number and its place in the run of entries with
// that number, counted from the run's real start, the first entry included.
TEST_F(CalcConfigDialog, TheSavedEntryIsTheOneShown)
{
    const struct {
        int index;
        LONG group;
        LONG position;
    } cases[] = {{0, 5, 1}, {1, 5, 2}, {2, 5, 3}, {3, 7, 1}, {4, 7, 2}};
    for (const auto& c : cases) {
        config_->Data().selectedGroup = 5;
        config_->Data().selectedPosition = 3;
        ASSERT_EQ(Edit([&](const DialogDriver& d) {
                      EXPECT_EQ(d.ComboSelection(kEntryCombo), 2);
                      EXPECT_TRUE(d.SelectComboEntry(kEntryCombo, c.index));
                      EXPECT_TRUE(d.Ok());
                  }),
                  1);
        EXPECT_EQ(config_->Data().selectedGroup, c.group) << c.index;
        EXPECT_EQ(config_->Data().selectedPosition, c.position) << c.index;
    }
}

// From the manual verification: the template without points, report options and entries, whose
// options pass through; the summary and the limit-slenderness dialog as from the host.
class VerificationConfigDialog : public DialogTest {};

TEST_F(VerificationConfigDialog, OptionsTheTemplateLacksPassThrough)
{
    codefw::CalcConfigRecord record(steelru::kCalcConfig);
    record.option4 = 1;
    record.options15to20 = {0, 1, 0, 1, 0, 1};
    record.ownLong0 = 10;  // a kind outside the table shows no limit
    record.ownLong1 = 7;
    record.ownDouble1 = 275.0;
    const codefw::CalcConfigRecord before = record;
    steelru::CNFDLG_CalcConfDlg dialog(nullptr, &record, &context_, 1);
    EXPECT_EQ(Play([&] { return dialog.Run(); },
                   [](DialogDriver& d) {
                       EXPECT_FALSE(d.Has(kEntryCombo));
                       EXPECT_EQ(d.Text(kCompressionLimit), "Lam,max = ");
                       EXPECT_EQ(d.Text(kTensionLimit), "Lam,max = 275");
                       EXPECT_TRUE(d.Type(kGammaN, "1.15"));
                       EXPECT_TRUE(d.Ok());
                   }),
              IDOK);
    EXPECT_EQ(record.option4, 1);
    EXPECT_EQ(record.options15to20, before.options15to20);
    EXPECT_EQ(record.ownLong0, 10);
    EXPECT_DOUBLE_EQ(record.ownDouble2, 1.15);
    EXPECT_DOUBLE_EQ(record.value1, before.value1);
}

}  // namespace
}  // namespace steelru_test
