// Resource scripts: the text form of a library's resources.
//
// A module compiles its own resources in as such a text; a language library is such a text
// on disk. One statement a line; words, numbers and texts are separated by blanks:
//
//   RESOURCE-SCRIPT 1                      the first line (a UTF-8 byte-order mark may lead)
//   // "//" starts a comment; blank lines are ignored
//   STRINGTABLE
//     1    "Steel members"                 id 0..65535, then the text
//     2    "Line one\nLine \"two\""        escapes: \" \\ \n \t
//   END
//   DIALOG 1015 0 0 280 160                id 1..65535, x y cx cy
//     CAPTION "Member definition"
//     STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | 0x0040
//     FONT 8 "Sans Serif"                  point size, face name
//     CONTROL BUTTON 1 "OK" 220 140 50 14 BS_DEFPUSHBUTTON | WS_TABSTOP
//     CONTROL STATIC -1 "&Length:" 10 10 60 8 SS_LEFT
//     CONTROL EDIT 1001 "" 80 10 60 12 ES_AUTOHSCROLL | NOT WS_VISIBLE EXSTYLE WS_EX_CLIENTEDGE
//   END
//   BITMAP 201 "I section" 32 32           id 1..65535, what the picture shows, width, height
//   ICON 1 "module" 32 32
//
// CONTROL takes its class (a word, or a text for any other name), id -1..65535, text,
// x y cx cy, then an optional style and an optional EXSTYLE. A style joins numbers (decimal
// or 0x hex) and flag names (WS_, WS_EX_, DS_, BS_, ES_, SS_, CBS_, LBS_, SBS_) with '|',
// applied left to right; NOT before a term clears it. A control starts from
// WS_CHILD | WS_VISIBLE, a dialog from 0. Positions and sizes lie in -32768..32767. Texts are
// UTF-8. Ids are unique within strings, dialogs, bitmaps and icons.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/resources/resources.h"

namespace platform::resources {

struct ResourceScript {
    std::map<int, std::string> strings;
    std::map<int, DialogTemplate> dialogs;
    std::map<int, ImageResource> bitmaps;
    std::map<int, ImageResource> icons;
};

// True when the text starts with the header word: a file to read as a resource script.
bool IsResourceScript(std::string_view head);

// Reads a whole script. On failure answers false, leaves script as it was and sets error to
// "fileName:line: what is wrong".
bool ParseResourceScript(std::string_view text, std::string_view fileName, ResourceScript& script,
                         std::string& error);

}  // namespace platform::resources
