// woodpol's picture-menu dialogs (buckling, lateral-buckling length, load level) over a language
// library whose templates lack the menu control: the menu is empty, and OK writes nothing.
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "modules/woodpol/dialogs/pn_parameter_dialogs.h"
#include "modules/woodpol/dialogs/tests/parameter_dialog_fixture.h"
#include "platform/testing/test_paths.h"

namespace woodpol_params_test {
namespace {

using woodpol::MembDefRecord;

class PnEmptyPictureMenus : public PnPointsRecordTest {
protected:
    // The installed language library without the placeholder of each picture menu.
    void SetUp() override
    {
        PnPointsRecordTest::SetUp();
        if (HasFatalFailure()) return;
        std::ifstream installed(test_paths::BinDir() + "timbra_001.dll");
        ASSERT_TRUE(installed);
        std::ofstream trimmed(dir_ / "timbra_001.dll");
        for (std::string line; std::getline(installed, line);)
            if (!IsMenuPlaceholder(line)) trimmed << line << '\n';
        trimmed.close();
        context_.FreeLibrary();
        site_->SetLanguageDirectory(dir_.string() + "/");
        ASSERT_EQ(context_.LoadLanguageLibrary(), 0);
    }

    static bool IsMenuPlaceholder(const std::string& line)
    {
        for (const char* menu : {"CONTROL STATIC 1469 ", "CONTROL STATIC 1044 ", "CONTROL STATIC 1274 "})
            if (line.find(menu) != std::string::npos) return true;
        return false;
    }
};

struct PnMenuDialog {
    const char* name;
    int menu;
    std::function<int(MembDefRecord*, codefw::ModuleContext*)> run;
};

// Stored choices a full menu would change on OK: a host condition (1000) opens on type 0.
TEST_F(PnEmptyPictureMenus, OkWritesNothing)
{
    const PnMenuDialog dialogs[] = {
        {"buckling y", 1469, [](auto* r, auto* c) { return woodpol::RunPnBucklingDialog(31, nullptr, 0, r, c); }},
        {"upper edge", 1044, [](auto* r, auto* c) { return woodpol::RunPnLatBuckLengthDialog(17, nullptr, 0, r, c); }},
        {"load level", 1274, [](auto* r, auto* c) { return woodpol::RunPnLoadLevelDialog(nullptr, r, c); }},
    };
    record_.SuppCondY = woodpol::kUserCoefficientType;
    record_.CoefY = 1.7;
    record_.UppFlange = woodpol::kFlangeTypeUser;
    record_.UppFlangeCoef = 1.25;
    record_.LoadLevel = 2;
    const MembDefRecord before = record_;
    for (const PnMenuDialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        record_ = before;
        bool shown = false;
        Play([&] { return dialog.run(&record_, &context_); },
             [&](DialogDriver& d) {
                 shown = true;
                 EXPECT_FALSE(d.Has(dialog.menu));
                 EXPECT_TRUE(d.Ok());
             });
        EXPECT_TRUE(shown);
        EXPECT_EQ(record_, before);
    }
}

}  // namespace
}  // namespace woodpol_params_test
