// Values with units in a parameter dialog: the host's unit system 1 shows section dimensions
// in mm (1000 per m), forces in kN (0.001 per N) and member lengths in m.
#include <gtest/gtest.h>

#include "common/moduleui/tests/ctrl_dialog_fixture.h"
#include "platform/com/cocreate.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/data_exchange_failure.h"
#include "platform/ui/ui_records.h"
#include "platform/ui/test_driver.h"

namespace {

using moduleui::testing::CtrlDialogTest;
using moduleui::testing::kLengthEdit;
using moduleui::testing::kPlainEdit;
using moduleui::testing::kUnitLabel;
using moduleui::testing::TestDialog;
using platform::ui::driver::DialogDriver;

// Unit kinds handed to the dialog. The tests rely on kind 1 being shown in mm, kind 5 in m and
// kind 7 in kN, while the dialog's own members stay in m and N.
constexpr int kSectionDimensionUnits = 1;
constexpr int kMemberLength = 5;
constexpr int kForce = 7;

using CtrlDialogUnits = CtrlDialogTest;

TEST_F(CtrlDialogUnits, CommaIsReadAsDecimalMarkInTheEnteredUnit)
{
    // The comma stands where a point would, and 2.5 divided by the 1000 mm per m gives the stored
    // metres.
    EXPECT_DOUBLE_EQ(EnteredLength(kSectionDimensionUnits, "2,5"), 0.0025);  // 2.5 mm
}

TEST_F(CtrlDialogUnits, LoadingShowsTheValueInTheUsersUnit)
{
    // Without the host classes there is no unit service, and the field would come up empty instead
    // of converted.
    RegisterHostClasses();
    TestDialog& dialog = MakeDialog();
    // The kind has to be known before Run, because the first load of the fields happens there:
    // 12500 N x 0.001 = 12.5.
    dialog.SetUnitType(kLengthEdit, kForce);
    dialog.length = 12500.0;  // N
    ASSERT_EQ(dialog.Run(0), 1);
    EXPECT_EQ(DialogDriver(dialog).Text(kLengthEdit), "12.5");  // kN
    ASSERT_TRUE(DialogDriver(dialog).Type(kLengthEdit, "7.25"));
    // UpdateData(TRUE) goes the other way, from text to member: 7.25 kN / 0.001 = 7250 N.
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(dialog.length, 7250.0);
}

TEST_F(CtrlDialogUnits, ControlRegisteredTwiceKeepsTheLaterKind)
{
    RegisterHostClasses();
    TestDialog& dialog = MakeDialog();
    dialog.SetUnitType(kLengthEdit, kSectionDimensionUnits);
    // The second call replaces the first kind of the same control. If the first were kept, 3.0 m
    // would be shown as 3000.
    dialog.SetUnitType(kLengthEdit, kMemberLength);
    dialog.length = 3.0;
    ASSERT_EQ(dialog.Run(0), 1);
    EXPECT_EQ(DialogDriver(dialog).Text(kLengthEdit), "3");  // m, not 3000 mm
}

TEST_F(CtrlDialogUnits, UnitLabelNamesTheUnit)
{
    RegisterHostClasses();
    // The window has to exist here, since the label's text is read back straight after
    // SetUnitLabel with no data exchange in between.
    TestDialog& dialog = OpenModeless();
    dialog.SetUnitLabel(kUnitLabel, kSectionDimensionUnits);
    EXPECT_EQ(DialogDriver(dialog).Text(kUnitLabel), "mm");
}

TEST_F(CtrlDialogUnits, UnitServiceIsMadeOnceForUnitSystem1)
{
    RegisterHostClasses();
    // Lets the test look at the services made, through UnitServices(), after the dialog has asked
    // for them.
    classes_->KeepCreated();
    TestDialog& dialog = MakeDialog();
    HostUnitService* units = dialog.GetUnitService();
    ASSERT_NE(units, nullptr);
    // The second request must hand back the same pointer; together with the single entry below
    // this shows that the service is cached in the dialog.
    EXPECT_EQ(dialog.GetUnitService(), units);
    ASSERT_EQ(classes_->UnitServices().size(), 1u);
    EXPECT_EQ(classes_->UnitServices()[0]->Log().ArgsOf(host::UnitService::SlotInit), std::vector<std::string>{"1"});
}

TEST_F(CtrlDialogUnits, WithoutUnitServiceNothingIsConvertedAndTheNextRequestTriesAgain)
{
    // The host classes are left unregistered for the first half, so each conversion up to the
    // registration below runs without a service.
    TestDialog& dialog = MakeDialog();
    dialog.SetUnitType(kLengthEdit, kSectionDimensionUnits);
    dialog.length = 0.25;
    ASSERT_EQ(dialog.Run(0), 1);
    EXPECT_EQ(DialogDriver(dialog).Text(kLengthEdit), "");  // emptied, not a plain number
    dialog.SetUnitLabel(kUnitLabel, kSectionDimensionUnits);
    EXPECT_EQ(DialogDriver(dialog).Text(kUnitLabel), "");
    // With no service the typed 40 can't be turned into metres, so reading succeeds, leaves the
    // member at 0.25 and shows no message.
    ASSERT_TRUE(DialogDriver(dialog).Type(kLengthEdit, "40"));
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.length, 0.25);  // kept
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());

    // The dialog and the typed text stay as they are. The same 40 is now read as 40 / 1000 = 0.04,
    // so the earlier failure was not remembered.
    RegisterHostClasses();
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(dialog.length, 0.04);
}

// Unit services that refuse every unit system.
class RefusingUnitServices : public platform::ComClass<IClassFactory> {
public:
    using Interface = IClassFactory;
    // Counts the services that were created and set to refuse, so a test can tell a repeated
    // request from a cached answer.
    int made = 0;

    HRESULT CreateInstance(IUnknown*, REFIID iid, void** object) override
    {
        platform::ComPtr<host::UnitService> units = host::CreateHostObject<host::UnitService>();
        if (!units) return E_OUTOFMEMORY;
        // Creation itself succeeds and the failure comes at the init call. This reaches the path
        // where the dialog already holds a service and has to drop it.
        units->Log().FailCall(host::UnitService::SlotInit, 0, E_FAIL);
        ++made;
        // QueryInterface takes the caller's reference before the local pointer gives up its own,
        // so the object outlives this call.
        return units->QueryInterface(iid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

TEST_F(CtrlDialogUnits, UnitServiceThatRefusesItsSystemIsNotKept)
{
    auto factory = host::CreateHostObject<RefusingUnitServices>();
    ASSERT_TRUE(factory);
    DWORD cookie = 0;
    // Registered by hand in place of RegisterHostClasses, so that the dialog's request for this
    // class reaches the refusing factory.
    ASSERT_EQ(CoRegisterClassObject(CLSID_HostUnitService, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                    &cookie),
              S_OK);
    TestDialog& dialog = MakeDialog();
    EXPECT_EQ(dialog.GetUnitService(), nullptr);
    EXPECT_EQ(dialog.GetUnitService(), nullptr);
    EXPECT_EQ(factory->made, 2);  // asked again each time
    // The registration is process-wide and would reach later tests. The checks above are EXPECTs,
    // which carry on after a failure, so this line is still reached.
    CoRevokeClassObject(cookie);
}

TEST_F(CtrlDialogUnits, FormatAndParseLeaveTheirOutputsWithoutUnitService)
{
    TestDialog& dialog = MakeDialog();
    // Start values that no conversion would give: 0.1 m would become "100", and 100 mm would
    // become 0.1.
    std::string text = "before";
    dialog.FormatUnitValue(kSectionDimensionUnits, 0.1, text);
    EXPECT_EQ(text, "before");
    double value = 9.0;
    dialog.ParseUnitValue(kSectionDimensionUnits, "100", value);
    EXPECT_EQ(value, 9.0);
}

TEST_F(CtrlDialogUnits, EditWithoutCEditObjectIsAPlainNumber)
{
    RegisterHostClasses();
    TestDialog& dialog = MakeDialog();
    // The kind is registered, yet it has no effect on this control: 0.5 is shown as it is and not
    // as 500.
    dialog.SetUnitType(kPlainEdit, kSectionDimensionUnits);
    dialog.plain = 0.5;
    ASSERT_EQ(dialog.Run(0), 1);
    EXPECT_EQ(DialogDriver(dialog).Text(kPlainEdit), "0.5");
    ASSERT_TRUE(DialogDriver(dialog).Type(kPlainEdit, "2,5"));
    EXPECT_FALSE(dialog.UpdateData(TRUE));  // no decimal comma in the plain exchange
    EXPECT_EQ(platform::ui::MessageBoxes().size(), 1u);
}

TEST_F(CtrlDialogUnits, CEditWithoutUnitKindIsAPlainNumber)
{
    RegisterHostClasses();
    TestDialog& dialog = MakeDialog();
    dialog.length = 0.5;
    ASSERT_EQ(dialog.Run(0), 1);
    EXPECT_EQ(DialogDriver(dialog).Text(kLengthEdit), "0.5");
    ASSERT_TRUE(DialogDriver(dialog).Type(kLengthEdit, "12"));
    // Read without a factor: 12 stays 12.0, where the mm kind would have given 0.012.
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.length, 12.0);
}

// A field that takes only a number reads what DDX_UnitValue reads (a decimal comma, the entered
// unit) and refuses, with the framework's message and the value kept, a text that is no number,
// has more after the number, or is not finite, and a value that overflows in the unit.
TEST_F(CtrlDialogUnits, FiniteUnitValueRefusesWhatIsNoFiniteNumber)
{
    RegisterHostClasses();
    TestDialog& dialog = MakeDialog();
    dialog.SetUnitType(kLengthEdit, kSectionDimensionUnits);
    // Run creates the controls, which the typing in the loop needs.
    ASSERT_EQ(dialog.Run(0), 1);
    // Blanks around a number are accepted, an empty text is not. 1e400 is beyond the range of a
    // double, while -1e308 still fits and becomes -1e305 after the division by 1000.
    const struct {
        const char* typed;
        bool accepted;
        double value;  // in m; 9.0 where refused
    } cases[] = {{"2,5", true, 0.0025}, {" 40 ", true, 0.04}, {"abc", false, 9.0}, {"nan", false, 9.0},
                 {"1e400", false, 9.0}, {"12x", false, 9.0}, {"", false, 9.0},   {"-1e308", true, -1e305}};
    for (const auto& c : cases) {
        // Cleared for each case, so that the message count at the end of the loop belongs to this
        // text alone.
        platform::ui::ClearUiRecords();
        ASSERT_TRUE(DialogDriver(dialog).Type(kLengthEdit, c.typed));
        // The same 9.0 as in the refused rows of the table, so one comparison covers both a
        // converted and an untouched value.
        double value = 9.0;
        // An exchange made directly runs this one field, and the failure it throws arrives here
        // instead of being handled inside UpdateData.
        CDataExchange exchange(&dialog, TRUE);
        bool refused = false;
        try {
            dialog.DDX_FiniteUnitValue(&exchange, kLengthEdit, value);
        } catch (const platform::ui::DataExchangeFailure&) {
            refused = true;
        }
        EXPECT_EQ(refused, !c.accepted) << c.typed;
        EXPECT_DOUBLE_EQ(value, c.value) << c.typed;
        EXPECT_EQ(platform::ui::MessageBoxes().size(), c.accepted ? 0u : 1u) << c.typed;
    }
}

}  // namespace
