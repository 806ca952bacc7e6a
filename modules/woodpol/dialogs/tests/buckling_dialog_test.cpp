// woodpol's buckling dialog as a user drives it: the nine buckling types of picture kind 0 with
// their factors, the connectors of a built-up member about the dialog's axis (switch, kind,
// fastening, positions as lengths or relative to the member), and the hand-over of type 8 to the
// host's points editor.
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/display_length_units.h"
#include "host/objects/buckling_data.h"
#include "host/objects/host_object.h"
#include "host/objects/observing_class_factory.h"
#include "host/objects/points_editor.h"
#include "hostapi/iqdsn_adjoin_service.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "modules/woodpol/dialogs/pn_parameter_dialogs.h"
#include "modules/woodpol/dialogs/tests/parameter_dialog_fixture.h"
#include "platform/com/cocreate.h"

namespace woodpol_params_test {
namespace {

using woodpol::MembDefRecord;

constexpr int kPnTypes = 1469;
constexpr int kPnBuiltUp = 1996;
constexpr int kPnConnectorKind = 2251;
constexpr int kPnFastening = 2244;
constexpr int kPnLengths = 2209;
constexpr int kPnRelative = 2248;
constexpr int kPnPositions = 2208;
constexpr int kPnPositionsUnit = 2212;
constexpr int kPnBuckOwner = 31;

class PnBucklingDialog : public PnPointsRecordTest {
protected:
    int Buckling(SHORT axis, const UserActions& actions)
    {
        return Play([&] { return woodpol::RunPnBucklingDialog(kPnBuckOwner, nullptr, axis, &record_, &context_); },
                    actions);
    }
};

// The grid shows the nine types with the stored one chosen, the combo boxes their texts, the
// positions their stored lengths in m (the host's member length unit) two blanks apart. Cancel
// keeps the record.
TEST_F(PnBucklingDialog, OpensOnTheStoredTypeAndBuiltUpMember)
{
    record_.SuppCondZ = 3;
    record_.FireFlags = woodpol::kComposeZ;
    record_.FourrType = 2;   // z: data 1
    record_.LEffect = 8;     // z: code 2
    record_.IntBracesFlags = 1;  // y relative, z lengths
    record_.IntBracesZ = {1.5, 3.0};
    const MembDefRecord before = record_;
    EXPECT_EQ(Buckling(1,
                       [](DialogDriver& d) {
                           EXPECT_EQ(d.Caption(), "Buckling - PN-B-03150");
                           EXPECT_EQ(PictureControl(d.Item(kPnTypes))->Items().Count(), 9);
                           EXPECT_EQ(ChosenItem(d, kPnTypes), 3);
                           EXPECT_EQ(d.CheckState(kPnBuiltUp), BST_CHECKED);
                           ASSERT_EQ(platform::ui::driver::ComboCount(d.Item(kPnConnectorKind)), 2);
                           EXPECT_EQ(platform::ui::driver::ComboEntry(d.Item(kPnConnectorKind), 0), "Packs");
                           EXPECT_EQ(platform::ui::driver::ComboEntry(d.Item(kPnConnectorKind), 1), "Gussets");
                           EXPECT_EQ(d.ComboSelection(kPnConnectorKind), 1);
                           ASSERT_EQ(platform::ui::driver::ComboCount(d.Item(kPnFastening)), 3);
                           EXPECT_EQ(platform::ui::driver::ComboEntry(d.Item(kPnFastening), 0), "Glue");
                           EXPECT_EQ(platform::ui::driver::ComboEntry(d.Item(kPnFastening), 1), "Nails");
                           EXPECT_EQ(platform::ui::driver::ComboEntry(d.Item(kPnFastening), 2), "Bolts");
                           EXPECT_EQ(d.ComboSelection(kPnFastening), 2);
                           EXPECT_EQ(d.CheckState(kPnLengths), BST_CHECKED);
                           EXPECT_EQ(d.Text(kPnPositions), "1.5  3");
                           EXPECT_EQ(d.Text(kPnPositionsUnit), "m");
                           for (int id : {kPnConnectorKind, kPnFastening, kPnPositions, kPnPositionsUnit, kPnLengths,
                                          kPnRelative})
                               EXPECT_TRUE(d.Enabled(id)) << id;
                           EXPECT_TRUE(d.Cancel());
                       }),
              1);
    EXPECT_EQ(record_, before);
}

// The y axis of the same record: not built up, so the connector controls are disabled; the
// relative positions show "* L". Switching the member to built up enables them.
TEST_F(PnBucklingDialog, TheBuiltUpSwitchOpensTheConnectorControls)
{
    record_.FireFlags = woodpol::kComposeZ;
    record_.IntBracesFlags = 1;
    record_.IntBracesY = {0.25, 0.5};
    EXPECT_EQ(Buckling(0,
                       [](DialogDriver& d) {
                           EXPECT_EQ(d.CheckState(kPnBuiltUp), BST_UNCHECKED);
                           EXPECT_EQ(d.CheckState(kPnRelative), BST_CHECKED);
                           EXPECT_EQ(d.Text(kPnPositions), "0.25  0.5");
                           EXPECT_EQ(d.Text(kPnPositionsUnit), "* L");
                           for (int id : {kPnConnectorKind, kPnFastening, kPnPositions, kPnPositionsUnit, kPnLengths,
                                          kPnRelative})
                               EXPECT_FALSE(d.Enabled(id)) << id;
                           ASSERT_TRUE(d.Press(kPnBuiltUp));
                           EXPECT_EQ(d.CheckState(kPnBuiltUp), BST_CHECKED);
                           EXPECT_TRUE(d.Enabled(kPnPositions));
                           EXPECT_TRUE(d.Enabled(kPnFastening));
                           EXPECT_TRUE(d.Cancel());
                       }),
              1);
}

// OK stores the type with its table factor and the axis's built-up member: the kind's bit of
// FourrType (the other axis's bit kept), the fastening code in LEffect, the relative flag of
// IntBracesFlags and the positions read from the text (blanks around and between, a comma read
// as a point). The axis's points go and its three options are cleared; the other axis keeps its.
TEST_F(PnBucklingDialog, OkStoresTheTypeAndTheBuiltUpMember)
{
    const struct {
        SHORT axis;
        int type;
        double factor;
        int fastening;  // combo index: 0 glue, 1 nails, 2 bolts
        SHORT lEffect;
        SHORT fourrType;
        SHORT braces;
        LONG flags;
    } cases[] = {
        // y: type 1 (0.7), nails: LEffect bit 1 (bit 4 cleared); FourrType bit 1 with z's bit 2
        // kept; y relative: bit 1 set, z's bit 2 kept clear.
        {0, 1, 0.7, 1, 0x1 | 0x8, 0x1 | 0x2, 0x1, 0xEEEF},
        // z: type 6 (0.8), bolts: LEffect bit 8 (bit 2 cleared), y's bits kept.
        {1, 6, 0.8, 2, 0x4 | 0x8, 0x2 | 0x2, 0x2, 0xDDDF},
    };
    for (const auto& c : cases) {
        FillPoints();
        record_.SuppCondY = record_.SuppCondZ = 0;
        record_.LEffect = c.axis == 0 ? 0x4 | 0x8 : 0x4 | 0x2;  // y code 2 and z code 2 / y code 2 and z code 1
        record_.FourrType = c.axis == 0 ? 0x2 : 0x0;
        record_.IntBracesFlags = 0;
        record_.FireFlags = 0;
        EXPECT_EQ(Buckling(c.axis,
                           [&](DialogDriver& d) {
                               ASSERT_TRUE(d.Press(kPnBuiltUp));
                               ASSERT_TRUE(ClickItem(d, kPnTypes, c.type));
                               ASSERT_TRUE(d.SelectComboEntry(kPnConnectorKind, 1));
                               ASSERT_TRUE(d.SelectComboEntry(kPnFastening, c.fastening));
                               ASSERT_TRUE(d.ClickRadio(kPnRelative));
                               ASSERT_TRUE(d.Type(kPnPositions, " 0,25   0.5 "));
                               EXPECT_TRUE(d.Ok());
                           }),
                  1);
        const SHORT type = c.axis == 0 ? record_.SuppCondY : record_.SuppCondZ;
        const double factor = c.axis == 0 ? record_.CoefY : record_.CoefZ;
        EXPECT_EQ(type, c.type);
        EXPECT_DOUBLE_EQ(factor, c.factor);
        EXPECT_EQ(record_.FireFlags & (woodpol::kComposeY | woodpol::kComposeZ),
                  c.axis == 0 ? woodpol::kComposeY : woodpol::kComposeZ);
        EXPECT_EQ(record_.FourrType, c.fourrType) << c.axis;
        EXPECT_EQ(record_.LEffect, c.lEffect) << c.axis;
        EXPECT_EQ(record_.IntBracesFlags, c.braces) << c.axis;
        EXPECT_EQ(c.axis == 0 ? record_.IntBracesY : record_.IntBracesZ, (std::vector<double>{0.25, 0.5}));
        const std::size_t own = c.axis == 0 ? 0 : 1;
        EXPECT_TRUE(record_.PointLists[own].empty());
        EXPECT_EQ(record_.PointLists[1 - own].size(), 2u);
        // y: 0x10, 0x100, 0x1000; z: 0x20, 0x200, 0x2000.
        EXPECT_EQ(record_.PointsFlags, c.flags) << c.axis;
    }
}

// Positions as lengths are read in the host's member length unit (m); glue clears both fastening
// bits of the axis; a member not built up stores its switch off and keeps the other axis's.
TEST_F(PnBucklingDialog, LengthsAndGlueAndAMemberNotBuiltUp)
{
    record_.FireFlags = woodpol::kComposeY | woodpol::kComposeZ | woodpol::kFireSpeed;
    record_.LEffect = 0x1 | 0x8;
    record_.IntBracesFlags = 0x3;
    EXPECT_EQ(Buckling(0,
                       [](DialogDriver& d) {
                           ASSERT_TRUE(d.SelectComboEntry(kPnFastening, 0));
                           ASSERT_TRUE(d.ClickRadio(kPnLengths));
                           EXPECT_EQ(d.Text(kPnPositionsUnit), "m");
                           ASSERT_TRUE(d.Type(kPnPositions, "1,2 2.4"));
                           ASSERT_TRUE(d.SetCheck(kPnBuiltUp, BST_UNCHECKED));
                           EXPECT_TRUE(d.Ok());
                       }),
              1);
    EXPECT_EQ(record_.LEffect, 0x8);
    EXPECT_EQ(record_.IntBracesFlags, 0x2);
    EXPECT_EQ(record_.IntBracesY, (std::vector<double>{1.2, 2.4}));
    EXPECT_EQ(record_.FireFlags, woodpol::kComposeZ | woodpol::kFireSpeed);
}

// A host condition without a picture (1000) opens on type 0; OK stores 0 with its factor 1.0.
TEST_F(PnBucklingDialog, AHostConditionOpensOnTheFirstType)
{
    record_.SuppCondY = 1000;
    record_.CoefY = 1.7;
    EXPECT_EQ(Buckling(0,
                       [](DialogDriver& d) {
                           EXPECT_EQ(ChosenItem(d, kPnTypes), 0);
                           EXPECT_TRUE(d.Ok());
                       }),
              1);
    EXPECT_EQ(record_.SuppCondY, 0);
    EXPECT_DOUBLE_EQ(record_.CoefY, 1.0);
}

// A double click on a type stores it with its factor and closes the dialog; no type hands over
// to the host's adjoining-members tool.
TEST_F(PnBucklingDialog, DoubleClickAcceptsTheTypeAndNoTypeRunsTheAdjoiningTool)
{
    int toolRuns = 0;
    tools_.bucklingData->SetTool([&](IQDsnAdjoinService*, host::BucklingData&) {
        ++toolRuns;
        return S_OK;
    });
    // Picture kind 0's factors of types 0 to 7.
    const double factors[] = {1.0, 0.7, 0.85, 1.5, 2.0, 1.0, 0.8, 1.0};
    for (int type = 0; type < 8; ++type) {
        EXPECT_EQ(Buckling(1, [&](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kPnTypes, type, true)); }), 1);
        EXPECT_EQ(record_.SuppCondZ, type);
        EXPECT_DOUBLE_EQ(record_.CoefZ, factors[type]) << type;
    }
    EXPECT_EQ(toolRuns, 0);
}

// Type 8 ends the dialog, then the host's points editor runs on the axis's list in mode 1 (y) or
// 2 (z) with the member number and the selections plus 1; the caller's record waits for it and
// then gets the points, the built-up member typed before and type 8.
TEST_F(PnBucklingDialog, Type8RunsThePointsEditorAfterTheDialog)
{
    const struct {
        SHORT axis;
        LONG mode;
    } cases[] = {{0, 1}, {1, 2}};
    for (const auto& c : cases) {
        record_ = MembDefRecord{};
        record_.PointsSel = {0, 1, 2, 3};
        record_.FireFlags = woodpol::kComposeY | woodpol::kComposeZ;
        const MembDefRecord before = record_;
        std::vector<LONG> modes;
        tools_.editor->SetTool([&](LONG mode, LONG, IQDsnIntPsEditService* service, host::PointsEditor& editor) {
            modes.push_back(mode);
            EXPECT_EQ(record_, before) << "the caller's record waits for the editor";
            LONG owner = 0;
            EXPECT_EQ(service->GetOwner(&owner), S_OK);
            EXPECT_EQ(owner, kPnBuckOwner);
            for (LONG n = 1; n <= 4; ++n) {
                LONG selection = 0;
                EXPECT_EQ(service->GetMode(n, &selection), S_OK);
                EXPECT_EQ(selection, n);
            }
            editor.ListAt(mode).entries = {{2.0, 0.7}, {-1.0, 1.0}};
            editor.ListAt(mode).options = {1, 0, 0};
            return S_OK;
        });
        EXPECT_EQ(Buckling(c.axis,
                           [](DialogDriver& d) {
                               ASSERT_TRUE(d.Type(kPnPositions, "0.5"));
                               EXPECT_TRUE(ClickItem(d, kPnTypes, 8));
                           }),
                  1);
        EXPECT_EQ(modes, std::vector<LONG>{c.mode});
        const modulecore::PointList expected{{2.0, 0.7}, {-1.0, 1.0}};
        EXPECT_EQ(record_.PointLists[static_cast<std::size_t>(c.mode - 1)], expected);
        EXPECT_EQ(c.axis == 0 ? record_.SuppCondY : record_.SuppCondZ, 8);
        EXPECT_EQ(c.axis == 0 ? record_.IntBracesY : record_.IntBracesZ, std::vector<double>{0.5});
    }
}

// A host that shows member lengths in cm: "1.0" typed in it is 0.01 m.
class PnBucklingInCentimetres : public PnBucklingDialog {
protected:
    void SetUp() override
    {
        PnBucklingDialog::SetUp();
        if (HasFatalFailure()) return;
        classes_.reset();
        factory_ = host::CreateHostObject<host::ObservingClassFactory<CentimetreLengths>>();
        ASSERT_TRUE(factory_);
        ASSERT_EQ(CoRegisterClassObject(CLSID_HostUnitService, factory_.Get(), CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &cookie_),
                  S_OK);
    }

    void TearDown() override
    {
        if (cookie_ != 0) CoRevokeClassObject(cookie_);
        factory_.Reset();
        PnBucklingDialog::TearDown();
    }

    using CentimetreLengths = codefwtest::DisplayLengthUnits<codefwtest::Centimetres>;
    platform::ComPtr<host::ObservingClassFactory<CentimetreLengths>> factory_;
    DWORD cookie_ = 0;
};

// Positions as lengths show in the display unit: 1.5 m and 3 m as "150  300" cm, and "75 225,5"
// typed reads 0.75 m and 2.255 m. Relative positions pass as they are.
TEST_F(PnBucklingInCentimetres, LengthsShowAndReadInTheDisplayLengthUnit)
{
    record_.FireFlags = woodpol::kComposeY | woodpol::kComposeZ;
    record_.IntBracesFlags = 0x2;  // y lengths, z relative
    record_.IntBracesY = {1.5, 3.0};
    record_.IntBracesZ = {0.25};
    EXPECT_EQ(Buckling(0,
                       [](DialogDriver& d) {
                           EXPECT_EQ(d.Text(kPnPositionsUnit), "cm");
                           EXPECT_EQ(d.Text(kPnPositions), "150  300");
                           ASSERT_TRUE(d.Type(kPnPositions, "75 225,5"));
                           EXPECT_TRUE(d.Ok());
                       }),
              1);
    ASSERT_EQ(record_.IntBracesY.size(), 2u);
    EXPECT_DOUBLE_EQ(record_.IntBracesY[0], 0.75);
    EXPECT_DOUBLE_EQ(record_.IntBracesY[1], 2.255);
    EXPECT_EQ(Buckling(1,
                       [](DialogDriver& d) {
                           EXPECT_EQ(d.Text(kPnPositionsUnit), "* L");
                           EXPECT_EQ(d.Text(kPnPositions), "0.25");
                           EXPECT_TRUE(d.Ok());
                       }),
              1);
    EXPECT_EQ(record_.IntBracesZ, std::vector<double>{0.25});
}

// Without the language library the dialog is not shown and the record stays.
TEST_F(PnBucklingDialog, NoTemplateShowsNothingAndKeepsTheRecord)
{
    codefw::ModuleContext unloaded;
    const MembDefRecord before = record_;
    EXPECT_EQ(Play([&] { return woodpol::RunPnBucklingDialog(kPnBuckOwner, nullptr, 0, &record_, &unloaded); },
                   nullptr),
              0);
    EXPECT_EQ(record_, before);
}

}  // namespace
}  // namespace woodpol_params_test
