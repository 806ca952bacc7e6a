// The lateral-buckling, load level, load type, stiffeners and variable-force dialogs over a
// member definition, with the steeljp module's pictures and the installed language library.
// The user picks pictures of a menu by clicking the middle of an item.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "common/moduleui/micm.h"
#include "modules/steeljp/tests/buck_defl_ext_dialog_fixture.h"

namespace steeljp_test {

class LateralLoadsDialogTest : public ParameterDialogTest {
protected:
    // Runs a dialog's own modal operation while the user acts.
    static int RunWith(const std::function<int()>& run, const UserActions& actions)
    {
        const platform::ui::ScopedScriptedUser user(PlayedBy(actions));
        return run();
    }

    static POINT ItemCentre(const DialogDriver& driver, int menu, int item)
    {
        const moduleui::MIcm* control = PictureOf(driver, menu);
        if (control == nullptr || !control->Items().Has(item)) return POINT{-100, -100};
        const RECT& rect = control->Items().At(item).rect;
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    static bool ClickItem(const DialogDriver& driver, int menu, int item)
    {
        const POINT at = ItemCentre(driver, menu, item);
        return driver.ClickAt(menu, at.x, at.y);
    }

    static bool DoubleClickItem(const DialogDriver& driver, int menu, int item)
    {
        const POINT at = ItemCentre(driver, menu, item);
        return driver.DoubleClickAt(menu, at.x, at.y);
    }

    // The chosen item of a menu, -1 when none is chosen or there is no menu.
    static int MenuSelection(const DialogDriver& driver, int menu)
    {
        const moduleui::MIcm* control = PictureOf(driver, menu);
        return control != nullptr ? control->GetSelection() : -1;
    }

    static int MenuCount(const DialogDriver& driver, int menu)
    {
        const moduleui::MIcm* control = PictureOf(driver, menu);
        return control != nullptr ? control->Items().Count() : -1;
    }
};

}  // namespace steeljp_test
