// The key table of a module's user page (docs/keys-<module>.md), for the tests that hold the
// page to the module: its key names against the module's key list, and the codes it gives a
// whole-number key against what the module takes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/modulecore/param_key_codes.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "platform/com/bstr.h"
#include "platform/testing/test_paths.h"

namespace moduletest {

struct DocumentedKey {
    std::string name;   // without its backticks
    std::string value;  // "whole number", "number", "values by type", "none"
    std::string codes;  // "0 to 31", "0 or 1", "any", ...
};

namespace key_docs_detail {

inline std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) {
        const auto first = cell.find_first_not_of(" `");
        const auto last = cell.find_last_not_of(" `");
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return cells;
}

}  // namespace key_docs_detail

// The rows of the first table of the page whose first column is headed "key". `docsRelative`
// is the docs folder relative to the test's bin folder; a page that cannot be read fails the
// test and gives no rows.
inline std::vector<DocumentedKey> ReadDocumentedKeys(const std::string& docsRelative, const std::string& page)
{
    std::ifstream in(test_paths::FromBin(docsRelative) + page);
    EXPECT_TRUE(in.good()) << page;
    std::vector<DocumentedKey> keys;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        const bool row = line.rfind("|", 0) == 0;
        if (inTable && !row) break;
        if (!row) continue;
        const std::vector<std::string> cells = key_docs_detail::Cells(line);
        if (!inTable) {
            inTable = cells.size() >= 4 && cells[0] == "key" && cells[1] == "value" && cells[3] == "codes";
            continue;
        }
        if (cells.empty() || cells[0].find_first_not_of("-") == std::string::npos) continue;  // the rule
        keys.push_back({cells[0], cells[1], cells[3]});
    }
    EXPECT_FALSE(keys.empty()) << page << ": no table headed key | value | unit | codes";
    return keys;
}

inline std::vector<std::string> NamesOf(const std::vector<DocumentedKey>& keys)
{
    std::vector<std::string> names;
    for (const DocumentedKey& key : keys) names.push_back(key.name);
    return names;
}

// The names a key list wrote into the stream, each once, in the order of its first writing.
inline std::vector<std::string> ListedKeyNames(host::DataStream& stream)
{
    LONG count = 0;
    stream.GetCount(STREAM_CHANNEL_STRINGS, &count);
    stream.Seek(STREAM_CHANNEL_STRINGS, 0);
    std::vector<std::string> names;
    for (LONG i = 0; i < count; ++i) {
        platform::BStr name;
        EXPECT_TRUE(SUCCEEDED(stream.ReadString(name.Out())));
        const std::string text = name.ToUtf8();
        if (std::find(names.begin(), names.end(), text) == names.end()) names.push_back(text);
    }
    return names;
}

// The whole numbers a documented key must take and those it must refuse: both ends of a range
// and the numbers just outside it, or for "any" the smallest and the largest long.
struct CodeProbes {
    std::vector<LONG> taken;
    std::vector<LONG> refused;
};

inline std::optional<CodeProbes> ProbesOf(const std::string& codes)
{
    constexpr LONG kMin = std::numeric_limits<LONG>::min();
    constexpr LONG kMax = std::numeric_limits<LONG>::max();
    if (codes == "any") return CodeProbes{{kMin, kMax}, {}};
    std::smatch match;
    if (!std::regex_match(codes, match, std::regex(R"((-?\d+) (to|or) (-?\d+))"))) return std::nullopt;
    const LONG lowest = std::stol(match[1].str());
    const LONG highest = std::stol(match[3].str());
    if (match[2].str() == "or" && highest != lowest + 1) return std::nullopt;
    return CodeProbes{{lowest, highest}, {lowest - 1, highest + 1}};
}

// Puts each probe of every whole-number key through `put` (name, value -> ParamPutResult).
template <class Put>
void ExpectDocumentedCodes(const std::vector<DocumentedKey>& keys, Put put)
{
    for (const DocumentedKey& key : keys) {
        if (key.value != "whole number") continue;
        const std::optional<CodeProbes> probes = ProbesOf(key.codes);
        if (!probes) {
            ADD_FAILURE() << key.name << ": codes \"" << key.codes << "\" are neither a range nor \"any\"";
            continue;
        }
        for (LONG value : probes->taken)
            EXPECT_EQ(put(key.name, value), modulecore::kParamPutDone) << key.name << " = " << value;
        for (LONG value : probes->refused)
            EXPECT_EQ(put(key.name, value), modulecore::kParamPutRefused) << key.name << " = " << value;
    }
}

// A fresh stream that holds one long.
inline platform::ComPtr<host::DataStream> StreamWithLong(LONG value)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    stream->WriteLong(value);
    return stream;
}

// The first long a stream holds, read from its start; kNoLong when it holds none.
inline constexpr LONG kNoLong = -99999;
inline LONG FirstLong(host::DataStream& stream)
{
    LONG value = kNoLong;
    stream.Seek(STREAM_CHANNEL_LONGS, 0);
    stream.ReadLong(&value);
    return value;
}

}  // namespace moduletest
