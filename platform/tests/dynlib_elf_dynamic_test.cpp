// What a library's file names in its dynamic section, read before it is mapped: the libraries it
// needs and its RUNPATH or RPATH; a section damaged or cut short reads as none, never past the file.
#include <elf.h>
#include <link.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dynlib/elf_dynamic.h"
#include "platform/testing/elf_damage.h"
#include "platform/testing/test_paths.h"
#include "platform/tests/dynlib_test_files.h"

namespace elf_dynamic_test {

using platform::dynlib::ReadElfDynamic;
using platform::dynlib::testing::TempDir;

const std::string kFixtures = test_paths::FromBin(PLATFORM_FIXTURE_DIR);

std::string ReadBinary(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The place in the file where the dynamic section starts.
std::size_t DynamicOffset(std::string& bytes)
{
    std::size_t offset = 0;
    elf_damage::ForEachSegment(bytes, [&](elf_damage::ProgramHeader& s) {
        if (s.p_type == PT_DYNAMIC) offset = s.p_offset;
    });
    return offset;
}

void SetEntry(std::string& bytes, ElfW(Sxword) tag, ElfW(Xword) value)
{
    elf_damage::ForEachDynamicEntry(bytes, [&](ElfW(Dyn)& entry) {
        if (entry.d_tag == tag) entry.d_un.d_val = value;
    });
}

TEST(ElfDynamic, TheNeedsAndSearchPathOfALibraryAreRead)
{
    const auto runpath = ReadElfDynamic(kFixtures + "origin_runpath.dll");
    ASSERT_TRUE(runpath);
    EXPECT_EQ(runpath->needed.front(), "origin_middle.dll");
    EXPECT_EQ(runpath->runpath, "$ORIGIN");
    EXPECT_FALSE(runpath->rpath);
    const auto rpath = ReadElfDynamic(kFixtures + "origin_rpath.dll");
    ASSERT_TRUE(rpath);
    EXPECT_EQ(rpath->needed.front(), "origin_bare_middle.dll");
    EXPECT_EQ(rpath->rpath, "$ORIGIN");
    EXPECT_FALSE(rpath->runpath);
    const auto bare = ReadElfDynamic(kFixtures + "origin_bare_middle.dll");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->runpath || bare->rpath);
}

TEST(ElfDynamic, ADamagedSectionReadsAsNone)
{
    const std::string library = ReadBinary(kFixtures + "origin_runpath.dll");
    const struct {
        const char* name;
        std::function<void(std::string&)> change;
    } damages[] = {
        {"garbage for every value", elf_damage::GarbleDynamicSection},
        {"cut in the dynamic section", [](std::string& b) { b.resize(DynamicOffset(b) + 8); }},
        {"the string table beyond the file", [](std::string& b) { SetEntry(b, DT_STRSZ, ~ElfW(Xword){0}); }},
        // The needed name's offset past the table's end: no terminating zero within it.
        {"a string table too short for its names", [](std::string& b) { SetEntry(b, DT_STRSZ, 1); }},
        {"no ELF header", [](std::string& b) { b.resize(3); }},
    };
    const TempDir dir;
    for (const auto& damage : damages) {
        std::string bytes = library;
        damage.change(bytes);
        EXPECT_FALSE(ReadElfDynamic(dir.Write("damaged.dll", bytes))) << damage.name;
    }
}

}  // namespace elf_dynamic_test
