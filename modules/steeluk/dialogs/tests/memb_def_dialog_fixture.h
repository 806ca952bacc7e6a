// steeluk's member definition dialog as the host meets it: the code service opens it modeless
// (slot 8) on a definition the host hands over, the user drives its window and the modal
// parameter dialogs it opens, and what it stores is read back from the host's member-definition
// dialog objects.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/dialog_test_support.h"
#include "common/codefw/testing/memb_def_dialog_test.h"
#include "modules/steeluk/definition/memb_def_record.h"
#include "modules/steeluk/tests/code_service_fixture.h"
#include "platform/ui/scripted_user.h"

namespace steeluk_test {

namespace mbdlg = codefwtest::mbdlg;
using codefwtest::ChosenItem;
using codefwtest::ClickItem;
using codefwtest::DialogDriver;
using codefwtest::PlayedBy;
using codefwtest::ShownPictureIds;
using codefwtest::UserActions;

// Controls of template 11990 beyond the framework's.
inline constexpr int kUkMomentFactorLT = 1285;
inline constexpr int kUkCurveY = 1009;
inline constexpr int kUkCurveZ = 1010;

// Picture resource ids, normal then selected: the support conditions (kind 0), the mLT cases
// (kind 3), LaterBuck (kind 1) and the user's picture (kind 8).
inline std::vector<int> UkSupportPicture(int type)
{
    static constexpr int kIds[] = {10009, 10010, 10011, 10012, 10013, 10014, 10015, 10016, 10021, 10022, 10024, 10023,
                                   10025, 10026, 10027, 10028, 10029, 10030, 10001, 10002, 10003, 10004, 10005, 10006};
    return {kIds[2 * type], kIds[2 * type + 1]};
}
inline std::vector<int> UkMomentCasePicture(int type) { return {10512 + 2 * type, 10513 + 2 * type}; }
inline const std::vector<std::vector<int>> kUkLatBuckPictures = {{10076, 10075}, {10078, 10077}, {10001, 10002}};
inline const std::vector<int> kUkUserPicture = {10008, 10007};

// Beam definitions (member type 3).
class UkMembDefDialogTest : public codefwtest::MembDefDialogTestOf<CodeServiceTest, steeluk::MembDefRecord> {
protected:
    UkMembDefDialogTest() : MembDefDialogTestOf(3) {}

    steeluk::MembDefRecord Read(IQDsnMembDef* definition) override { return SavedRecord(definition); }
    void Write(IQDsnMembDef* definition, const steeluk::MembDefRecord& record) override
    {
        LoadRecord(definition, record);
    }

    // Opens the dialog through the code service (member 17); false when it did not open.
    bool Open(const RecordEdit& edit = {}) { return OpenWindow(edit, 17, 0); }

    std::vector<int> PictureIds(int id) const { return ShownPictureIds(Dialog(), id); }

    // Clicks picture id of the dialog, the parameter dialog it opens playing actions.
    bool ClickWith(int id, const UserActions& actions)
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy(actions));
        return ClickItem(Dialog(), id, 0);
    }

    // Stores with OK and answers what the host got, the dialog closed.
    steeluk::MembDefRecord Stored()
    {
        EXPECT_TRUE(Ok());
        EXPECT_FALSE(IsWindow(dialog_));
        EXPECT_EQ(StoredCount(), 1u);
        return StoredCount() == 0 ? steeluk::MembDefRecord{} : LastStored();
    }
};

}  // namespace steeluk_test
