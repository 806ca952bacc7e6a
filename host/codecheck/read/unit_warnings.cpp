#include "host/codecheck/read/unit_warnings.h"

#include <cmath>
#include <optional>
#include <ostream>

#include "host/codecheck/read/section_bounds.h"
#include "host/objects/calc_member.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

// The spans of a material field, in the file's unit: `low` to `high` holds every plausible value
// (outside it, a warning); `materialLow` to `materialHigh` holds the real materials, and a value
// more than kFarFactor times outside that is written in another unit (refused).
struct PlausibleRange {
    const char* field;
    const char* material;  // "steel", "timber", "steel or timber"
    double low;
    double high;
    double materialLow;
    double materialHigh;
};

constexpr double kFarFactor = 100.0;

// Member files of the COM path, by host code: N/m². Steel yield strengths lie near 2e8 to 1e9,
// moduli near 2e11 (steel) and 1e10 (timber), timber strengths near 4e5 (across the grain) to 5e7.
struct CodedRange {
    LONG code;
    PlausibleRange range;
};

constexpr CodedRange kMaterialRanges[] = {
    {2, {"E", "steel or timber", 1e9, 1e13, 5e9, 2.5e11}},
    {3, {"Gmean", "steel or timber", 1e8, 1e12, 3e8, 1e11}},
    {4, {"fy", "steel", 1e6, 1e10, 1e8, 1.5e9}},
    {5, {"fc0k", "timber", 1e5, 1e9, 2e5, 1e8}},
    {11, {"E005", "timber", 1e9, 1e13, 2e9, 1e11}},
    {15, {"fmk", "timber", 1e5, 1e9, 2e5, 1e8}},
    {16, {"ft0k", "timber", 1e5, 1e9, 2e5, 1e8}},
    {17, {"ft90k", "timber", 1e5, 1e9, 2e5, 1e8}},
    {18, {"fc90k", "timber", 1e5, 1e9, 2e5, 1e8}},
    {19, {"fvk", "timber", 1e5, 1e9, 2e5, 1e8}},
};

// A steelnl file, in kPa: a thousandth of the N/m² spans above.
struct CalcRange {
    double MAT_MatData::*value;
    PlausibleRange range;
};

constexpr CalcRange kCalcMaterialRanges[] = {
    {&MAT_MatData::E, {"E", "steel", 1e6, 1e10, 5e6, 2.5e8}},
    {&MAT_MatData::G, {"G", "steel", 1e5, 1e9, 3e5, 1e8}},
    {&MAT_MatData::Fy, {"fy", "steel", 1e3, 1e7, 1e5, 1.5e6}},
};

constexpr const char* kSiUnitsHint = "the file takes N/m² (Pa): 235 N/mm² is written 2.35e8; forces are in N, "
                                     "moments in N·m";
constexpr const char* kHostUnits = "a steelnl file takes kPa: 235 N/mm² is written 235000; forces are in kN, "
                                   "moments in kN·m";

// A member whose every force lies below this (N) and every moment below it (N·m) most likely
// gives them in kN and kN·m.
constexpr double kSmallForce = 1000.0;

// One material value as read, with the unit and hint of its file.
struct MaterialReading {
    std::string path;
    double value;
    const char* unit;
    const char* hint;
    const PlausibleRange& range;
};

std::string Warning(const MaterialReading& reading)
{
    const PlausibleRange& range = reading.range;
    const bool low = reading.value < range.low;
    return platform::text::Format("%s = %g %s is far %s any %s value (%g to %g %s): %s", reading.path.c_str(),
                                  reading.value, reading.unit, low ? "below" : "above", range.material, range.low,
                                  range.high, reading.unit, reading.hint);
}

bool Outside(double value, const PlausibleRange& range) { return value < range.low || value > range.high; }

// A positive value more than kFarFactor times outside its material's span. A strength or
// modulus at or below 0 was refused where the file was read.
bool FarOff(double value, const PlausibleRange& range)
{
    if (!std::isfinite(value) || value <= 0.0) return false;
    return value < range.materialLow / kFarFactor || value > range.materialHigh * kFarFactor;
}

std::string Refusal(const MaterialReading& reading)
{
    const PlausibleRange& range = reading.range;
    return platform::text::Format("%s = %g %s is more than %g times outside %s (%g to %g %s): %s; --trust-units "
                                  "checks it as written",
                                  reading.path.c_str(), reading.value, reading.unit, kFarFactor, range.material,
                                  range.materialLow, range.materialHigh, reading.unit, reading.hint);
}

std::vector<MaterialReading> MaterialReadings(const host::MemberModel& model)
{
    std::vector<MaterialReading> readings;
    if (model.calcMember) {
        for (const CalcRange& field : kCalcMaterialRanges)
            readings.push_back({std::string("material.") + field.range.field, model.calcMember->material.*field.value,
                                "kPa", kHostUnits, field.range});
        return readings;
    }
    for (const CodedRange& coded : kMaterialRanges) {
        const auto found = model.material.reals.find(coded.code);
        if (found == model.material.reals.end()) continue;
        const auto named = model.material.realNames.find(coded.code);
        const std::string name = named == model.material.realNames.end() ? coded.range.field : named->second;
        readings.push_back({"material.reals." + name, found->second, "N/m²", kSiUnitsHint, coded.range});
    }
    return readings;
}

double Largest(const host::ForceValues& forces, double host::ForceValues::*const (&fields)[3])
{
    double largest = 0.0;
    for (double host::ForceValues::*field : fields) largest = std::max(largest, std::fabs(forces.*field));
    return largest;
}

// A member of the COM path with a force or moment, each below kSmallForce.
std::optional<std::string> SmallForcesWarning(const host::MemberModel& model)
{
    if (model.calcMember || model.points.empty()) return std::nullopt;
    static constexpr double host::ForceValues::*kForces[3] = {&host::ForceValues::axial, &host::ForceValues::shearY,
                                                              &host::ForceValues::shearZ};
    static constexpr double host::ForceValues::*kMoments[3] = {
        &host::ForceValues::torsion, &host::ForceValues::momentY, &host::ForceValues::momentZ};
    double largestForce = 0.0;
    double largestMoment = 0.0;
    for (const host::PointValues& point : model.points) {
        largestForce = std::max(largestForce, Largest(point.forces, kForces));
        largestMoment = std::max(largestMoment, Largest(point.forces, kMoments));
    }
    if (!(largestForce < kSmallForce && largestMoment < kSmallForce)) return std::nullopt;
    if (largestForce == 0.0 && largestMoment == 0.0) return std::nullopt;
    return platform::text::Format("every force of the member is below %g N and every moment below %g N·m (the "
                                  "largest %g N and %g N·m): the file takes N and N·m, so 20 kN is written 20000",
                                  kSmallForce, kSmallForce, largestForce, largestMoment);
}

}  // namespace

std::vector<std::string> UnitWarnings(const host::MemberModel& model)
{
    std::vector<std::string> warnings;
    for (const MaterialReading& reading : MaterialReadings(model))
        if (Outside(reading.value, reading.range)) warnings.push_back(Warning(reading));
    if (std::optional<std::string> forces = SmallForcesWarning(model)) warnings.push_back(std::move(*forces));
    // Refused unless the user trusts them: then said, and checked as written.
    for (std::string& section : SectionRefusals(model)) warnings.push_back(std::move(section));
    return warnings;
}

std::vector<std::string> UnitRefusals(const host::MemberModel& model)
{
    std::vector<std::string> refusals;
    for (const MaterialReading& reading : MaterialReadings(model))
        if (FarOff(reading.value, reading.range)) refusals.push_back(Refusal(reading));
    for (std::string& section : SectionRefusals(model)) refusals.push_back(std::move(section));
    return refusals;
}

void WarnOfUnits(const host::MemberModel& model, const std::string& file, std::ostream& err)
{
    for (const std::string& warning : UnitWarnings(model)) err << "codecheck: warning: " << file << ": " << warning << '\n';
}

}  // namespace codecheck
