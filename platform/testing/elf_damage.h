// Damage within a shared object's length, made to a copy's bytes: the kinds that kill the
// process that loads it inside the loader (tests of refusing such a file in words).
#pragma once

#include <elf.h>
#include <link.h>

#include <cstring>
#include <functional>
#include <string>

namespace elf_damage {

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);

// Calls visit on each program header in order; what visit changes in it is written back.
inline void ForEachSegment(std::string& bytes, const std::function<void(ProgramHeader&)>& visit)
{
    Header header{};
    std::memcpy(&header, bytes.data(), sizeof header);
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        char* at = bytes.data() + header.e_phoff + i * sizeof(ProgramHeader);
        ProgramHeader segment{};
        std::memcpy(&segment, at, sizeof segment);
        visit(segment);
        std::memcpy(at, &segment, sizeof segment);
    }
}

// The last loadable segment given half its bytes' size as its memory size.
inline void ShrinkLastSegmentMemory(std::string& bytes)
{
    std::size_t loads = 0;
    ForEachSegment(bytes, [&](ProgramHeader& s) { loads += s.p_type == PT_LOAD; });
    ForEachSegment(bytes, [&](ProgramHeader& s) {
        if (s.p_type == PT_LOAD && --loads == 0) s.p_memsz = s.p_filesz / 2;
    });
}

// Calls visit on each entry of the dynamic section before its end (DT_NULL); what visit changes in
// it is written back.
inline void ForEachDynamicEntry(std::string& bytes, const std::function<void(ElfW(Dyn)&)>& visit)
{
    ForEachSegment(bytes, [&](ProgramHeader& s) {
        if (s.p_type != PT_DYNAMIC) return;
        for (std::size_t at = s.p_offset; at + sizeof(ElfW(Dyn)) <= s.p_offset + s.p_filesz; at += sizeof(ElfW(Dyn))) {
            ElfW(Dyn) entry{};
            std::memcpy(&entry, bytes.data() + at, sizeof entry);
            if (entry.d_tag == DT_NULL) return;
            visit(entry);
            std::memcpy(bytes.data() + at, &entry, sizeof entry);
        }
    });
}

// Every entry of the dynamic section keeps its tag, with garbage for its value.
inline void GarbleDynamicSection(std::string& bytes)
{
    ForEachDynamicEntry(bytes, [](ElfW(Dyn)& entry) { std::memset(&entry.d_un, 0x41, sizeof entry.d_un); });
}

// The bytes of the executable segment overwritten with an invalid instruction.
inline void GarbleCode(std::string& bytes)
{
    ForEachSegment(bytes, [&](ProgramHeader& s) {
        if (s.p_type == PT_LOAD && (s.p_flags & PF_X) != 0) std::memset(bytes.data() + s.p_offset, 0xff, s.p_filesz);
    });
}

}  // namespace elf_damage
