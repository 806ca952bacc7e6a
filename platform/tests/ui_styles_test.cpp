/*
 * Compares the style constants compiled into the code with the values that the resource-script
 * lookup gives for the same names. One test walks a table of name and value pairs, so a constant
 * is checked once it has a row there. A disagreement would mean that a dialog read from a script
 * gets other styles than one built in code.
 */
#include <gtest/gtest.h>

#include "platform/resources/style_flags.h"
#include "platform/ui/window_styles.h"

namespace {

// The name is both the key for the lookup and the text shown when a row fails.
struct NamedStyle {
    const char* name;
    DWORD value;
};

// The constants the code uses and the names the resource scripts use must agree.
constexpr NamedStyle kStyles[] = {
    {"WS_POPUP", WS_POPUP}, {"WS_CHILD", WS_CHILD}, {"WS_VISIBLE", WS_VISIBLE}, {"WS_DISABLED", WS_DISABLED},
    {"WS_CAPTION", WS_CAPTION}, {"WS_BORDER", WS_BORDER}, {"WS_SYSMENU", WS_SYSMENU}, {"WS_GROUP", WS_GROUP},
    {"WS_TABSTOP", WS_TABSTOP}, {"WS_VSCROLL", WS_VSCROLL}, {"WS_EX_CLIENTEDGE", WS_EX_CLIENTEDGE},
    {"WS_EX_STATICEDGE", WS_EX_STATICEDGE}, {"WS_EX_CONTEXTHELP", WS_EX_CONTEXTHELP},
    {"DS_MODALFRAME", DS_MODALFRAME}, {"DS_SETFONT", DS_SETFONT}, {"DS_CONTROL", DS_CONTROL},
    {"DS_CENTER", DS_CENTER}, {"DS_CONTEXTHELP", DS_CONTEXTHELP}, {"BS_PUSHBUTTON", BS_PUSHBUTTON},
    {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON}, {"BS_CHECKBOX", BS_CHECKBOX}, {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX},
    {"BS_RADIOBUTTON", BS_RADIOBUTTON}, {"BS_3STATE", BS_3STATE}, {"BS_AUTO3STATE", BS_AUTO3STATE},
    {"BS_GROUPBOX", BS_GROUPBOX}, {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON}, {"BS_OWNERDRAW", BS_OWNERDRAW},
    {"BS_BITMAP", BS_BITMAP}, {"BS_NOTIFY", BS_NOTIFY}, {"ES_MULTILINE", ES_MULTILINE},
    {"ES_UPPERCASE", ES_UPPERCASE}, {"ES_AUTOHSCROLL", ES_AUTOHSCROLL}, {"ES_READONLY", ES_READONLY},
    {"ES_NUMBER", ES_NUMBER}, {"ES_RIGHT", ES_RIGHT}, {"SS_LEFT", SS_LEFT}, {"SS_ICON", SS_ICON},
    {"SS_BITMAP", SS_BITMAP}, {"SS_NOTIFY", SS_NOTIFY}, {"SS_CENTERIMAGE", SS_CENTERIMAGE},
    {"SS_SUNKEN", SS_SUNKEN}, {"CBS_DROPDOWN", CBS_DROPDOWN}, {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
    {"CBS_SORT", CBS_SORT}, {"CBS_HASSTRINGS", CBS_HASSTRINGS},
};

TEST(UiStyles, AgreeWithTheResourceScriptNames)
{
    for (const NamedStyle& style : kStyles) {
        const auto named = platform::resources::StyleFlag(style.name);
        // An unknown name ends the test here, since the optional must not be read when empty. A
        // wrong value merely fails its row, and the loop goes on.
        ASSERT_TRUE(named.has_value()) << style.name;
        EXPECT_EQ(*named, style.value) << style.name;
    }
}

}  // namespace
