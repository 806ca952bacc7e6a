/*
 * Joins a module's short name and a language number into a file name; steeljp with language 17
 * gives steeljp_017.dll under either number style.
 */
#include "common/modulecore/language_policy.h"

#include "platform/text/text.h"

namespace modulecore {

std::string LanguageLibraryName(LanguageNumber number, const std::string& shortName, LONG language)
{
    const int value = static_cast<int>(language);
    const std::string digits = number == LanguageNumber::kZeroPadded ? platform::text::Format("%03d", value)
                                                                     : platform::text::Format("%.3d", value);
    return shortName + "_" + digits + ".dll";
}

}  // namespace modulecore
