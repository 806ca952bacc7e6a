// How a framework names its language library and when it loads it again: the file is
// "<short name>_<language number>.dll" beside the host, with the number printed either
// zero-padded to three places ("%03d": -5 gives -05) or with at least three digits ("%.3d":
// -5 gives -005); a framework reloads either only when no library is held or before every use.
#pragma once

#include <string>

#include "platform/com/types.h"

namespace modulecore {

enum class LanguageNumber { kZeroPadded, kAtLeastThreeDigits };
enum class LanguageReload { kWhenNotLoaded, kEveryTime };

struct LanguagePolicy {
    LanguageNumber number;
    LanguageReload reload;
};

// The file name of a module's language library for a language.
std::string LanguageLibraryName(LanguageNumber number, const std::string& shortName, LONG language);

}  // namespace modulecore
