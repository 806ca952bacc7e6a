#include "common/modulecore/language_library.h"

#include <mutex>
#include <shared_mutex>

namespace modulecore {

bool LanguageLibrary::Holds(std::string_view directory, std::string_view name) const
{
    const std::shared_lock lock(mutex_);
    if (!held_) return false;
    const std::string_view path = held_->Path();
    return path.size() == directory.size() + name.size() && path.starts_with(directory) && path.ends_with(name);
}

int LanguageLibrary::Load(const std::string& path)
{
    if (Holds(path, {})) return kResourceDone;
    // Read outside the lock; the old library is let go after the new one is held, so readers
    // always find one or the other.
    Held next = LanguageResources::Load(path);
    const bool loaded = next != nullptr;
    Swap(std::move(next));
    return loaded ? kResourceDone : kLoadFailed;
}

void LanguageLibrary::Free() { Swap(nullptr); }

LanguageLibrary::Held LanguageLibrary::Swap(Held next)
{
    const std::lock_guard lock(mutex_);
    held_.swap(next);
    lastTemplate_ = nullptr;
    loaded_.store(held_ != nullptr, std::memory_order_release);
    generation_.fetch_add(1, std::memory_order_acq_rel);
    return next;
}

HMODULE LanguageLibrary::Handle() const
{
    const std::shared_lock lock(mutex_);
    return held_ ? held_->Handle() : nullptr;
}

LanguageLibrary::Held LanguageLibrary::Resources() const
{
    const std::shared_lock lock(mutex_);
    return held_;
}

int LanguageLibrary::FindDialogTemplate(const char* name, const DialogTemplate** found) const
{
    const Held held = Resources();
    return held ? held->FindDialogTemplate(name, found) : kNotLoaded;
}

int LanguageLibrary::GetDialogTemplate(int id, const DialogTemplate** found) const
{
    const Held held = Resources();
    return held ? held->GetDialogTemplate(id, found) : kNotLoaded;
}

int LanguageLibrary::KeepLastTemplate(const Held& from, int result, const DialogTemplate* found)
{
    const std::lock_guard lock(mutex_);
    // Kept only while its library is the one held.
    if (result == kResourceDone && held_ == from) lastTemplate_ = found;
    return result;
}

int LanguageLibrary::FindStoredTemplate(const char* name)
{
    const Held held = Resources();
    if (!held) return kNotLoaded;
    const DialogTemplate* found = nullptr;
    const int result = held->FindDialogTemplate(name, &found);
    return KeepLastTemplate(held, result, found);
}

int LanguageLibrary::GetStoredTemplate(int id)
{
    const Held held = Resources();
    if (!held) return kNotLoaded;
    const DialogTemplate* found = nullptr;
    const int result = held->GetDialogTemplate(id, &found);
    return KeepLastTemplate(held, result, found);
}

const DialogTemplate* LanguageLibrary::LastTemplate() const
{
    const std::shared_lock lock(mutex_);
    return lastTemplate_;
}

LanguageLibrary::StoredTemplate LanguageLibrary::LastStoredTemplate() const
{
    const std::shared_lock lock(mutex_);
    return {lastTemplate_ ? held_ : nullptr, lastTemplate_};
}

int LanguageLibrary::LoadResString(UINT id, std::string& text) const
{
    const Held held = Resources();
    return held ? held->LoadResString(id, text) : kNotLoaded;
}

}  // namespace modulecore
