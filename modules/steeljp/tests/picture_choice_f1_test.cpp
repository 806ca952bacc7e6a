// F1 in the picture-choice dialogs: the lateral-buckling type and lbmType dialogs give the pop-up
// help of the pressed context, the load level and load type dialogs leave F1 to the default
// handling, which opens no help.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "modules/steeljp/dialogs/lbmdlg_dlg.h"
#include "modules/steeljp/dialogs/lbtdlg_lat_buck_type_dlg.h"
#include "modules/steeljp/dialogs/lledlg_load_level_dlg.h"
#include "modules/steeljp/dialogs/ltpdlg_load_type_dlg.h"
#include "modules/steeljp/tests/lateral_loads_dialog_fixture.h"
#include "platform/ui/help.h"

namespace steeljp_test {
namespace {

using PictureChoiceF1 = LateralLoadsDialogTest;

// Each dialog runs modally, is sent WM_HELP and then cancelled; the help calls recorded meanwhile
// tell whether it handled F1 itself.
TEST_F(PictureChoiceF1, OnlyTheLateralBucklingDialogsShowPopupHelp)
{
    using Make = std::function<std::unique_ptr<moduleui::CTRL_CDialog>(steeljp::MembDefRecord*, codefw::ModuleContext*)>;
    // A factory per case, because each dialog class has its own constructor and needs the record
    // and context that exist only inside the loop. The lbmType dialog appears twice, with 0 and 1
    // as its second argument.
    const struct Case {
        const char* dialog;
        Make make;
        bool popup;
    } cases[] = {
        {"lateral-buckling type",
         [](auto* r, auto* c) { return std::make_unique<codeui::LBTDLG_LatBuckTypeDlg>(nullptr, r, c); }, true},
        {"lbmType1", [](auto* r, auto* c) { return std::make_unique<codeui::LBMDLG_Dlg>(nullptr, 0, r, c); }, true},
        {"lbmType2", [](auto* r, auto* c) { return std::make_unique<codeui::LBMDLG_Dlg>(nullptr, 1, r, c); }, true},
        {"load level", [](auto* r, auto* c) { return std::make_unique<codeui::LLEDLG_LoadLevelDlg>(nullptr, r, c); },
         false},
        {"load type", [](auto* r, auto* c) { return std::make_unique<codeui::LTPDLG_LoadTypeDlg>(nullptr, r, c); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Drops what the cases before have recorded, so that the count below belongs to this
        // dialog alone.
        platform::ui::ClearUiRecords();
        // Declared before the dialog, which gets a pointer to it, and so destroyed after it.
        steeljp::MembDefRecord record;
        const std::unique_ptr<moduleui::CTRL_CDialog> dialog = c.make(&record, &context_);
        EXPECT_EQ(RunModal(*dialog, [](DialogDriver& d) {
                      HELPINFO info;
                      info.iCtrlId = 0;
                      info.dwContextId = 0x1234;
                      // SendMessage returns only once the dialog has processed the message, so a
                      // help call is already recorded when Cancel ends the modal loop with
                      // IDCANCEL.
                      SendMessage(d.Dialog(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
                      d.Cancel();
                  }),
                  IDCANCEL);
        const auto calls = platform::ui::HelpCalls();
        ASSERT_EQ(calls.size(), c.popup ? 1u : 0u);
        // Without pop-up help there is no first call to look at.
        if (!c.popup) continue;
        EXPECT_EQ(calls[0].command, HELP_CONTEXTPOPUP);
        // The context id put into HELPINFO has to arrive unchanged in the help call.
        EXPECT_EQ(calls[0].data, 0x1234u);
    }
}

}  // namespace
}  // namespace steeljp_test
