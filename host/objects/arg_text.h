// Texts of call arguments for the call logs of the host objects.
#pragma once

#include <string>

#include "platform/com/types.h"

namespace host {

std::string ArgText(LONG value);
std::string ArgText(double value);
// The UTF-8 text in double quotes; a null BSTR is written null.
std::string ArgText(BSTR value);

// Arguments separated by ", "; no arguments give an empty text.
inline std::string ArgList()
{
    return {};
}

template <class First, class... Rest>
std::string ArgList(const First& first, const Rest&... rest)
{
    std::string list = ArgText(first);
    ((list += ", " + ArgText(rest)), ...);
    return list;
}

}  // namespace host
