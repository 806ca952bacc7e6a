#include "platform/dynlib/origin_neighbours.h"

#include <link.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/dynlib/elf_dynamic.h"

namespace platform::dynlib {
namespace {

constexpr std::string_view kOrigin = "ORIGIN";
constexpr std::string_view kBracedOrigin = "{ORIGIN}";

bool IsNameChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_'; }

// The length of the $ORIGIN token that rest (what follows a '$') starts with; 0 for another of
// the loader's tokens ($LIB, $PLATFORM).
std::size_t OriginToken(std::string_view rest)
{
    if (rest.starts_with(kBracedOrigin)) return kBracedOrigin.size();
    if (rest.starts_with(kOrigin) && (rest.size() == kOrigin.size() || !IsNameChar(rest[kOrigin.size()])))
        return kOrigin.size();
    return 0;
}

// An entry of a RUNPATH or RPATH with $ORIGIN and ${ORIGIN} replaced by origin; none when it holds
// another token, which only the loader expands. An empty entry is the current folder, as to the
// loader.
std::optional<SearchFolder> Expanded(std::string_view entry, std::string_view origin)
{
    SearchFolder folder{{}, false};
    for (std::size_t at = 0;;) {
        const std::size_t dollar = entry.find('$', at);
        folder.path += entry.substr(at, dollar - at);
        if (dollar == std::string_view::npos) break;
        const std::size_t token = OriginToken(entry.substr(dollar + 1));
        if (token == 0) return std::nullopt;
        folder.path += origin;
        folder.origin = true;
        at = dollar + 1 + token;
    }
    if (folder.path.empty()) folder.path = ".";
    if (!folder.path.ends_with('/')) folder.path += '/';
    return folder;
}

std::vector<SearchFolder> Folders(const std::optional<std::string>& list, std::string_view origin)
{
    std::vector<SearchFolder> folders;
    if (!list) return folders;
    std::string_view rest = *list;
    for (;;) {
        const std::size_t colon = rest.find(':');
        if (std::optional<SearchFolder> folder = Expanded(rest.substr(0, colon), origin)) folders.push_back(*folder);
        if (colon == std::string_view::npos) return folders;
        rest.remove_prefix(colon + 1);
    }
}

bool IsRegularFile(const std::string& path)
{
    struct stat file {};
    return ::stat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode);
}

// The folder of a library's path, as the loader takes its $ORIGIN ("/" for a file at the root).
std::string_view OriginOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

bool InSegments(const dl_phdr_info& info, std::uintptr_t address)
{
    for (std::size_t i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info.dlpi_phdr[i];
        const std::uintptr_t start = info.dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && address >= start && address - start < segment.p_memsz) return true;
    }
    return false;
}

// The soname of a mapped object, read from its dynamic section in memory, whose addresses the
// loader has moved by the object's load address on some machines and not on others.
std::string_view MappedSoname(const dl_phdr_info& info)
{
    const ElfW(Dyn)* dynamic = nullptr;
    for (std::size_t i = 0; i < info.dlpi_phnum; ++i)
        if (info.dlpi_phdr[i].p_type == PT_DYNAMIC)
            dynamic = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + info.dlpi_phdr[i].p_vaddr);
    if (dynamic == nullptr) return {};
    std::uintptr_t table = 0;
    std::size_t tableSize = 0;
    std::optional<std::size_t> soname;
    for (const ElfW(Dyn)* entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_STRTAB) table = entry->d_un.d_ptr;
        if (entry->d_tag == DT_STRSZ) tableSize = entry->d_un.d_val;
        if (entry->d_tag == DT_SONAME) soname = entry->d_un.d_val;
    }
    if (!soname || *soname >= tableSize) return {};
    if (!InSegments(info, table)) table += info.dlpi_addr;
    if (!InSegments(info, table)) return {};
    const char* text = reinterpret_cast<const char*>(table) + *soname;
    return {text, ::strnlen(text, tableSize - *soname)};
}

std::string_view MappedName(const dl_phdr_info& info)
{
    const std::string_view soname = MappedSoname(info);
    if (!soname.empty()) return soname;
    const std::string_view name = info.dlpi_name != nullptr ? info.dlpi_name : "";
    return name.substr(name.rfind('/') + 1);
}

struct NameQuery {
    std::string_view name;
    bool found = false;
};

int MatchMapped(dl_phdr_info* info, std::size_t, void* data)
{
    NameQuery& query = *static_cast<NameQuery*>(data);
    query.found = MappedName(*info) == query.name;
    return query.found ? 1 : 0;
}

}  // namespace

OriginNeighbours FindOriginNeighbours(const std::string& path, const std::string& source,
                                      const std::vector<SearchFolder>& inherited)
{
    OriginNeighbours found;
    const std::optional<ElfDynamic> dynamic = ReadElfDynamic(source);
    if (!dynamic) return found;
    const std::string_view origin = OriginOf(path);
    // A library with a RUNPATH looks there alone, and passes on only its loaders' RPATHs.
    if (!dynamic->runpath) found.inherited = Folders(dynamic->rpath, origin);
    found.inherited.insert(found.inherited.end(), inherited.begin(), inherited.end());
    const std::vector<SearchFolder> search = dynamic->runpath ? Folders(dynamic->runpath, origin) : found.inherited;
    for (const std::string& name : dynamic->needed) {
        if (name.find('/') != std::string::npos) continue;
        for (const SearchFolder& folder : search) {
            if (!IsRegularFile(folder.path + name)) continue;
            if (folder.origin) found.neighbours.push_back({name, folder.path + name});
            break;
        }
    }
    return found;
}

bool IsMappedByName(std::string_view name)
{
    NameQuery query{name};
    ::dl_iterate_phdr(MatchMapped, &query);
    return query.found;
}

}  // namespace platform::dynlib
