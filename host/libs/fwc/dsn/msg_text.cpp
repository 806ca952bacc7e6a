// dsn.dll's texts: looked up once per number in the text library and kept for the life of the
// process, so that every caller may hold the pointer it was given.
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "hostapi/fwc/dsn_texts.h"
#include "platform/dynlib/dynlib.h"
#include "platform/resources/resources.h"
#include "platform/text/text.h"

namespace {

constexpr const char* kTextLibrary = "dsn_001.dll";  // English
constexpr int kLongestText = 4096;

struct LibraryRelease {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using LibraryHandle = std::unique_ptr<HINSTANCE__, LibraryRelease>;

// The folder of dsn.dll, where the host installs its text library.
std::string OwnFolder()
{
    HMODULE self = nullptr;
    char path[4096];
    if (!GetModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCSTR>(&DSN_MsgText), &self) ||
        GetModuleFileName(self, path, sizeof path) == 0) {
        return std::string();
    }
    const std::string file(path);
    return file.substr(0, file.rfind('/') + 1);
}

// Read far more often than filled: each number has a slot that is set once, so a number found
// is read without a lock and threads presenting results at once do not wait for each other.
// Only a number read for the first time takes the lock, to look its text up and keep it.
class TextTable {
public:
    const char* Text(SHORT number)
    {
        std::atomic<const std::string*>& slot = slots_[SlotOf(number)];
        if (const std::string* kept = slot.load(std::memory_order_acquire)) return kept->c_str();
        return Fill(number, slot);
    }

private:
    std::string Lookup(SHORT number)
    {
        char text[kLongestText];
        if (HMODULE library = Library(); library && LoadString(library, static_cast<UINT>(number), text, sizeof text) > 0) {
            return text;
        }
        return platform::text::Format("[T%d]", number);
    }

    const char* Fill(SHORT number, std::atomic<const std::string*>& slot)
    {
        const std::lock_guard lock(mutex_);
        // Another thread may have kept it meanwhile; a deque keeps every text at its address.
        if (const std::string* kept = slot.load(std::memory_order_acquire)) return kept->c_str();
        const std::string& text = texts_.emplace_back(Lookup(number));
        slot.store(&text, std::memory_order_release);
        return text.c_str();
    }

    static std::size_t SlotOf(SHORT number) { return static_cast<std::uint16_t>(number); }

    // Loaded at the first lookup; a library that failed to load is tried again at the next.
    HMODULE Library()
    {
        if (!library_) library_.reset(LoadLibrary((OwnFolder() + kTextLibrary).c_str()));
        return library_.get();
    }

    // One slot for every number a SHORT holds: null until its text is kept.
    std::array<std::atomic<const std::string*>, 1u << 16> slots_{};
    std::mutex mutex_;  // filling: the library and texts_
    LibraryHandle library_;
    std::deque<std::string> texts_;
};

}  // namespace

extern "C" DSN_API const char* DSN_MsgText(SHORT number)
{
    static constexpr const char* kNoMemory = "[T?]";
    try {
        static TextTable table;
        return table.Text(number);
    } catch (...) {
        return kNoMemory;
    }
}
