#include "host/codecheck/read/door.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/member_relations.h"
#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/read/span_judge.h"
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

unsigned MaterialBitsOf(SectionMaterial material)
{
    if (material == SectionMaterial::Steel) return kSteelMaterial;
    if (material == SectionMaterial::Timber) return kTimberMaterial;
    return kEitherMaterial;
}

void Take(Finding finding, bool trustUnits, DoorVerdict& verdict)
{
    if (finding.kind == Finding::Kind::None) return;
    const bool refused = finding.kind == Finding::Kind::Refusal && !(trustUnits && finding.trusted);
    (refused ? verdict.refusals : verdict.warnings).push_back(std::move(finding.text));
}

// Each number of the file once, by its row; a number no row holds is of a key another code has,
// which the module's list of the keys it uses warns of.
void JudgeNumbers(const host::MemberModel& model, unsigned code, unsigned materials, bool trustUnits,
                  DoorVerdict& verdict)
{
    if (!model.reading) return;
    std::set<std::string> judged;
    for (const host::ReadNumber& number : model.reading->numbers) {
        if (!judged.insert(number.path).second) continue;
        const std::optional<FieldRow> row = RowOf(number.path, code, materials);
        if (row) Take(Judge(*row, materials, number.path, number.value), trustUnits, verdict);
    }
}

}  // namespace

DoorVerdict AtTheDoor(const host::MemberModel& model, std::string_view codeName, bool trustUnits)
{
    const unsigned code = model.calcMember ? kSteelnl : CodeBitOf(codeName);
    const SectionMaterial material = SectionMaterialOf(model, code);
    DoorVerdict verdict;
    JudgeNumbers(model, code, MaterialBitsOf(material), trustUnits, verdict);
    for (Finding& finding : SectionFindings(model, material, code)) Take(std::move(finding), trustUnits, verdict);
    for (Finding& finding : MemberRelationFindings(model, code)) Take(std::move(finding), trustUnits, verdict);
    if (std::optional<std::string> forces = SmallForcesWarning(model)) verdict.warnings.push_back(std::move(*forces));
    return verdict;
}

}  // namespace codecheck
