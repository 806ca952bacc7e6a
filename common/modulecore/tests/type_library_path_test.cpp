/*
 * Checks, on plain path strings, how a module's path gives its type library's path and folder.
 */
#include "common/modulecore/type_library_registration.h"

#include <gtest/gtest.h>

TEST(TypeLibPath, OnlyADotAfterTheLastSeparatorStartsAnExtension)
{
    struct Case {
        const char* module;
        const char* typeLib;
        const char* folder;
    } cases[] = {
        {"/opt/codes/steeljp.dll", "/opt/codes/steeljp.tlb", "/opt/codes/"},
        {"/opt/codes.d/steeljp", "/opt/codes.d/steeljp.tlb", "/opt/codes.d/"},
        {"C:\\Program Files\\x.y\\steeljp", "C:\\Program Files\\x.y\\steeljp.tlb", "C:\\Program Files\\x.y\\"},
        {"steeljp", "steeljp.tlb", ""},
        {"a.b.c.dll", "a.b.c.tlb", ""},
        {"D:steeljp.dll", "D:steeljp.tlb", "D:"},
    };
    // The folder is taken from the type library's path. In "/opt/codes.d/steeljp" the dot belongs
    // to a folder, so ".tlb" is appended, replacing nothing.
    for (const Case& c : cases) {
        EXPECT_EQ(modulecore::TypeLibPathFor(c.module), c.typeLib) << c.module;
        EXPECT_EQ(modulecore::FolderOf(c.typeLib), c.folder) << c.module;
    }
}
