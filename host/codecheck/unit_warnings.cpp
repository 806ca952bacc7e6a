#include "host/codecheck/unit_warnings.h"

#include <ostream>

#include "host/objects/calc_member.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

// The span of plausible values of a material field, in the file's unit; a value outside it by
// far is most likely written in another unit.
struct PlausibleRange {
    const char* field;
    const char* material;  // "steel's", "timber's"
    double low;
    double high;
};

// Member files of the COM path, by host code: N/m². Steel yield strengths lie near 2e8 to 1e9,
// moduli near 2e11 (steel) and 1e10 (timber), timber strengths near 1e6 to 5e7.
struct CodedRange {
    LONG code;
    PlausibleRange range;
};

constexpr CodedRange kMaterialRanges[] = {
    {2, {"E", "steel or timber", 1e9, 1e13}},   {3, {"Gmean", "steel or timber", 1e8, 1e12}},
    {4, {"fy", "steel", 1e6, 1e10}},            {5, {"fc0k", "timber", 1e5, 1e9}},
    {11, {"E005", "timber", 1e9, 1e13}},        {15, {"fmk", "timber", 1e5, 1e9}},
    {16, {"ft0k", "timber", 1e5, 1e9}},         {17, {"ft90k", "timber", 1e5, 1e9}},
    {18, {"fc90k", "timber", 1e5, 1e9}},        {19, {"fvk", "timber", 1e5, 1e9}},
};

constexpr const char* kSiUnitsHint = "the file takes N/m² (Pa): 235 N/mm² is written 2.35e8; forces are in N, "
                                 "moments in N·m";
constexpr const char* kHostUnits = "a steelnl file takes kPa: 235 N/mm² is written 235000; forces are in kN, "
                                   "moments in kN·m";

std::string Warning(const std::string& path, double value, const char* unit, const PlausibleRange& range,
                    const char* units)
{
    const bool low = value < range.low;
    return platform::text::Format("%s = %g %s is far %s any %s value (%g to %g %s): %s", path.c_str(), value, unit,
                                  low ? "below" : "above", range.material, range.low, range.high, unit, units);
}

bool Outside(double value, const PlausibleRange& range) { return value < range.low || value > range.high; }

void CheckCalcMaterial(const MAT_MatData& material, std::vector<std::string>& warnings)
{
    // kPa: a thousandth of the N/m² spans above.
    const struct {
        double MAT_MatData::*value;
        PlausibleRange range;
    } fields[] = {
        {&MAT_MatData::E, {"E", "steel", 1e6, 1e10}},
        {&MAT_MatData::G, {"G", "steel", 1e5, 1e9}},
        {&MAT_MatData::Fy, {"fy", "steel", 1e3, 1e7}},
    };
    for (const auto& field : fields)
        if (Outside(material.*field.value, field.range))
            warnings.push_back(Warning(std::string("material.") + field.range.field, material.*field.value, "kPa",
                                       field.range, kHostUnits));
}

}  // namespace

std::vector<std::string> UnitWarnings(const host::MemberModel& model)
{
    std::vector<std::string> warnings;
    if (model.calcMember) {
        CheckCalcMaterial(model.calcMember->material, warnings);
        return warnings;
    }
    for (const CodedRange& coded : kMaterialRanges) {
        const auto found = model.material.reals.find(coded.code);
        if (found == model.material.reals.end() || !Outside(found->second, coded.range)) continue;
        warnings.push_back(Warning(std::string("material.reals.") + coded.range.field, found->second, "N/m²",
                                   coded.range, kSiUnitsHint));
    }
    return warnings;
}

void WarnOfUnits(const host::MemberModel& model, const std::string& file, std::ostream& err)
{
    for (const std::string& warning : UnitWarnings(model)) err << "codecheck: warning: " << file << ": " << warning << '\n';
}

}  // namespace codecheck
