/*
 * Builds the bracketed texts with one printf-style formatter, an overload for each set of
 * arguments, so a line, a line with its column or a key follows the operation's name.
 */
#include "host/libs/fwc/dsnc/presentation_placeholder.h"

#include "platform/text/text.h"

namespace host::dsnc {

CString Placeholder(const char* owner, const char* operation)
{
    return CString(platform::text::Format("[%s %s]", owner, operation));
}

CString Placeholder(const char* owner, const char* operation, SHORT line)
{
    return CString(platform::text::Format("[%s %s %d]", owner, operation, line));
}

CString Placeholder(const char* owner, const char* operation, SHORT line, SHORT column)
{
    return CString(platform::text::Format("[%s %s %d %d]", owner, operation, line, column));
}

CString Placeholder(const char* owner, const char* operation, const CString& key)
{
    return CString(platform::text::Format("[%s %s %s]", owner, operation, key.GetString()));
}

}  // namespace host::dsnc
