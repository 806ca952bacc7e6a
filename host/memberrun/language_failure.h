// A language library that did not load, in words: the language asked for, the file looked for
// and where, and the languages whose libraries lie there, with the HRESULT as a detail.
#pragma once

#include <string>

#include "platform/com/hresult.h"
#include "platform/com/types.h"

namespace codecheck {

// loadError is the loader's text of the failed load ("<path>: no such file", or the reason the
// file did not load); languageDirectory is where the host keeps the libraries.
std::string LanguageFailure(LONG language, HRESULT hr, const std::string& loadError,
                            const std::string& languageDirectory);

}  // namespace codecheck
