// A member service of dsn.dll: the definition being made or edited, with the arguments it was
// created with. The handle the module holds points to one of these.
#pragma once

#include <string>

#include "hostapi/memb_definition.h"
#include "platform/ui/win_types.h"

struct DSN_MemberService {
    std::string name;
    LONG value = 0;
    SHORT mode = 0;
    SHORT group = 0;
    LONG last = 0;
    HWND partner;  // receives the dialog's messages 1126 to 1128
    MEMB_Definition record;
};
