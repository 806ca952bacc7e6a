// Argument texts of the stand-ins' call logs beyond the numbers and BSTRs of host/objects'.
#pragma once

#include <string>

#include "host/objects/arg_text.h"

namespace host::libs {

// A narrow text, written in double quotes; null is written null.
struct TextArg {
    const char* text;
};
// A pointer argument: written null or set, never its address.
struct PointerArg {
    const void* pointer;
};

std::string ArgText(const TextArg& arg);
std::string ArgText(const PointerArg& arg);

}  // namespace host::libs
