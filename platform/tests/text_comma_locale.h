// Switches the process to a locale whose decimal separator is a comma, when one is installed.
#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/testing/test_paths.h"

namespace platform::text::testing {

class CommaLocale {
public:
    CommaLocale()
    {
        if (const char* current = std::setlocale(LC_ALL, nullptr)) saved_ = current;
#ifdef PLATFORM_TEST_LOCPATH
        // The build makes one where the system has the locale sources.
        setenv("LOCPATH", test_paths::FromBin(PLATFORM_TEST_LOCPATH).c_str(), 0);
#endif
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr && DecimalIsComma()) {
                active_ = true;
                return;
            }
        }
        std::setlocale(LC_ALL, saved_.c_str());
    }
    ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return active_; }

private:
    static bool DecimalIsComma()
    {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
        return std::string(buffer) == "1,5";
    }

    std::string saved_ = "C";
    bool active_ = false;
};

}  // namespace platform::text::testing
