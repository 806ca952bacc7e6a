#include "platform/dynlib/elf_dynamic.h"

#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/dynlib/elf_reader.h"

namespace platform::dynlib {
namespace {

using Dynamic = ElfW(Dyn);

// A file's dynamic entries and the loadable segments that place its addresses in the file.
struct Layout {
    std::vector<ProgramHeader> loads;
    std::vector<Dynamic> entries;
};

bool ReadLayout(ElfReader& file, Layout& layout)
{
    Header header{};
    if (!file.Read(0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_phentsize != sizeof(ProgramHeader))
        return false;
    std::vector<ProgramHeader> segments(header.e_phnum);
    if (!file.Read(header.e_phoff, segments.data(), segments.size() * sizeof(ProgramHeader))) return false;
    const ProgramHeader* dynamic = nullptr;
    for (const ProgramHeader& segment : segments) {
        if (segment.p_type == PT_LOAD) layout.loads.push_back(segment);
        if (segment.p_type == PT_DYNAMIC) dynamic = &segment;
    }
    if (dynamic == nullptr || !file.Holds(dynamic->p_offset, dynamic->p_filesz)) return false;
    layout.entries.resize(dynamic->p_filesz / sizeof(Dynamic));
    return file.Read(dynamic->p_offset, layout.entries.data(), layout.entries.size() * sizeof(Dynamic));
}

// Where the bytes at a loaded address lie in the file, as the loader maps them; none outside
// every segment's file bytes.
std::optional<std::uint64_t> FileOffset(const Layout& layout, std::uint64_t address)
{
    for (const ProgramHeader& segment : layout.loads)
        if (address >= segment.p_vaddr && address - segment.p_vaddr < segment.p_filesz)
            return segment.p_offset + (address - segment.p_vaddr);
    return std::nullopt;
}

// The string table's bytes, each name of it read to its terminating zero within them.
class Strings {
public:
    bool Read(ElfReader& file, const Layout& layout, std::uint64_t address, std::uint64_t size)
    {
        const std::optional<std::uint64_t> offset = FileOffset(layout, address);
        if (!offset || !file.Holds(*offset, size)) return false;
        bytes_.resize(size);
        return file.Read(*offset, bytes_.data(), size);
    }

    std::optional<std::string> At(std::uint64_t offset) const
    {
        if (offset >= bytes_.size()) return std::nullopt;
        const char* begin = bytes_.data() + offset;
        const void* end = std::memchr(begin, '\0', bytes_.size() - offset);
        if (end == nullptr) return std::nullopt;
        return std::string(begin, static_cast<const char*>(end));
    }

private:
    std::vector<char> bytes_;
};

}  // namespace

std::optional<ElfDynamic> ReadElfDynamic(const std::string& path)
{
    ElfReader file(path);
    Layout layout;
    if (!file.Open() || !ReadLayout(file, layout)) return std::nullopt;
    std::uint64_t table = 0;
    std::uint64_t tableSize = 0;
    for (const Dynamic& entry : layout.entries) {
        if (entry.d_tag == DT_NULL) break;
        if (entry.d_tag == DT_STRTAB) table = entry.d_un.d_ptr;
        if (entry.d_tag == DT_STRSZ) tableSize = entry.d_un.d_val;
    }
    Strings strings;
    if (!strings.Read(file, layout, table, tableSize)) return std::nullopt;
    ElfDynamic dynamic;
    for (const Dynamic& entry : layout.entries) {
        if (entry.d_tag == DT_NULL) break;
        if (entry.d_tag != DT_NEEDED && entry.d_tag != DT_RUNPATH && entry.d_tag != DT_RPATH) continue;
        std::optional<std::string> text = strings.At(entry.d_un.d_val);
        if (!text) return std::nullopt;
        if (entry.d_tag == DT_NEEDED) dynamic.needed.push_back(std::move(*text));
        else (entry.d_tag == DT_RUNPATH ? dynamic.runpath : dynamic.rpath) = std::move(*text);
    }
    return dynamic;
}

}  // namespace platform::dynlib
