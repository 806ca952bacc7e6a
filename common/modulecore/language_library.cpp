#include "common/modulecore/language_library.h"

#include "platform/text/text.h"

namespace modulecore {

namespace {
constexpr int kStringBufferSize = 512;
}

LanguageLibrary::~LanguageLibrary() { Free(); }

int LanguageLibrary::Load(const std::string& path)
{
    // The new library is loaded before the old one is let go, so reloading the same library
    // keeps it loaded instead of reading it again.
    HMODULE next = LoadLibrary(path.c_str());
    Free();
    handle_ = next;
    return handle_ ? kResourceDone : kLoadFailed;
}

void LanguageLibrary::Free()
{
    lastTemplate_ = nullptr;
    if (handle_) FreeLibrary(handle_);
    handle_ = nullptr;
}

int LanguageLibrary::FindDialogTemplate(const char* name, const DialogTemplate** found) const
{
    if (!handle_) return kNotLoaded;
    HRSRC resource = FindResource(handle_, name, RT_DIALOG);
    HGLOBAL data = resource ? LoadResource(handle_, resource) : nullptr;
    const void* locked = data ? LockResource(data) : nullptr;
    if (!locked) return kResourceMissing;
    if (found) *found = static_cast<const DialogTemplate*>(locked);
    return kResourceDone;
}

int LanguageLibrary::GetDialogTemplate(int id, const DialogTemplate** found) const
{
    if (!handle_) return kNotLoaded;
    return FindDialogTemplate(platform::text::Format("#%d", id).c_str(), found);
}

int LanguageLibrary::FindStoredTemplate(const char* name) { return FindDialogTemplate(name, &lastTemplate_); }

int LanguageLibrary::GetStoredTemplate(int id) { return GetDialogTemplate(id, &lastTemplate_); }

int LanguageLibrary::LoadResString(UINT id, std::string& text) const
{
    if (!handle_) return kNotLoaded;
    char buffer[kStringBufferSize] = {};
    const int n = LoadString(handle_, id, buffer, kStringBufferSize);
    if (n <= 0) return kResourceMissing;
    text.assign(buffer, n);
    return kResourceDone;
}

}  // namespace modulecore
