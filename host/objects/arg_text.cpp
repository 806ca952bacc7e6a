#include "host/objects/arg_text.h"

#include "host/objects/number_text.h"
#include "platform/com/bstr.h"

namespace host {

std::string ArgText(LONG value)
{
    return std::to_string(value);
}

std::string ArgText(double value)
{
    return NumberText(value);
}

std::string ArgText(BSTR value)
{
    if (!value) return "null";
    return '"' + platform::BstrToUtf8(value) + '"';
}

}  // namespace host
