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

// Controls of template 1500.
namespace mbdlg {
inline constexpr int kName = 1909;
inline constexpr int kLengthY = 1279;
inline constexpr int kLengthZ = 1280;
inline constexpr int kCoefY = 1281;
inline constexpr int kCoefZ = 1283;
inline constexpr int kAbsoluteY = 1911;
inline constexpr int kRelativeY = 1912;
inline constexpr int kAbsoluteZ = 1913;
inline constexpr int kRelativeZ = 1914;
inline constexpr int kUnitY = 1940;
inline constexpr int kUnitZ = 1916;
inline constexpr int kLateral = 1016;
inline constexpr int kBuckY = 1282;
inline constexpr int kBuckZ = 1284;
inline constexpr int kLatBuckType = 1552;
inline constexpr int kLoadLevel = 1550;
inline constexpr int kLoadType = 1551;
inline constexpr int kUpperLabel = 1731;
inline constexpr int kLowerLabel = 1732;
inline constexpr int kUpperFlange = 1287;
inline constexpr int kLowerFlange = 1288;
inline constexpr int kExtended = 1291;
inline constexpr int kStiffeners = 1292;
inline constexpr int kDeflection = 2181;
}  // namespace mbdlg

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
