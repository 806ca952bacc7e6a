#include "host/codecheck/read/material_readings.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "host/objects/calc_member.h"
#include "host/objects/material_values.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

using host::MaterialKind;
using host::MaterialReal;
using host::ValueSpan;

// A value this many times outside its span is written in another unit: the smallest slip of a
// strength (kN/m² for N/m²) is 1000, and no real grade lies this far from the others.
constexpr double kFarFactor = 100.0;

// What the file takes, by the unit of the value.
struct UnitHint {
    const char* unit;
    const char* hint;
};

constexpr UnitHint kUnitHints[] = {
    {"N/m²", "the file takes N/m² (Pa): 235 N/mm² is written 2.35e8; forces are in N, moments in N·m"},
    {"N/m³", "the file takes N/m³, a weight: a density of 380 kg/m³ is written 3728"},
};
constexpr const char* kHostUnits = "a steelnl file takes kPa: 235 N/mm² is written 235000; forces are in kN, "
                                   "moments in kN·m";

const char* HintOf(const char* unit)
{
    for (const UnitHint& hint : kUnitHints)
        if (std::strcmp(hint.unit, unit) == 0) return hint.hint;
    return "";
}

// A steelnl file's material, in kPa, by host code.
struct CalcField {
    double MAT_MatData::*value;
    const char* name;
    LONG code;
};

constexpr CalcField kCalcFields[] = {
    {&MAT_MatData::E, "E", 2},
    {&MAT_MatData::G, "G", 3},
    {&MAT_MatData::Fy, "fy", 4},
};
constexpr double kPaPerKPa = 1000.0;

// One material value as read, with its span in the file's unit.
struct MaterialReading {
    std::string path;
    double value;
    const MaterialReal& real;
    MaterialKind material;  // whose span it is held to
    ValueSpan span;
    const char* unit;
    const char* hint;
};

std::vector<MaterialReading> CalcReadings(const MAT_MatData& material)
{
    std::vector<MaterialReading> readings;
    for (const CalcField& field : kCalcFields) {
        const MaterialReal& real = *host::MaterialRealOf(field.code);
        const ValueSpan span = host::SpanIn(real, MaterialKind::Steel);
        readings.push_back({std::string("material.") + field.name, material.*field.value, real, MaterialKind::Steel,
                            {span.low / kPaPerKPa, span.high / kPaPerKPa}, "kPa", kHostUnits});
    }
    return readings;
}

std::string PathOf(const host::MaterialValues& material, LONG code)
{
    const auto named = material.realNames.find(code);
    return "material.reals." + (named == material.realNames.end() ? std::to_string(code) : named->second);
}

std::vector<MaterialReading> MaterialReadings(const host::MemberModel& model)
{
    if (model.calcMember) return CalcReadings(model.calcMember->material);
    std::vector<MaterialReading> readings;
    const MaterialKind kind = host::MaterialKindOf(model.material);
    for (const auto& [code, value] : model.material.reals) {
        const MaterialReal* real = host::MaterialRealOf(code);
        if (!real) continue;
        const MaterialKind material = real->material == MaterialKind::Either ? kind : real->material;
        readings.push_back({PathOf(model.material, code), value, *real, material, host::SpanIn(*real, material),
                            real->unit, HintOf(real->unit)});
    }
    return readings;
}

// "the yield strength of any steel (1.5e+08 to 1.2e+09 N/m²)".
std::string SpanText(const MaterialReading& reading)
{
    return platform::text::Format("the %s of any %s (%g to %g %s)", reading.real.what,
                                  host::MaterialWord(reading.material), reading.span.low, reading.span.high,
                                  reading.unit);
}

// Zero and negative values are not a unit's: a strength at or below 0 was refused where the file
// was read, and any other goes to the module's check.
bool Positive(double value) { return std::isfinite(value) && value > 0.0; }

bool Below(const MaterialReading& reading, double factor) { return reading.value * factor < reading.span.low; }
bool Above(const MaterialReading& reading, double factor) { return reading.value > reading.span.high * factor; }

std::optional<std::string> Warning(const MaterialReading& reading)
{
    if (!Positive(reading.value) || !(Below(reading, 1.0) || Above(reading, 1.0))) return std::nullopt;
    return platform::text::Format("%s = %g %s is %s %s: %s", reading.path.c_str(), reading.value, reading.unit,
                                  Below(reading, 1.0) ? "below" : "above", SpanText(reading).c_str(), reading.hint);
}

std::optional<std::string> Refusal(const MaterialReading& reading)
{
    const bool below = Below(reading, kFarFactor);
    if (!Positive(reading.value) || !(below || Above(reading, kFarFactor))) return std::nullopt;
    return platform::text::Format("%s = %g %s is more than %g times %s %s: %s; --trust-units checks it as written",
                                  reading.path.c_str(), reading.value, reading.unit, kFarFactor,
                                  below ? "below" : "above", SpanText(reading).c_str(), reading.hint);
}

// Two values of one material of which the first is never below the second.
struct Order {
    LONG higher;
    LONG lower;
    const char* why;
};

constexpr Order kOrders[] = {
    {7, 4, "no steel has an ultimate strength below its yield strength"},
};

}  // namespace

std::vector<std::string> MaterialWarnings(const host::MemberModel& model)
{
    std::vector<std::string> warnings;
    for (const MaterialReading& reading : MaterialReadings(model))
        if (std::optional<std::string> warning = Warning(reading)) warnings.push_back(std::move(*warning));
    return warnings;
}

std::vector<std::string> MaterialUnitRefusals(const host::MemberModel& model)
{
    std::vector<std::string> refusals;
    for (const MaterialReading& reading : MaterialReadings(model))
        if (std::optional<std::string> refusal = Refusal(reading)) refusals.push_back(std::move(*refusal));
    return refusals;
}

std::vector<std::string> MaterialValueRefusals(const host::MemberModel& model)
{
    std::vector<std::string> refusals;
    const std::map<LONG, double>& reals = model.material.reals;
    for (const Order& order : kOrders) {
        const auto higher = reals.find(order.higher);
        const auto lower = reals.find(order.lower);
        if (higher == reals.end() || lower == reals.end() || !(higher->second < lower->second)) continue;
        refusals.push_back(platform::text::Format(
            "%s = %g N/m² is below %s = %g N/m²: %s", PathOf(model.material, order.higher).c_str(), higher->second,
            PathOf(model.material, order.lower).c_str(), lower->second, order.why));
    }
    return refusals;
}

}  // namespace codecheck
