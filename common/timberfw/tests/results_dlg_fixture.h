// The results dialogs over a results holder whose record and definition the test fills, the
// forces of the reference host's beam (A = 0.02 m2 = 200 cm2) at its one point, the module's own
// units shown with four significant digits, and the English language library installed beside
// the module (its texts and its templates) as the module's library of language 1. The module is
// attached to its own resources, which hold the sketches. Windows a test leaves open are closed
// after it.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/timberfw/ec5_results.h"
#include "common/timberfw/tests/main_report_fixture.h"
#include "common/timberfw/timber_module.h"
#include "platform/testing/test_paths.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/gdi.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/win_types.h"
#include "platform/ui/window_api.h"

namespace timberfwtest {

// A language library as the build installs it beside the modules: woodeu's English one unless
// named.
inline std::string EnglishLibraryText(const std::string& name = "woodeu_001.dll")
{
    std::ifstream file(test_paths::BinDir() + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// What a control of a page shows.
inline std::string TextOf(HWND dialog, int id)
{
    return platform::ui::driver::Text(platform::ui::driver::DialogDriver(dialog).Item(id));
}
// The id of the module's bitmap a picture control shows; 0 for none.
inline int PictureOf(HWND dialog, int id)
{
    const HWND control = platform::ui::driver::DialogDriver(dialog).Item(id);
    const auto shown = HBITMAP(static_cast<std::uint32_t>(SendMessage(control, STM_GETIMAGE, IMAGE_BITMAP, 0)));
    const auto resource = platform::ui::BitmapResource(shown);
    return resource ? resource->id : 0;
}

class ResultsDialogTest : public MainReportFixture {
protected:
    void SetUp() override
    {
        MainReportFixture::SetUp();
        timberfw::TimberModule& module = timberfw::ThisModule();
        if (!module.Instance()) module.Attach(GetModuleHandle(nullptr));
        const std::string english = EnglishLibraryText();
        ASSERT_FALSE(english.empty());
        Write("timberfw_001.dll", english);
        timberfw::ThisModule().Language().FreeLibrary();
        holder_.Init(&hostData_, &record_, &definition_, &timberfw::ThisModule().Language());
        gdiBefore_ = platform::ui::GdiObjectCount();
    }

    void TearDown() override
    {
        for (HWND window : opened_) {
            if (IsWindow(window)) DestroyWindow(window);
        }
        MainReportFixture::TearDown();
    }

    // A dialog's window as the holder answers it; kept to be closed after the test.
    HWND Opened(LONG answer)
    {
        const HWND window = platform::ui::HwndFromParam(static_cast<ULONG>(answer));
        if (answer != 0) opened_.push_back(window);
        return window;
    }
    HWND OpenShort() { return Opened(holder_.ShowShortResults(0)); }
    HWND OpenDisp() { return Opened(holder_.ShowDispResults(0)); }

    timberfw::EC5_Results holder_;
    std::vector<HWND> opened_;
    std::size_t gdiBefore_ = 0;
};

}  // namespace timberfwtest
