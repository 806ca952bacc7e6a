// steelru's member definition dialog as the host meets it: the code service opens it (slot 8)
// on a definition the host hands over, the user drives its window, and what it stores is read
// back from the host's member-definition dialog objects.
#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "common/codefw/testing/memb_def_dialog_test.h"
#include "host/objects/client_site.h"
#include "modules/steelru/tests/code_service_fixture.h"
#include "modules/steelru/tests/dialog_fixture.h"
#include "platform/testing/test_paths.h"

namespace steelru_test {

namespace mbdlg = codefwtest::mbdlg;

// Picture resource ids, normal then selected, by kind and index.
inline const std::vector<int> kBuckling0 = {19009, 19010};
inline const std::vector<int> kBuckling1 = {19011, 19012};
inline const std::vector<int> kBuckling3 = {19015, 19016};
inline const std::vector<int> kBuckling15 = {10005, 10006};  // lengths between internal points
inline const std::vector<int> kNoChoice = {11178, 11179};    // kind 8
inline const std::vector<int> kLoadLevel0 = {11128, 11127};
inline const std::vector<int> kLoadLevel1 = {11130, 11129};
inline const std::vector<int> kLoadType2 = {11191, 11190};

// Column definitions (member type 3).
class MembDefDialogTest : public codefwtest::MembDefDialogTestOf<CodeServiceTest, steelru::MembDefRecord> {
protected:
    MembDefDialogTest() : MembDefDialogTestOf(3) {}

    steelru::MembDefRecord Read(IQDsnMembDef* definition) override { return SavedRecord(definition); }
    void Write(IQDsnMembDef* definition, const steelru::MembDefRecord& record) override
    {
        LoadRecord(definition, record);
    }

    // Opens the dialog through the code service; false when it did not open.
    bool Open(const RecordEdit& edit = {}) { return OpenWindow(edit, 0, 0); }

    std::vector<int> PictureIds(int id) const { return ShownPictureIds(Dialog(), id); }
};

// A module context of its own with steelru's language library loaded, for dialogs the test runs
// itself.
class OwnContext {
public:
    OwnContext()
    {
        site_ = host::CreateHostObject<host::ClientSite>();
        loaded_ = codefwtest::LoadInstalledLanguage(*site_.Get(), context_, "stlr", "steelru");
    }
    ~OwnContext() { context_.FreeLibrary(); }

    bool Loaded() const { return loaded_; }
    codefw::ModuleContext* Get() { return &context_; }

private:
    codefw::ModuleContext context_;
    platform::ComPtr<host::ClientSite> site_;
    bool loaded_ = false;
};

}  // namespace steelru_test
