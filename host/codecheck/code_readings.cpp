#include "host/codecheck/code_readings.h"

namespace codecheck {
namespace {

constexpr CodeReadings kCodeReadings[] = {
    {"AIJ-ASD 05", 27, 28},
};

}  // namespace

const CodeReadings* FindCodeReadings(std::string_view codeName)
{
    for (const CodeReadings& readings : kCodeReadings)
        if (readings.codeName == codeName) return &readings;
    return nullptr;
}

}  // namespace codecheck
