// The member definition dialog as the host meets it: the code service of the registered module
// opens it (slot 8) on a definition the host hands over, the user drives its window, and what
// it stores is read back from the host's member-definition dialog objects through a data
// stream. The parameter dialogs it opens are played by a scripted user.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/memb_def_dialog_test.h"
#include "modules/steeljp/definition/memb_def_record.h"
#include "modules/steeljp/tests/code_service_fixture.h"
#include "modules/steeljp/tests/dialog_test_support.h"
#include "modules/steeljp/tests/memb_def_stream_support.h"

namespace steeljp_test {

namespace mbdlg = codefwtest::mbdlg;

// Clicks the centre of item i of a parameter dialog's menu: 30 × 30 pictures, margin 6.
inline bool ClickMenuItem(const DialogDriver& d, int menu, int item, int columns)
{
    return d.ClickAt(menu, 7 + (item % columns) * 36 + 15, 7 + (item / columns) * 36 + 15);
}

// Definitions of member type 2.
class MembDefDialogTest : public codefwtest::MembDefDialogTestOf<CodeServiceTest, steeljp::MembDefRecord> {
protected:
    MembDefDialogTest() : MembDefDialogTestOf(2) {}

    steeljp::MembDefRecord Read(IQDsnMembDef* definition) override { return SavedRecord(definition); }
    void Write(IQDsnMembDef* definition, const steeljp::MembDefRecord& record) override
    {
        LoadRecord(definition, record);
    }

    // Opens the dialog through the code service on a definition changed by edit; false when
    // it did not open.
    bool Open(const RecordEdit& edit = {}, LONG ownerId = 0, LONG parent = 0)
    {
        return OpenWindow(edit, ownerId, parent) && Dialog().Caption() == "Member definition - AIJ-ASD 05";
    }

    // Clicks the one picture of a picture control; a parameter dialog it opens is played by
    // actions (none: the test fails when one is run).
    bool ClickPicture(int id, const UserActions& actions = {})
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy(actions));
        return Dialog().ClickAt(id, 5, 5);
    }

    // The resource ids of the picture a control shows, normal then selected; empty for none.
    std::vector<int> PictureIds(int id) const { return ShownPictureIds(Dialog().Item(id)); }
};

}  // namespace steeljp_test
