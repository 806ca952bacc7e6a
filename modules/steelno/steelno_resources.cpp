#include "modules/steelno/steelno_resources.h"

namespace steelno {

std::string_view OwnResources()
{
    return R"(RESOURCE-SCRIPT 1
// The description every class registers with.
STRINGTABLE
  1 "NS 3472:2001 code Data Dimensioning Object"
END
// A placeholder, never shown: the dialog layouts are in the language library.
DIALOG 1001 0 0 186 95
  STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
END
)";
}

}  // namespace steelno
