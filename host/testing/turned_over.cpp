#include "host/testing/turned_over.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/steelsect/flange_sides.h"
#include "host/codecheck/read/code_reads.h"
#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/shape_kinds.h"
#include "host/testing/member_turned.h"

namespace codecheck_test {
namespace {

using Json = nlohmann::ordered_json;
using codecheck::Family;
using codecheck::Side;

// The code's bit of a steel member of the COM path; 0 for any other.
unsigned SteelCodeOf(const Json& member)
{
    if (!member.contains("code") || !member["code"].is_string() || !member.contains("section")) return 0;
    const unsigned code = codecheck::CodeBitOf(member["code"].get<std::string>());
    return (code & codecheck::kSteelCodes) != 0 ? code : 0;
}

LONG ShapeOf(const Json& member) { return member["section"].value("shapeIndex", 0L); }

double NumberAt(const Json& object, const char* name)
{
    return object.contains(name) && object[name].is_number() ? object[name].get<double>() : 0.0;
}

// A bound on the moment below which the module may read a moment about the axis as none: its share
// of the section's plastic moment (steelsect's kLayoutMomentShare), the plastic modulus taken at
// twice the elastic one, above any I's, and fy above any design strength.
double NoiseMomentBound(const Json& member, const char* inertia, const char* fibre1, const char* fibre2)
{
    const Json& section = member["section"]["properties"];
    const double fibre = std::max(NumberAt(section, fibre1), NumberAt(section, fibre2));
    if (!(fibre > 0.0)) return 0.0;
    const double fy = NumberAt(member["material"]["reals"], "fy");
    return steelsect::kLayoutMomentShare * 2.0 * NumberAt(section, inertia) / fibre * fy;
}

bool Turns(Family family)
{
    switch (family) {
    case Family::RolledI:
    case Family::WeldedI:
    case Family::Tee:
    case Family::Channel:
    case Family::ChannelPair:
    case Family::Box:
    case Family::OverhangingBox:
    case Family::AnglePairAsTee: return true;
    default: return false;
    }
}

}  // namespace

long OtherWayUp(long shape)
{
    const codecheck::ShapeKind kind = codecheck::HostShapeKind(shape, host::MaterialKind::Steel);
    if (kind.side == Side::Either) return shape;
    for (const codecheck::ShapeRun& run : codecheck::SteelShapeRuns())
        if (run.kind.family == kind.family && run.kind.side != kind.side && run.kind.side != Side::Either)
            return run.first;
    return shape;
}

std::optional<Json> TurnedOverMember(const Json& member)
{
    const unsigned code = SteelCodeOf(member);
    if (code == 0 || !member["section"].contains("properties")) return std::nullopt;
    const LONG shape = ShapeOf(member);
    const codecheck::ShapeKind kind =
        codecheck::AsCodeReads(codecheck::HostShapeKind(shape, host::MaterialKind::Steel), shape, code);
    if (!Turns(kind.family)) return std::nullopt;
    Json turned = TurnedOver(member);
    if (kind.side != Side::Either) turned["section"]["shapeIndex"] = OtherWayUp(shape);
    return turned;
}

bool LaidOtherwiseUnderAxialForce(const Json& member, const Json& forces)
{
    const unsigned code = SteelCodeOf(member);
    const codecheck::CodeReads* record = codecheck::ReadsOfCode(code);
    if (!record || !record->axialAlone) return false;
    const LONG shape = ShapeOf(member);
    if (shape != 47) return false;  // the welded I with unequal flanges
    const auto moment = [&forces](const char* name, double noise) {
        return forces.contains(name) && std::fabs(forces[name].get<double>()) > std::max(1e-6, noise);
    };
    return !moment("My", NoiseMomentBound(member, "Iy", "ez1", "ez2")) &&
           !moment("Mz", NoiseMomentBound(member, "Iz", "ey1", "ey2"));
}

}  // namespace codecheck_test
