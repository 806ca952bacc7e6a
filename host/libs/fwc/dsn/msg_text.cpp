// dsn.dll's texts: looked up once per number in the text library and kept for the life of the
// process, so that every caller may hold the pointer it was given.
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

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

// Read far more often than filled: a number found is read under the shared lock, so threads
// presenting results at once do not wait for each other.
class TextTable {
public:
    const char* Text(SHORT number)
    {
        {
            const std::shared_lock lock(mutex_);
            const auto found = texts_.find(number);
            if (found != texts_.end()) return found->second.c_str();
        }
        const std::unique_lock lock(mutex_);
        // Map nodes never move, so the text keeps its address while the table grows; a number
        // another thread added meanwhile is kept as it is.
        const auto found = texts_.find(number);
        if (found != texts_.end()) return found->second.c_str();
        return texts_.emplace(number, Lookup(number)).first->second.c_str();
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

    // Loaded at the first lookup; a library that failed to load is tried again at the next.
    HMODULE Library()
    {
        if (!library_) library_.reset(LoadLibrary((OwnFolder() + kTextLibrary).c_str()));
        return library_.get();
    }

    std::shared_mutex mutex_;
    LibraryHandle library_;
    std::unordered_map<SHORT, std::string> texts_;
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
