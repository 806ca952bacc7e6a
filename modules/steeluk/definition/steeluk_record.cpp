#include "modules/steeluk/definition/steeluk_record.h"

#include "modules/steeluk/definition/memb_def_codes.h"
#include "modules/steeluk/definition/memb_def_stream.h"
#include "modules/steeluk/definition/norm_param_keys.h"

namespace steeluk {
namespace {

// No second option, no load types and no braced flags. The flanges take their lengths from the
// point lists at a case that depends on LaterBuck (14 of the beam table, 32 of the cantilever
// table), which one fixed choice per subject cannot say: they name none.
codefw::RecordParts PartsOf(MembDefRecord& r)
{
    BS59_MembParams& p = r.params;
    return {
        .name = &r.Name,
        .pointFlags = &r.PointsFlags,
        .pointEditModes = &r.PointsSel,
        .pointLists = &r.Points,
        .lengths = {&r.SystemLengthY, &r.SystemLengthZ, &r.SystemLength3, &r.SystemLength4},
        .limitOn = codefw::EntriesOf(r.ServiceOn),
        .limitValue = codefw::EntriesOf(r.ServiceLimit),
        .deflCheckOn = &r.CamberOn,
        .deflCheckExtra = &r.CamberMode,
        .deflValues = {&r.CamberY, &r.CamberZ},
        .lengthTypes = {&p.SuppCondY, &p.SuppCondZ, &p.UppFlange, &p.LowFlange},
        .lengthFactors = {&p.CoefY, &p.CoefZ, &p.UppFlangeCoef, &p.LowFlangeCoef},
        .pointsChoices = {kBuckTypeFromPoints, kBuckTypeFromPoints, codefw::kNoPointsChoice, codefw::kNoPointsChoice},
        .options = {&r.DeflOption, nullptr},
        .buckAxes = {&r.BuckAxisY, &r.BuckAxisZ},
        .stiffenersRelative = &r.StiffenersMode,
        .stiffenerPositions = &r.StiffenerPositions,
    };
}

bool HasKnownRecordCodes(const MembDefRecord& record) { return HasKnownCodes(record); }

}  // namespace

std::unique_ptr<codefw::DefinitionRecord> CreateDefinitionRecord()
{
    static const codefw::RecordDescription<MembDefRecord> description{
        .initialise = &InitMembDefRecord,
        .write = &WriteMembDefRecord,
        .read = &ReadMembDefRecord,
        .resolveRelativeLengths = &ResolveRelativeLengths,
        .hasKnownCodes = &HasKnownRecordCodes,
        .keys = MembDefKeys(),
        .parts = &PartsOf,
    };
    return std::make_unique<SteelukRecord>(description);
}

}  // namespace steeluk
