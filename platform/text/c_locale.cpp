/*
 * Hands out one shared "C" locale object and installs it on a thread between construction and
 * destruction.
 */
#include "platform/text/c_locale.h"

namespace platform::text {

locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

ScopedCLocale::ScopedCLocale() : previous_(uselocale(CLocale())) {}

ScopedCLocale::~ScopedCLocale() { uselocale(previous_); }

}  // namespace platform::text
