#include "host/codecheck/read/door.h"

#include <optional>
#include <set>
#include <string>

#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/read/span_judge.h"

namespace codecheck {
namespace {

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
// which the module's list of the keys it uses warns of. The points, read as the file is parsed
// and never logged whole (a long member has thousands), are judged from the member.
void JudgeNumbers(const host::MemberModel& model, unsigned code, unsigned materials, bool trustUnits,
                  DoorVerdict& verdict)
{
    std::set<std::string> judged;
    if (model.reading) {
        for (const host::ReadNumber& number : model.reading->numbers) {
            if (!judged.insert(number.path).second) continue;
            const std::optional<FieldRow> row = RowOf(number.path, code, materials);
            if (row) Take(Judge(*row, materials, number.path, number.value), trustUnits, verdict);
        }
    }
    // One row holds a force of every point.
    for (const host::ForceField& force : host::kForceFields) {
        const std::optional<FieldRow> row = RowOf(std::string("points[0].forces.") + force.name, code, materials);
        if (!row) continue;
        for (std::size_t i = 0; i < model.points.size(); ++i) {
            const std::string path = "points[" + std::to_string(i) + "].forces." + force.name;
            if (!judged.contains(path))
                Take(Judge(*row, materials, path, model.points[i].forces.*force.value), trustUnits, verdict);
        }
    }
}

}  // namespace

DoorVerdict AtTheDoor(const host::MemberModel& model, std::string_view codeName, bool trustUnits)
{
    const unsigned code = model.calcMember ? kSteelnl : CodeBitOf(codeName);
    const SectionMaterial material = SectionMaterialOf(model, code);
    DoorVerdict verdict;
    JudgeNumbers(model, code, MaterialBitsOf(material), trustUnits, verdict);
    for (Finding& finding : RelationFindings(model, material, code)) Take(std::move(finding), trustUnits, verdict);
    return verdict;
}

}  // namespace codecheck
