// LoadTypeLib over the descriptor files of typelib.h.
#include "platform/com/typelib.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/comobject.h"
#include "platform/text/text.h"

namespace {

// A descriptor is a few lines; anything larger is not one we wrote.
constexpr std::size_t kMaxDescriptorBytes = 1 << 20;

struct Descriptor {
    std::string name;
    TLIBATTR attr{};
};

class TypeLibrary : public platform::ComClass<ITypeLib> {
public:
    void Assign(Descriptor descriptor) { descriptor_ = std::move(descriptor); }

    HRESULT GetLibAttr(const TLIBATTR** attr) override
    {
        if (!attr) return E_POINTER;
        *attr = &descriptor_.attr;
        return S_OK;
    }
    HRESULT GetName(BSTR* name) override
    {
        if (!name) return E_POINTER;
        *name = platform::AllocBstr(descriptor_.name);
        return *name ? S_OK : E_OUTOFMEMORY;
    }

private:
    Descriptor descriptor_;
};

std::string& ThreadTypeLibError()
{
    thread_local std::string text;
    return text;
}

// The failure hr of the file at path, and why in words.
HRESULT Failed(HRESULT hr, const std::string& path, const std::string& why)
{
    ThreadTypeLibError() = "the type library '" + path + "' " + why;
    return hr;
}

std::string Unreadable(int error)
{
    return std::string("cannot be read: ") + (error != 0 ? std::strerror(error) : "an input error");
}

std::vector<std::string_view> Tokens(std::string_view line)
{
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < line.size()) {
        std::size_t start = line.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = line.size();
        tokens.push_back(line.substr(start, end - start));
        pos = end;
    }
    return tokens;
}

bool IsIdentifier(std::string_view name)
{
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

bool ParseNumber(std::string_view text, WORD& value)
{
    if (text.empty() || text.size() > 5) return false;
    unsigned n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + unsigned(c - '0');
    }
    if (n > 0xFFFF) return false;
    value = static_cast<WORD>(n);
    return true;
}

bool ParseVersion(std::string_view text, WORD& major, WORD& minor)
{
    std::size_t dot = text.find('.');
    return dot != std::string_view::npos && ParseNumber(text.substr(0, dot), major) &&
           ParseNumber(text.substr(dot + 1), minor);
}

// TYPE_E_CANTLOADLIBRARY unless the first line that counts is a "typelib" line;
// TYPE_E_INVDATAREAD for any line that breaks the format after it.
HRESULT ParseDescriptor(std::string_view text, Descriptor& out)
{
    bool header = false;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string_view> tokens = Tokens(line);
        if (tokens.empty() || tokens[0][0] == '#') continue;
        if (!header) {
            if (tokens[0] != "typelib") return TYPE_E_CANTLOADLIBRARY;
            header = true;
            if (tokens.size() != 4 || !IsIdentifier(tokens[1]) ||
                !platform::ParseGuid(tokens[2], out.attr.guid) ||
                !ParseVersion(tokens[3], out.attr.wMajorVerNum, out.attr.wMinorVerNum))
                return TYPE_E_INVDATAREAD;
            out.name = tokens[1];
            out.attr.lcid = 0;
            out.attr.syskind = SYS_WIN32;
            out.attr.wLibFlags = 0;
            continue;
        }
        GUID guid{};
        if ((tokens[0] != "interface" && tokens[0] != "coclass") || tokens.size() != 3 ||
            !IsIdentifier(tokens[1]) || !platform::ParseGuid(tokens[2], guid))
            return TYPE_E_INVDATAREAD;
    }
    return header ? S_OK : TYPE_E_CANTLOADLIBRARY;
}

}  // namespace

HRESULT LoadTypeLib(LPCOLESTR path, ITypeLib** lib)
{
    if (!lib) return E_POINTER;
    *lib = nullptr;
    if (!path) return E_INVALIDARG;
    ThreadTypeLibError().clear();
    try {
        const std::string file = platform::text::Utf16ToUtf8(path);
        errno = 0;
        std::ifstream in(file, std::ios::binary);
        if (!in) return Failed(TYPE_E_CANTLOADLIBRARY, file, Unreadable(errno));
        std::string text;
        char chunk[4096];
        do {
            in.read(chunk, sizeof(chunk));
            text.append(chunk, static_cast<std::size_t>(in.gcount()));
        } while (in && text.size() <= kMaxDescriptorBytes);
        if (in.bad()) return Failed(TYPE_E_CANTLOADLIBRARY, file, Unreadable(errno));
        const bool tooLong = text.size() > kMaxDescriptorBytes;
        if (tooLong) text.resize(kMaxDescriptorBytes);

        Descriptor descriptor;
        HRESULT hr = ParseDescriptor(text, descriptor);
        if (hr != TYPE_E_CANTLOADLIBRARY && tooLong) hr = TYPE_E_INVDATAREAD;
        if (hr == TYPE_E_CANTLOADLIBRARY) return Failed(hr, file, "is no type library: it begins with no typelib line");
        if (hr == TYPE_E_INVDATAREAD)
            return Failed(hr, file, tooLong ? "is larger than a descriptor may be (1 MiB)"
                                            : "is malformed: a line breaks the descriptor's format");
        if (FAILED(hr)) return hr;

        platform::ComPtr<ITypeLib> created;
        hr = platform::ComObject<TypeLibrary>::Create(nullptr, created.Out());
        if (FAILED(hr)) return hr;
        static_cast<TypeLibrary*>(created.Get())->Assign(std::move(descriptor));
        *lib = created.Detach();
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

namespace platform {
std::string LastTypeLibError() { return ThreadTypeLibError(); }
}  // namespace platform
