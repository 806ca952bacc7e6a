// The stiffeners dialog with steelru's profile over a definition: the positions as one line of
// numbers, trimmed, a comma read as a decimal point, blanks between them as one separator; OK
// writes the list and the mode, Cancel nothing.
#include <gtest/gtest.h>

#include "common/codefw/module_record.h"
#include "common/codeui/stiffeners_dlg.h"
#include "modules/steelru/definition/steelru_record.h"
#include "modules/steelru/tables/steelru_tables.h"
#include "modules/steelru/tests/memb_def_dialog_fixture.h"

namespace steelru_test {
namespace {

class StiffenersDialog : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        ASSERT_TRUE(context_.Loaded());
    }

    steelru::MembDefRecord& Fields() { return codefw::RecordAs<steelru::MembDefRecord>(*record_); }

    int Run(const UserActions& actions)
    {
        codeui::StiffenersDlg dialog(*steelru::kDialogProfiles.stiffeners, nullptr, record_.get(),
                                     context_.Get());
        const platform::ui::ScopedScriptedUser user(PlayedBy(actions));
        return dialog.RunModal();
    }

    OwnContext context_;
    std::unique_ptr<codefw::DefinitionRecord> record_ = steelru::CreateDefinitionRecord();
};

TEST_F(StiffenersDialog, TypedTextIsStoredAsTheList)
{
    const struct {
        const char* typed;
        std::vector<double> stored;
    } cases[] = {
        {"1,5 2", {1.5, 2.0}},
        {"1     2", {1.0, 2.0}},
        {"0.5  1.25  3", {0.5, 1.25, 3.0}},
        {"", {}},          // an empty text is no stiffener, not one at 0
        {"  2.5 ", {2.5}}, // nor does a trailing blank add one
    };
    for (const auto& c : cases) {
        Fields().StiffenerList = {9.0};
        EXPECT_EQ(Run([&](DialogDriver& d) {
                      ASSERT_TRUE(d.Type(2147, c.typed));
                      d.Ok();
                  }),
                  IDOK);
        EXPECT_EQ(Fields().StiffenerList, c.stored) << '"' << c.typed << '"';
    }
}

TEST_F(StiffenersDialog, CancelLeavesListAndMode)
{
    Fields().StiffenerCode = 1;
    Fields().StiffenerList = {0.2, 0.4};
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.CheckState(2143), BST_CHECKED);
                  EXPECT_EQ(d.Text(2147), "0.2  0.4");
                  d.ClickRadio(2142);
                  d.Type(2147, "7");
                  d.Cancel();
              }),
              IDCANCEL);
    EXPECT_EQ(Fields().StiffenerCode, 1);
    EXPECT_EQ(Fields().StiffenerList, (std::vector<double>{0.2, 0.4}));
}

}  // namespace
}  // namespace steelru_test
