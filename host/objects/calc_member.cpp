#include "host/objects/calc_member.h"

#include <cmath>

namespace host {
namespace {

constexpr CalcModuleCode kCalcModuleCodes[] = {
    {"steelnl", "steelnl.dll", "steelnl.rtf"},
};

}  // namespace

const CalcModuleCode* FindCalcModuleCode(std::string_view code)
{
    for (const CalcModuleCode& entry : kCalcModuleCodes)
        if (entry.code == code) return &entry;
    return nullptr;
}

double CalcMemberLength(const MEMB_CodeCalcData& definition)
{
    return SystemLength(definition.LengthY, definition.ReferenceLength);
}

}  // namespace host
