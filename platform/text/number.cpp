#include <cstdlib>

#include "platform/text/c_locale.h"
#include "platform/text/text.h"

namespace platform::text {

double StrToD(const char* text, const char** end)
{
    if (text == nullptr) {
        if (end != nullptr) *end = text;
        return 0.0;
    }
    char* stop = nullptr;
    const double value = strtod_l(text, &stop, CLocale());
    if (end != nullptr) *end = stop;
    return value;
}

double AToF(const char* text) { return StrToD(text, nullptr); }

}  // namespace platform::text
