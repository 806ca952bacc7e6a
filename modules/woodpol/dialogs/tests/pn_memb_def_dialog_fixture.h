// woodpol's member definition dialog as the host meets it: the code service runs it (slot 8) on a
// definition the host hands over, in the host's mode, the user drives its window and the modal
// dialogs it opens, and what it stores is read back from the host's member-definition dialog
// objects.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/dialog_test_support.h"
#include "common/codefw/testing/member_service_test.h"
#include "common/codefw/testing/memb_def_dialog_test.h"
#include "modules/woodpol/definition/pn_memb_def_stream.h"
#include "modules/woodpol/dialogs/tests/pn_service_fixture.h"
#include "platform/ui/scripted_user.h"

namespace woodpol_test {

namespace mbdlg = codefwtest::mbdlg;
using codefwtest::ClickItem;
using codefwtest::DialogDriver;
using codefwtest::PlayedBy;
using codefwtest::ShownPictureIds;
using codefwtest::UserActions;

// Controls of template 1500 beyond the framework's.
inline constexpr int kPnServiceClass = 1191;
inline constexpr int kPnFireButton = 1293;

// Picture resource ids, normal then selected: the support conditions (kind 0), the load levels
// (kind 3) and the user's picture (kind 6).
inline std::vector<int> PnSupportPicture(int type)
{
    static constexpr int kIds[] = {11002, 11001, 11004, 11003, 11010, 11009, 1007,  1008,  11012,
                                   11011, 11026, 11025, 11028, 11027, 11032, 11031, 11178, 11179};
    return {kIds[2 * type], kIds[2 * type + 1]};
}
inline std::vector<int> PnLoadLevelPicture(int level) { return {11128 + 2 * level, 11127 + 2 * level}; }
inline const std::vector<int> kPnUserPicture = {11193, 11194};

// Beam definitions (member type 3).
class PnMembDefDialogTest : public codefwtest::MembDefDialogTestOf<PnServiceTest, woodpol::MembDefRecord> {
protected:
    PnMembDefDialogTest() : MembDefDialogTestOf(3) {}

    woodpol::MembDefRecord Read(IQDsnMembDef* definition) override
    {
        return codefwtest::SavedRecordOf<woodpol::MembDefRecord>(
            definition, [](HostDataStream* stream, woodpol::MembDefRecord& record, double length) {
                return woodpol::ReadMemberDefinition(stream, record, length);
            });
    }
    void Write(IQDsnMembDef* definition, const woodpol::MembDefRecord& record) override
    {
        EXPECT_EQ(codefwtest::LoadRecordOf(definition, record, &woodpol::WriteMemberDefinition), S_OK);
    }

    // Opens the dialog modeless through the code service (run mode 0, member 17); false when it
    // did not open.
    bool Open(const RecordEdit& edit = {}) { return OpenWindow(edit, 17, 0); }

    std::vector<int> PictureIds(int id) const { return ShownPictureIds(Dialog(), id); }

    // Presses or clicks control id of the dialog, the modal dialog it opens playing actions.
    bool ClickWith(int id, const UserActions& actions)
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy(actions));
        return ClickItem(Dialog(), id, 0);
    }

    // Stores with OK and answers what the host got, the dialog closed.
    woodpol::MembDefRecord Stored()
    {
        EXPECT_TRUE(Ok());
        EXPECT_FALSE(IsWindow(dialog_));
        EXPECT_EQ(StoredCount(), 1u);
        return StoredCount() == 0 ? woodpol::MembDefRecord{} : LastStored();
    }
};

}  // namespace woodpol_test
