// Texts of a module's language library by string number, as the code that formats with them
// asks for them.
#pragma once

#include <functional>
#include <string>

#include "platform/com/types.h"

namespace modulecore {

// The text of a string number; an empty text when the library has none. An empty function
// stands for a library that cannot be loaded.
using TextSource = std::function<std::string(UINT id)>;

// texts(id), or an empty text without a source.
inline std::string TextOf(const TextSource& texts, UINT id)
{
    return texts ? texts(id) : std::string();
}

}  // namespace modulecore
