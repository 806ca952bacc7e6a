// steelno's dialogs as a user drives them: the module file is loaded for its pictures, the
// language library stno_001 installed beside it gives the templates, and a scripted user plays
// the modal dialogs in turn, each by its own script; a dialog beyond the scripts is cancelled.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "common/codefw/testing/dialog_test_support.h"
#include "common/codefw/testing/memb_def_dialog_test.h"
#include "common/codefw/testing/scripted_dialogs.h"
#include "modules/steelno/definition/memb_def_record.h"
#include "modules/steelno/tests/code_service_fixture.h"
#include "modules/steelno/tests/dialog_fixture.h"

namespace steelno_test {

using codefwtest::ClickItem;
using codefwtest::DialogDriver;
using codefwtest::ShownPictureIds;

using codefwtest::DialogScript;
using codefwtest::ScriptedDialogs;

// The menu of the load type dialog.
inline constexpr int kLoadTypeMenu = 1275;

// Picture resource ids, normal then selected (kinds 0, 3, 4 and 7 of the module).
inline std::vector<int> BucklingPicture(int type) { return {10009 + 2 * type, 10010 + 2 * type}; }  // types 0..10
inline std::vector<int> LoadLevelPicture(int level) { return {10039 + 2 * level, 10040 + 2 * level}; }
inline const std::vector<int> kUserPicture = {10008, 10007};
inline const std::vector<std::vector<int>> kLoadTypePictures = {
    {10034, 10033}, {10032, 10031}, {10036, 10035}, {19087, 19086}, {10038, 10037}};

// A steelno record with the defaults of member type 3, changed by edit.
inline steelno::MembDefRecord NsRecord(const std::function<void(steelno::MembDefRecord&)>& edit = {})
{
    steelno::MembDefRecord record;
    steelno::SetDefaultDefinition(3, record, {});
    if (edit) edit(record);
    return record;
}

// The code service with the host's member-definition dialog objects: the definition the user
// edits is made by the service, and what the dialog stores is read back from the host.
class NsMembDefDialogTest : public codefwtest::MembDefDialogTestOf<CodeServiceTest, steelno::MembDefRecord> {
protected:
    NsMembDefDialogTest() : MembDefDialogTestOf(3) {}

    steelno::MembDefRecord Read(IQDsnMembDef* definition) override { return SavedRecord(definition); }
    void Write(IQDsnMembDef* definition, const steelno::MembDefRecord& record) override
    {
        LoadRecord(definition, record);
    }

    // Runs slot 8 on a definition changed by edit; the dialogs shown play scripts in turn.
    HRESULT Edit(const RecordEdit& edit, std::vector<DialogScript> scripts)
    {
        platform::ComPtr<IQDsnMembDef> definition = Definition(edit);
        before_ = Read(definition.Get());
        const ScriptedDialogs user(std::move(scripts));
        const HRESULT hr = service_->EditMemberDefinition(0, 7, 0, definition.Get());
        shown_ = user.Shown();
        return hr;
    }

    std::size_t shown_ = 0;
};

// The module's dialogs run by the test itself, the dialogs shown playing scripts in turn.
class NsDialogTest : public DialogTest {
protected:
    template <class Run>
    static int PlayInTurn(Run run, std::vector<DialogScript> scripts)
    {
        const ScriptedDialogs user(std::move(scripts));
        return run();
    }
};

}  // namespace steelno_test
