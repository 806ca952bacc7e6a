// The "C" locale as a locale object, for conversions that must not follow the process locale.
#pragma once

#include <locale.h>

namespace platform::text {

// Created once and kept for the life of the process.
locale_t CLocale();

// Switches the calling thread to the "C" locale for as long as it lives.
class ScopedCLocale {
public:
    ScopedCLocale();
    ~ScopedCLocale();
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous_;
};

}  // namespace platform::text
