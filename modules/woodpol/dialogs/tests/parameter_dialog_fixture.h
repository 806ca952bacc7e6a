// woodpol's parameter dialogs as a user drives them: the module file is loaded for its pictures,
// the language library timbra_001 installed beside it gives the templates and texts, the host's
// points editor sits on the client site, and a scripted user plays each modal dialog.
#pragma once

#include <gtest/gtest.h>

#include "common/codefw/testing/buckling_tools_dialog_test.h"
#include "common/codefw/testing/dialog_test_support.h"
#include "common/codefw/testing/module_dialog_test.h"
#include "common/modulecore/testing/module_file_test.h"
#include "modules/woodpol/definition/pn_memb_def.h"
#include "platform/com/guid.h"
#include "platform/ui/test_driver.h"

namespace woodpol_params_test {

using codefwtest::ChosenItem;
using codefwtest::ClickItem;
using codefwtest::DialogDriver;
using codefwtest::PictureControl;
using codefwtest::ShownPictureIds;
using codefwtest::UserActions;

struct PnModuleFile {
    static constexpr const char* kName = "woodpol";
};

class PnDialogTest : public codefwtest::ModuleDialogTest<moduletest::ModuleFileTest<PnModuleFile>> {
protected:
    PnDialogTest() : ModuleDialogTest("timbra", "woodpol") {}
};

// No adjoin service: the points editor alone.
using PnParameterDialogTest = codefwtest::BucklingToolsDialogTest<PnDialogTest, woodpol::MembDefRecord, GUID_NULL>;

// A record whose four point lists hold points, all options set.
class PnPointsRecordTest : public PnParameterDialogTest {
protected:
    void SetUp() override
    {
        PnParameterDialogTest::SetUp();
        if (HasFatalFailure()) return;
        FillPoints();
    }

    void FillPoints()
    {
        for (auto& list : record_.PointLists) list = {{0.5, 1.0}, {-1.0, 1.0}};
        record_.PointsFlags = 0xFFFF;
    }
};

}  // namespace woodpol_params_test
