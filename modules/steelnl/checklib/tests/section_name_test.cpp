// Rolled H names with the series letter last rewritten with it after "HE".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "modules/steelnl/checklib/section_name.h"

namespace {

using namespace nenlib;

TEST(NormalizeSectionName, SeriesLetterMovesBehindHE)
{
    const struct {
        const char* name;
        const char* normalized;
        int16_t rewritten;  // 0 when rewritten
    } cases[] = {
        {"HE300A", "HEA300", 0},
        {"HE300BZ", "HEB300Z", 0},
        {"he260m", "hem260", 0},
        {"He300a", "Hea300", 0},    // the first two characters as written
        {"HE300Bz", "HEB300z", 0},
        {"HE 300 B", "HEB 300 ", 0},  // the blanks kept
        {"HEB 300", "HEB 300", 1},
        {"IPE300Z", "IPE300Z", 1},
        {"HE300C", "HE300C", 1},
        {"HEZ", "HEZ", 1},
        {"", "", 1},
    };
    for (const auto& c : cases) {
        char name[kSectionNameLength] = {};
        std::strcpy(name, c.name);
        EXPECT_EQ(c.rewritten, NormalizeSectionName(name)) << c.name;
        EXPECT_EQ(std::string(c.normalized), std::string(name)) << c.name;
    }
}

TEST(NormalizeSectionName, AFullNameWithoutATerminatorStaysWithinItsCharacters)
{
    // "HE", 45 digits and "A", filling all 48 characters
    char name[kSectionNameLength + 2] = {};
    std::memset(name, '1', kSectionNameLength);
    name[0] = 'H';
    name[1] = 'E';
    name[kSectionNameLength - 1] = 'A';
    name[kSectionNameLength] = 'Z';  // beyond the name: neither read nor written
    EXPECT_EQ(0, NormalizeSectionName(name));
    EXPECT_EQ("HEA" + std::string(45, '1'), std::string(name, kSectionNameLength));
    EXPECT_EQ('Z', name[kSectionNameLength]);
}

TEST(NormalizeSectionName, ABlankNameStaysBlank)
{
    char name[kSectionNameLength];
    std::memset(name, ' ', sizeof name);
    EXPECT_EQ(1, NormalizeSectionName(name));
    EXPECT_EQ(std::string(kSectionNameLength, ' '), std::string(name, kSectionNameLength));
}

}  // namespace
