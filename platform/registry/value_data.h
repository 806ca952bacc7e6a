// The data part of a value line: sz:"text", dword:0000002a or hex(t):bb,bb,...
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/types.h"

namespace platform::registry {

struct TypedData {
    DWORD type = 0;
    std::vector<BYTE> data;
};

// The most readable form that keeps the bytes exactly: sz for a REG_SZ that is one text and
// its terminator, dword for a 4-byte REG_DWORD, hex bytes for everything else.
std::string FormatValueData(DWORD type, const std::vector<BYTE>& data);

// Reads the data part; on failure sets `error` and gives nothing.
std::optional<TypedData> ParseValueData(std::string_view text, std::string& error);

}  // namespace platform::registry
