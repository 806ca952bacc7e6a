// A language library for tests in which string n reads "S<n>", so that a text shows which string
// it came from, written as a resource script into a scratch folder of the running test.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/testing/test_paths.h"

namespace codefwtest {

// temp/<prefix>_<process>_<test>: one folder per running test.
inline std::filesystem::path TestScratchDir(const std::string& prefix)
{
    return test_paths::TestFolder(prefix, ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// Strings first..end-1 (by default 21000..21799) as "S<n>", with overrides (also outside the
// range), into the library file.
inline void WriteNumberedStrings(const std::filesystem::path& file, const std::map<int, std::string>& overrides,
                                 int first = 21000, int end = 21800)
{
    std::ofstream script(file);
    script << "RESOURCE-SCRIPT 1\nSTRINGTABLE\n";
    for (int id = first; id < end; ++id) {
        const auto found = overrides.find(id);
        script << "  " << id << " \"" << (found != overrides.end() ? found->second : "S" + std::to_string(id))
               << "\"\n";
    }
    for (const auto& [id, text] : overrides)
        if (id < first || id >= end) script << "  " << id << " \"" << text << "\"\n";
    script << "END\n";
}

}  // namespace codefwtest
