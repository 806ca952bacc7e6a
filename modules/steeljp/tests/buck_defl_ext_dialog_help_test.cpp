// The Help button of the buckling, deflection-limits and extended-definition dialogs opens the
// dialog's topic in the module's help file of the host's language: steeljp_001.chm at the
// template number + 0x20000.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "common/codefw/code_module.h"
#include "modules/steeljp/dialogs/bckdlg_buck_dlg.h"
#include "modules/steeljp/dialogs/dpldlg_defl_disp_dlg.h"
#include "modules/steeljp/dialogs/extdlg_ext_def_dlg.h"
#include "modules/steeljp/tests/buck_defl_ext_dialog_fixture.h"
#include "platform/ui/help.h"

namespace steeljp_test {
namespace {

constexpr int kHelpButton = 57670;

// Gives the module's own context a host client for the length of each test, beside the context_
// handed to the dialogs.
class BuckDeflExtHelp : public ParameterDialogTest {
protected:
    void SetUp() override
    {
        ParameterDialogTest::SetUp();
        site_->SetHelpDirectory("/opt/host/help");
        ASSERT_EQ(codefw::ThisModule().Context().SetHostClient(site_.Get()), 1);
    }

    // The module's context outlives the test, so it lets go of the client before the base fixture
    // is torn down.
    void TearDown() override
    {
        codefw::ThisModule().Context().SetHostClient(nullptr);
        ParameterDialogTest::TearDown();
    }

    // Shared by all three dialogs, so the final comparison covers every run.
    steeljp::MembDefRecord record_;
};

TEST_F(BuckDeflExtHelp, HelpButtonOpensTheDialogsTopic)
{
    // A factory per case hides the differing constructor arguments: only the buckling dialog takes
    // a leading number and an axis.
    struct Case {
        std::function<std::unique_ptr<moduleui::CTRL_CDialog>(steeljp::MembDefRecord*, codefw::ModuleContext*)> make;
        DWORD_PTR context;
    };
    // The expected context is the template number plus 131072 (0x20000): 142609 stands for
    // template 11537, 142670 for 11598 and 142611 for 11539.
    const Case cases[] = {
        {[](auto* r, auto* c) { return std::make_unique<codeui::BCKDLG_BuckDlg>(1, nullptr, SHORT{0}, r, c); },
         142609},
        {[](auto* r, auto* c) { return std::make_unique<codeui::DPLDLG_DeflDispDlg>(nullptr, r, c); }, 142670},
        {[](auto* r, auto* c) { return std::make_unique<codeui::EXTDLG_ExtDefDlg>(nullptr, r, c); }, 142611},
    };
    for (const Case& c : cases) {
        // Drops the calls recorded for the previous dialog; otherwise the count of one below would
        // fail from the second case on.
        platform::ui::ClearUiRecords();
        const std::unique_ptr<moduleui::CTRL_CDialog> dialog = c.make(&record_, &context_);
        // Help leaves the dialog running, so the scripted user must cancel it to end the modal
        // run, which then returns IDCANCEL.
        EXPECT_EQ(RunModal(*dialog, [](DialogDriver& d) {
                      ASSERT_TRUE(d.Press(kHelpButton));
                      d.Cancel();
                  }),
                  IDCANCEL);
        const auto calls = platform::ui::HelpCalls();
        // Has to be an ASSERT, since the lines below index the first call and an empty list must
        // stop the test here.
        ASSERT_EQ(calls.size(), 1u) << "template " << dialog->TemplateId();
        EXPECT_EQ(calls[0].file, "/opt/host/help/steeljp_001.chm");
        EXPECT_EQ(calls[0].command, HH_HELP_CONTEXT);
        EXPECT_EQ(calls[0].data, c.context) << "template " << dialog->TemplateId();
    }
    // Opening help and cancelling must leave the record equal to a default one.
    EXPECT_EQ(record_, steeljp::MembDefRecord{});
}

}  // namespace
}  // namespace steeljp_test
