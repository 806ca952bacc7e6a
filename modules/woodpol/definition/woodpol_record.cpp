#include "modules/woodpol/definition/woodpol_record.h"

#include "modules/woodpol/definition/pn_memb_def_codes.h"
#include "modules/woodpol/definition/pn_memb_def_stream.h"
#include "modules/woodpol/definition/pn_param_keys.h"

namespace woodpol {
namespace {

// Two lengths (the flanges keep none), no load types and no buckling-axis blocks. The host's
// limit entries 1..4 are the displacements x, y and the final deflections y, z; the resultant and
// the instantaneous deflections are the module's own. The check mode is the camber, option 1 the
// deflection option and option 2 the pipe flag.
codefw::RecordParts PartsOf(MembDefRecord& r)
{
    return {
        .name = &r.Name,
        .pointFlags = &r.PointsFlags,
        .pointEditModes = &r.PointsSel,
        .pointLists = &r.PointLists,
        .lengths = {&r.SystemLengthY, &r.SystemLengthZ, nullptr, nullptr},
        .limitOn = {&r.DispXOn, &r.DispYOn, &r.DeflYOn, &r.DeflZOn},
        .limitValue = {&r.DispXLimit, &r.DispYLimit, &r.DeflYLimit, &r.DeflZLimit},
        .deflCheckOn = &r.CamberOn,
        .deflCheckExtra = &r.CamberMode,
        .deflValues = {&r.CamberY, &r.CamberZ},
        .lengthTypes = {&r.SuppCondY, &r.SuppCondZ, &r.UppFlange, &r.LowFlange},
        .lengthFactors = {&r.CoefY, &r.CoefZ, &r.UppFlangeCoef, &r.LowFlangeCoef},
        .pointsChoices = {kBuckTypeFromPoints, kBuckTypeFromPoints, kFlangeTypeFromPoints, kFlangeTypeFromPoints},
        .options = {&r.DeflOption, &r.IsPipe},
    };
}

bool HasKnownPnCodes(const MembDefRecord& record) { return HasKnownCodes(record); }

}  // namespace

std::unique_ptr<codefw::DefinitionRecord> CreateDefinitionRecord()
{
    static const codefw::RecordDescription<MembDefRecord> description{
        .initialise = &InitMembDefRecord,
        .write = &WriteMemberDefinition,
        .read = &ReadMemberDefinition,
        .resolveRelativeLengths = &ResolveRelativeLengths,
        .hasKnownCodes = &HasKnownPnCodes,
        .keys = MembDefKeys(),
        .parts = &PartsOf,
    };
    return std::make_unique<WoodpolRecord>(description);
}

}  // namespace woodpol
