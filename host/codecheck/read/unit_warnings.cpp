#include "host/codecheck/read/unit_warnings.h"

#include <cmath>
#include <optional>
#include <ostream>

#include "host/codecheck/read/length_bounds.h"
#include "host/codecheck/read/material_readings.h"
#include "host/codecheck/read/section_bounds.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

// A member whose every force lies below this (N) and every moment below it (N·m) most likely
// gives them in kN and kN·m.
constexpr double kSmallForce = 1000.0;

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

// What a user may check as written with --trust-units, beyond the material's units: a section
// that cannot belong together or to any member, and a length shorter than any member's.
std::vector<std::string> TrustedRefusals(const host::MemberModel& model)
{
    std::vector<std::string> refusals = SectionRefusals(model);
    for (std::string& length : LengthRefusals(model)) refusals.push_back(std::move(length));
    return refusals;
}

}  // namespace

std::vector<std::string> UnitWarnings(const host::MemberModel& model)
{
    std::vector<std::string> warnings = MaterialWarnings(model);
    if (std::optional<std::string> forces = SmallForcesWarning(model)) warnings.push_back(std::move(*forces));
    // Refused unless the user trusts them: then said, and checked as written.
    for (std::string& trusted : TrustedRefusals(model)) warnings.push_back(std::move(trusted));
    return warnings;
}

std::vector<std::string> UnitRefusals(const host::MemberModel& model)
{
    std::vector<std::string> refusals = MaterialUnitRefusals(model);
    for (std::string& trusted : TrustedRefusals(model)) refusals.push_back(std::move(trusted));
    return refusals;
}

std::vector<std::string> DoorRefusals(const host::MemberModel& model, bool trustUnits)
{
    std::vector<std::string> refusals = trustUnits ? std::vector<std::string>() : UnitRefusals(model);
    for (std::string& value : MaterialValueRefusals(model)) refusals.push_back(std::move(value));
    return refusals;
}

void WarnOfUnits(const host::MemberModel& model, const std::string& file, std::ostream& err)
{
    for (const std::string& warning : UnitWarnings(model)) err << "codecheck: warning: " << file << ": " << warning << '\n';
}

}  // namespace codecheck
