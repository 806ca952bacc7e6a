#include "platform/dynlib/elf_file.h"

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/dynlib/elf_reader.h"

namespace platform::dynlib {
namespace {

using SectionHeader = ElfW(Shdr);

constexpr unsigned char kOwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kOwnByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
// The machine this process runs on; EM_NONE where it is not named here, left to the loader.
#if defined(__x86_64__)
constexpr std::uint16_t kOwnMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr std::uint16_t kOwnMachine = EM_AARCH64;
#else
constexpr std::uint16_t kOwnMachine = EM_NONE;
#endif

// What the header says the file is, against what this process loads.
std::string HeaderFault(const Header& header)
{
    const unsigned char* ident = header.e_ident;
    if (ident[EI_CLASS] != kOwnClass)
        return std::string("an ELF file of ") + (ident[EI_CLASS] == ELFCLASS32 ? "32" : "another") +
               "-bit class, not a shared object this " + std::to_string(sizeof(void*) * 8) + "-bit process can load";
    if (ident[EI_DATA] != kOwnByteOrder) return "an ELF file of the other byte order, not one this process can load";
    if (ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT) return "an ELF file of an unknown version";
    if (header.e_type != ET_DYN)
        return "an ELF file that is not a shared object (type " + std::to_string(header.e_type) + ")";
    if (kOwnMachine != EM_NONE && header.e_machine != kOwnMachine)
        return "a shared object for another machine (ELF machine " + std::to_string(header.e_machine) +
               ", this process runs on " + std::to_string(kOwnMachine) + ")";
    if (header.e_ehsize != sizeof(Header) || header.e_phentsize != sizeof(ProgramHeader) || header.e_phnum == 0)
        return "a damaged ELF header (the sizes of its header or program headers are not those of its class)";
    return {};
}

// Every segment's bytes in the file, the program header table first.
std::string SegmentFault(const Header& header, ElfReader& file)
{
    const std::uint64_t tableBytes = std::uint64_t{header.e_phnum} * sizeof(ProgramHeader);
    std::vector<ProgramHeader> segments(header.e_phnum);
    if (!file.Read(header.e_phoff, segments.data(), tableBytes))
        return file.CutShort("its program header table", header.e_phoff, tableBytes);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const ProgramHeader& segment = segments[i];
        if (!file.Holds(segment.p_offset, segment.p_filesz))
            return file.CutShort("its segment " + std::to_string(i), segment.p_offset, segment.p_filesz);
        // The loader maps the file's bytes and clears the rest up to the memory size; less memory
        // than bytes makes it write past the segment.
        if (segment.p_type == PT_LOAD && segment.p_memsz < segment.p_filesz)
            return "its segment " + std::to_string(i) + " takes " + std::to_string(segment.p_memsz) +
                   " bytes of memory for " + std::to_string(segment.p_filesz) + " bytes of the file: the file is damaged";
    }
    return {};
}

// Every section's bytes in the file, the section header table first. A file without a section
// table (the loader needs none) has nothing to check here.
std::string SectionFault(const Header& header, ElfReader& file)
{
    if (header.e_shoff == 0) return {};
    if (header.e_shentsize != sizeof(SectionHeader))
        return "a damaged ELF header (the size of its section headers is not that of its class)";
    SectionHeader first{};
    if (!file.Read(header.e_shoff, &first, sizeof first))
        return file.CutShort("its section header table", header.e_shoff, sizeof first);
    // More than 0xff00 sections: the count is the first entry's size.
    const std::uint64_t count = header.e_shnum != 0 ? header.e_shnum : first.sh_size;
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t tableBytes = count > kLargest / sizeof(SectionHeader) ? kLargest : count * sizeof(SectionHeader);
    if (!file.Holds(header.e_shoff, tableBytes))
        return file.CutShort("its section header table", header.e_shoff, tableBytes);
    std::vector<SectionHeader> sections(static_cast<std::size_t>(count));
    if (!file.Read(header.e_shoff, sections.data(), tableBytes))
        return file.CutShort("its section header table", header.e_shoff, tableBytes);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const SectionHeader& section = sections[i];
        if (section.sh_type != SHT_NOBITS && !file.Holds(section.sh_offset, section.sh_size))
            return file.CutShort("its section " + std::to_string(i), section.sh_offset, section.sh_size);
    }
    return {};
}

}  // namespace

std::string ElfFileFault(const std::string& path)
{
    ElfReader file(path);
    if (!file.Open()) return "cannot be read";
    Header header{};
    const std::uint64_t headBytes = std::min<std::uint64_t>(file.Size(), sizeof header);
    if (!file.Read(0, &header, headBytes)) return "cannot be read";
    if (headBytes < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "not a shared object (no ELF header)";
    if (headBytes < sizeof header) return file.CutShort("its ELF header", 0, sizeof header);
    std::string fault = HeaderFault(header);
    if (fault.empty()) fault = SegmentFault(header, file);
    if (fault.empty()) fault = SectionFault(header, file);
    return fault;
}

}  // namespace platform::dynlib
