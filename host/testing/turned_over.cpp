#include "host/testing/turned_over.h"

#include <cmath>
#include <string>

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
    if (codecheck::HostShapeKind(shape, host::MaterialKind::Steel).family != Family::WeldedI || shape != 47) return false;
    const auto moment = [&forces](const char* name) {
        return forces.contains(name) && std::fabs(forces[name].get<double>()) > 1e-6;
    };
    return !moment("My") && !moment("Mz");
}

}  // namespace codecheck_test
