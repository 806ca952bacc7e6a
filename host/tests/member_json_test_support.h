// Helpers of the member file tests: the example files, the parse error of a text, and tables of
// spoiled documents with the message each must give.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "host/objects/member_json.h"
#include "platform/testing/test_paths.h"

namespace hosttest {

inline const std::filesystem::path kExamples = test_paths::FromBin(STEELJP_EXAMPLES_DIR);
inline const std::filesystem::path kFormatDocument = test_paths::FromBin(MEMBER_FORMAT_DOC);

// The message of parsing text as "bad.json", or "" when it parses.
inline std::string ErrorOf(const std::string& text)
{
    try {
        host::ParseMemberJson(text, "bad.json");
    } catch (const host::MemberFileError& error) {
        return error.what();
    }
    return {};
}

// The first json block of the member file format description after heading (from the top when
// none is given); "" when there is none.
inline std::string FormatJsonBlock(std::string_view heading = {})
{
    std::ifstream in(kFormatDocument);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t section = text.find(heading);
    if (section == std::string::npos) return {};
    constexpr std::string_view kOpen = "```json\n";
    const std::size_t start = text.find(kOpen, section);
    if (start == std::string::npos) return {};
    const std::size_t end = text.find("```", start + kOpen.size());
    return text.substr(start + kOpen.size(), end - start - kOpen.size());
}

// A document spoiled one way and the message its parse must give.
struct BadFile {
    const char* what;
    std::function<void(nlohmann::json&)> spoil;
    std::string message;
};

inline void ExpectErrors(const nlohmann::json& good, std::span<const BadFile> cases)
{
    for (const BadFile& bad : cases) {
        nlohmann::json doc = good;
        bad.spoil(doc);
        EXPECT_EQ(ErrorOf(doc.dump()), bad.message) << bad.what;
    }
}

}  // namespace hosttest
