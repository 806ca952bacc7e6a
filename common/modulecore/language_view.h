// A reader's hold on a module's language library: the library held when it last looked, kept
// until the module holds another one. Each text is then found without a lock; only a reader
// that sees the library changed takes the lock once to follow it. One view serves one object
// (used by one thread at a time); each object has its own.
#pragma once

#include <cstdint>

#include "common/modulecore/language_library.h"

namespace modulecore {

class LanguageView {
public:
    LanguageView() = default;
    explicit LanguageView(const LanguageLibrary* library) : library_(library) {}

    // The library held now; null without one (or without a library to view).
    const LanguageResources* Current();

private:
    const LanguageLibrary* library_ = nullptr;
    std::uint64_t generation_ = 0;
    bool looked_ = false;
    LanguageLibrary::Held held_;
};

}  // namespace modulecore
