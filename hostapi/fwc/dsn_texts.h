// The host design library's texts by number (dsn.dll), read from its text library
// (dsn_001.dll, English) beside it.
#pragma once

#include "hostapi/fwc/fwc_export.h"
#include "platform/com/types.h"

extern "C" {
// The text of a number; a number without text gives "[T<number>]" ("[T22117]"). Never null;
// the caller neither frees nor changes it, and it stays the same, at the same address, for the
// life of the process.
DSN_API const char* DSN_MsgText(SHORT number);
}
