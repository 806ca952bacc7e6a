#include "host/codecheck/code_readings.h"

#include <span>

namespace codecheck {
namespace {

constexpr CodeReadings kCodeReadings[] = {
    {"AIJ-ASD 05", 27, 28},
};

}  // namespace

constexpr GoverningLines kGoverningLines[] = {
    {"steelnl", 70, 71, 72},
};

template <class Entry>
const Entry* FindByCode(std::span<const Entry> entries, std::string_view codeName)
{
    for (const Entry& entry : entries)
        if (entry.codeName == codeName) return &entry;
    return nullptr;
}

const GoverningLines* FindGoverningLines(std::string_view codeName)
{
    return FindByCode<GoverningLines>(kGoverningLines, codeName);
}

const CodeReadings* FindCodeReadings(std::string_view codeName)
{
    return FindByCode<CodeReadings>(kCodeReadings, codeName);
}

}  // namespace codecheck
