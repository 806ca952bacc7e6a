// woodpol's lateral-buckling length of an edge (the six types of picture kind 2: three fixed
// factors, the user's factor, no lateral buckling, the bracing points) and its load level (the
// three pictures of kind 3) as a user drives them.
#include <vector>

#include <gtest/gtest.h>

#include "host/objects/points_editor.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "modules/woodpol/dialogs/pn_parameter_dialogs.h"
#include "modules/woodpol/dialogs/tests/parameter_dialog_fixture.h"
#include "platform/ui/window_api.h"

namespace woodpol_params_test {
namespace {

using woodpol::MembDefRecord;

constexpr int kPnEdgeTypes = 1044;
constexpr int kPnEdgeFactor = 1046;
constexpr int kPnLevels = 1274;
constexpr int kPnEdgeOwner = 17;

class PnLateralBucklingDialogs : public PnPointsRecordTest {
protected:
    int EdgeLength(int flange, const UserActions& actions)
    {
        return Play(
            [&] { return woodpol::RunPnLatBuckLengthDialog(kPnEdgeOwner, nullptr, flange, &record_, &context_); },
            actions);
    }

    int LoadLevel(const UserActions& actions)
    {
        return Play([&] { return woodpol::RunPnLoadLevelDialog(nullptr, &record_, &context_); }, actions);
    }
};

// The upper edge with type 1 opens on type 1 of six, the factor closed; Cancel keeps the record.
TEST_F(PnLateralBucklingDialogs, EdgeOpensOnItsTypeWithTheFactorClosed)
{
    record_.UppFlange = 1;
    record_.UppFlangeCoef = 0.85;
    const MembDefRecord before = record_;
    EXPECT_EQ(EdgeLength(0,
                         [](DialogDriver& d) {
                             EXPECT_EQ(d.Caption(), "Lateral-buckling length - PN-B-03150");
                             EXPECT_EQ(PictureControl(d.Item(kPnEdgeTypes))->Items().Count(), 6);
                             EXPECT_EQ(ChosenItem(d, kPnEdgeTypes), 1);
                             EXPECT_FALSE(d.Enabled(kPnEdgeFactor));
                             EXPECT_TRUE(d.Cancel());
                         }),
              IDCANCEL);
    EXPECT_EQ(record_, before);
}

// The user's type opens the factor, which shows 1 in place of a stored -2; OK stores the type and
// the factor typed. The factor takes the focus.
TEST_F(PnLateralBucklingDialogs, TheUsersTypeOpensTheFactor)
{
    record_.LowFlangeCoef = -2.0;
    EXPECT_EQ(EdgeLength(1,
                         [](DialogDriver& d) {
                             ASSERT_TRUE(ClickItem(d, kPnEdgeTypes, 3));
                             EXPECT_TRUE(d.Enabled(kPnEdgeFactor));
                             EXPECT_EQ(::GetFocus(), d.Item(kPnEdgeFactor));
                             EXPECT_EQ(d.Text(kPnEdgeFactor), "1");
                             ASSERT_TRUE(d.Type(kPnEdgeFactor, "1,25"));
                             EXPECT_TRUE(d.Ok());
                         }),
              IDOK);
    EXPECT_EQ(record_.LowFlange, 3);
    EXPECT_DOUBLE_EQ(record_.LowFlangeCoef, 1.25);
}

// A fixed type stores its factor, "no lateral buckling" (4) the factor 1.0; each empties the
// edge's point list and clears its three options only (upper 0x40, 0x400, 0x4000; lower 0x80,
// 0x800, 0x8000).
TEST_F(PnLateralBucklingDialogs, FixedTypesStoreTheirFactorAndEmptyTheEdgesPoints)
{
    const struct {
        int flange;
        int type;
        double factor;
        LONG flags;
    } cases[] = {{0, 4, 1.0, 0xBBBF}, {1, 0, 1.0, 0x777F}, {0, 2, 0.6, 0xBBBF}, {1, 1, 0.85, 0x777F}};
    for (const auto& c : cases) {
        FillPoints();
        record_.UppFlangeCoef = record_.LowFlangeCoef = 3.0;
        EXPECT_EQ(EdgeLength(c.flange,
                             [&](DialogDriver& d) {
                                 ASSERT_TRUE(ClickItem(d, kPnEdgeTypes, c.type));
                                 EXPECT_FALSE(d.Enabled(kPnEdgeFactor));
                                 EXPECT_TRUE(d.Ok());
                             }),
                  IDOK);
        EXPECT_EQ(c.flange == 0 ? record_.UppFlange : record_.LowFlange, c.type);
        EXPECT_DOUBLE_EQ(c.flange == 0 ? record_.UppFlangeCoef : record_.LowFlangeCoef, c.factor);
        const std::size_t own = c.flange == 0 ? 2 : 3;
        for (std::size_t list = 0; list < 4; ++list)
            EXPECT_EQ(record_.PointLists[list].empty(), list == own) << list;
        EXPECT_EQ(record_.PointsFlags, c.flags) << c.type;
    }
}

// A double click on the bracing points (5) closes the dialog and runs the host's points editor in
// mode 3 (upper) or 4 (lower); the edge keeps type 5 with the points the editor gave.
TEST_F(PnLateralBucklingDialogs, BracingPointsRunThePointsEditor)
{
    const struct {
        int flange;
        LONG mode;
    } cases[] = {{0, 3}, {1, 4}};
    for (const auto& c : cases) {
        record_ = MembDefRecord{};
        std::vector<LONG> modes;
        tools_.editor->SetTool([&](LONG mode, LONG, IQDsnIntPsEditService*, host::PointsEditor& editor) {
            modes.push_back(mode);
            editor.ListAt(mode).entries = {{1.2, 1.0}, {-1.0, 1.0}};
            editor.ListAt(mode).options = {1, 0, 0};
            return S_OK;
        });
        EXPECT_EQ(EdgeLength(c.flange, [](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kPnEdgeTypes, 5, true)); }),
                  IDOK);
        EXPECT_EQ(modes, std::vector<LONG>{c.mode});
        EXPECT_EQ(c.flange == 0 ? record_.UppFlange : record_.LowFlange, 5);
        const modulecore::PointList expected{{1.2, 1.0}, {-1.0, 1.0}};
        EXPECT_EQ(record_.PointLists[static_cast<std::size_t>(c.mode - 1)], expected);
    }
}

// The load level opens on LoadLevel among three pictures; a click only moves the choice, OK or a
// double click stores it, Cancel keeps the record.
TEST_F(PnLateralBucklingDialogs, LoadLevelIsStoredOnOkOnly)
{
    record_.LoadLevel = 1;
    EXPECT_EQ(LoadLevel([](DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Load level - PN-B-03150");
                  EXPECT_EQ(PictureControl(d.Item(kPnLevels))->Items().Count(), 3);
                  EXPECT_EQ(ChosenItem(d, kPnLevels), 1);
                  ASSERT_TRUE(ClickItem(d, kPnLevels, 2));
                  EXPECT_TRUE(d.Cancel());
              }),
              1);
    EXPECT_EQ(record_.LoadLevel, 1);
    EXPECT_EQ(LoadLevel([](DialogDriver& d) {
                  ASSERT_TRUE(ClickItem(d, kPnLevels, 2));
                  EXPECT_TRUE(d.Ok());
              }),
              1);
    EXPECT_EQ(record_.LoadLevel, 2);
    EXPECT_EQ(LoadLevel([](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kPnLevels, 0, true)); }), 1);
    EXPECT_EQ(record_.LoadLevel, 0);
}

// Without the language library neither dialog is shown and the record stays.
TEST_F(PnLateralBucklingDialogs, NoTemplateShowsNothing)
{
    codefw::ModuleContext unloaded;
    const MembDefRecord before = record_;
    EXPECT_EQ(Play([&] { return woodpol::RunPnLatBuckLengthDialog(kPnEdgeOwner, nullptr, 0, &record_, &unloaded); },
                   nullptr),
              0);
    EXPECT_EQ(Play([&] { return woodpol::RunPnLoadLevelDialog(nullptr, &record_, &unloaded); }, nullptr), 0);
    EXPECT_EQ(record_, before);
}

}  // namespace
}  // namespace woodpol_params_test
