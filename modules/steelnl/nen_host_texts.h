// The host's texts that steelnl's presentation shows by number: plain texts, the texts of the
// check library's clause codes, and its messages.
#pragma once

#include "platform/com/types.h"
#include "platform/text/cstring.h"

CString NEN_HostText(SHORT number);
// The text of a clause code; "?" for a code without text unless the host is to be asked.
CString NEN_ClauseText(SHORT code, bool askHostWhenUnknown);
// The text of a message number: host text kNenMessageTextBase + the number, truncated; none for
// a number whose text number the host cannot be asked for.
CString NEN_MessageText(double number);
