// steeluk's buckling dialogs as a user drives them: the module file is loaded for its pictures,
// the language library stuk_001 installed beside it gives the templates, the host's points editor
// and adjoining-members tool sit on the client site, and a scripted user plays each modal dialog.
#pragma once

#include <gtest/gtest.h>

#include "common/codefw/testing/buckling_tools_dialog_test.h"
#include "common/codefw/testing/dialog_test_support.h"
#include "common/codefw/testing/module_dialog_test.h"
#include "modules/steeluk/definition/memb_def_record.h"
#include "modules/steeluk/steeluk_classes.h"
#include "modules/steeluk/tests/module_fixture.h"
#include "platform/ui/test_driver.h"

namespace steeluk_test {

using codefwtest::ChosenItem;
using codefwtest::ClickItem;
using codefwtest::DialogDriver;
using codefwtest::PictureControl;
using codefwtest::PlayedBy;
using codefwtest::ShownPictureIds;
using codefwtest::UserActions;

class UkDialogTest : public codefwtest::ModuleDialogTest<ModuleTest> {
protected:
    UkDialogTest() : ModuleDialogTest("stuk", "steeluk") {}
};

using BucklingDialogTest =
    codefwtest::BucklingToolsDialogTest<UkDialogTest, steeluk::MembDefRecord, steeluk::CLSID_NormAdjoinService>;

// The buckling dialogs over a record whose four point lists hold points, all options set.
class UkPointsRecordTest : public BucklingDialogTest {
protected:
    void SetUp() override
    {
        BucklingDialogTest::SetUp();
        if (HasFatalFailure()) return;
        FillPoints();
    }

    void FillPoints()
    {
        for (auto& list : record_.Points) list = {{0.5, 1.0}, {-1.0, 1.0}};
        record_.PointsFlags = 0xFFFF;
    }
};

}  // namespace steeluk_test
