// The texts that the host's presentation bodies answer where the reference host has nothing of
// its own: "[<owner> <operation>]" with the arguments after the name.
#pragma once

#include "platform/com/types.h"
#include "platform/text/cstring.h"

namespace host::dsnc {

CString Placeholder(const char* owner, const char* operation);
CString Placeholder(const char* owner, const char* operation, SHORT line);
CString Placeholder(const char* owner, const char* operation, SHORT line, SHORT column);
CString Placeholder(const char* owner, const char* operation, const CString& key);

}  // namespace host::dsnc
