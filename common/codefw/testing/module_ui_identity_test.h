// The identity a module's dialogs show: its file, code and short name, and icon 1027.
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "common/moduleui/module_ui_identity.h"
#include "platform/ui/gdi.h"

namespace codefwtest {

// Expected identity of one module; the three strings must not be null, since each is compared by
// content as a string_view.
struct ModuleUiIdentity {
    const char* dllName;
    const char* codeName;
    const char* shortName;
    bool hasIcon;
};

inline void ExpectModuleUiIdentity(HMODULE module, const ModuleUiIdentity& identity)
{
    // GetModuleHandle loads nothing, so the module must already be loaded under this name.
    EXPECT_EQ(GetModuleHandle(moduleui::GetModuleDllName()), module);
    EXPECT_EQ(std::string_view(moduleui::GetModuleDllName()), identity.dllName);
    EXPECT_EQ(std::string_view(moduleui::GetCodeName()), identity.codeName);
    EXPECT_EQ(std::string_view(moduleui::GetModuleShortName()), identity.shortName);
    EXPECT_EQ(moduleui::GetModuleIconId(), 1027);
    // The id is 1027 even without an icon; hasIcon false requires the lookup to fail.
    EXPECT_EQ(FindResource(module, MAKEINTRESOURCE(1027), RT_ICON) != nullptr, identity.hasIcon);
}

}  // namespace codefwtest
