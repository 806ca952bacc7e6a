// A shared object cut short, damaged or foreign is refused by LoadLibrary before the loader maps
// it: the loader would read past the end of the file and the process would die of a bus error.
#include <elf.h>
#include <link.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/dynlib/dynlib.h"
#include "platform/testing/elf_damage.h"
#include "platform/testing/test_paths.h"
#include "platform/tests/dynlib_test_files.h"

namespace elf_file_test {

using platform::dynlib::testing::TempDir;
using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);

const std::string kPlainLibrary = test_paths::FromBin(PLATFORM_FIXTURE_DIR) + "plain_library.dll";

std::string ReadBinary(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Header HeaderOf(const std::string& bytes)
{
    Header header{};
    std::memcpy(&header, bytes.data(), sizeof header);
    return header;
}

// Where the file part of the last loadable segment ends.
std::size_t LastSegmentEnd(const std::string& bytes)
{
    const Header header = HeaderOf(bytes);
    std::size_t end = 0;
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        ProgramHeader segment{};
        std::memcpy(&segment, bytes.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        if (segment.p_type == PT_LOAD) end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
    }
    return end;
}

void SetHeader(std::string& bytes, const Header& header) { std::memcpy(bytes.data(), &header, sizeof header); }

struct Damage {
    const char* name;
    std::function<void(std::string&)> change;
    const char* reason;  // how the load error goes on after "<path>: "; null: the copy loads
};

const Damage kDamages[] = {
    {"whole copy", [](std::string&) {}, nullptr},
    {"three bytes", [](std::string& b) { b.resize(3); }, "not a shared object (no ELF header)"},
    {"cut in the ELF header", [](std::string& b) { b.resize(20); },
     "the file ends at byte 20, but its ELF header runs to byte 64: the file is cut short or damaged"},
    {"cut after the ELF header", [](std::string& b) { b.resize(sizeof(Header)); },
     "the file ends at byte 64, but its program header table runs to byte "},
    {"cut one byte into the last segment", [](std::string& b) { b.resize(LastSegmentEnd(b) - 1); },
     "but its segment "},
    {"cut in the section header table", [](std::string& b) { b.resize(HeaderOf(b).e_shoff + 10); },
     "but its section header table runs to byte "},
    {"last segment's memory below its bytes", elf_damage::ShrinkLastSegmentMemory, "bytes of the file: the file is damaged"},
    {"32-bit class", [](std::string& b) { b[EI_CLASS] = ELFCLASS32; }, "an ELF file of 32-bit class"},
    {"relocatable object",
     [](std::string& b) {
         Header h = HeaderOf(b);
         h.e_type = ET_REL;
         SetHeader(b, h);
     },
     "an ELF file that is not a shared object (type 1)"},
    {"another machine",
     [](std::string& b) {
         Header h = HeaderOf(b);
         h.e_machine = h.e_machine == EM_AARCH64 ? EM_X86_64 : EM_AARCH64;
         SetHeader(b, h);
     },
     "a shared object for another machine (ELF machine "},
};

TEST(ElfFile, ACopyCutShortDamagedOrForeignIsABadFormatWithItsReason)
{
    const std::string whole = ReadBinary(kPlainLibrary);
    ASSERT_GT(whole.size(), sizeof(Header));
    const TempDir dir;
    for (const Damage& damage : kDamages) {
        std::string bytes = whole;
        damage.change(bytes);
        const std::string path = dir.Write(std::string(damage.name) + ".dll", bytes);
        SetLastError(0);
        HMODULE module = LoadLibrary(path.c_str());
        if (damage.reason == nullptr) {
            ASSERT_NE(module, nullptr) << damage.name << ": " << platform::LastLoadError();
            EXPECT_TRUE(FreeLibrary(module));
            continue;
        }
        EXPECT_EQ(module, nullptr) << damage.name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT)) << damage.name;
        const std::string error = platform::LastLoadError();
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << damage.name << ": " << error;
        EXPECT_NE(error.find(damage.reason), std::string::npos) << damage.name << ": " << error;
    }
}

}  // namespace elf_file_test
