/*
 * Connects the steeljp record to the shared definition code. One description gathers the functions
 * that initialise, write, read and check a MembDefRecord, together with its key table and PartsOf,
 * which presents the fields by role. Each record object is created with that same description.
 */
#include "modules/steeljp/definition/steeljp_record.h"

#include "modules/steeljp/definition/memb_def_codes.h"
#include "modules/steeljp/definition/memb_def_stream.h"
#include "modules/steeljp/definition/norm_param_keys.h"

namespace steeljp {
namespace {

codefw::RecordParts PartsOf(MembDefRecord& r)
{
    // The pointers lead into r itself, so they are valid only while r lives. Four-entry parts run
    // in point-list order: y, z, upper flange, lower flange. The flanges have no length field of
    // their own, hence the two nulls.
    return {
        .name = &r.name,
        .pointFlags = &r.pointFlags,
        .pointEditModes = &r.pointEditMode,
        .pointLists = &r.points,
        .lengths = {&r.buckLengthY, &r.buckLengthZ, nullptr, nullptr},
        .limitOn = codefw::EntriesOf(r.limitOn),
        .limitValue = codefw::EntriesOf(r.limitValue),
        .deflCheckOn = &r.deflCheckOn,
        .deflCheckExtra = &r.deflCheckExtra,
        .deflValues = {&r.deflValue1, &r.deflValue2},
        .lengthTypes = {&r.buckTypeY, &r.buckTypeZ, &r.uppFlangeType, &r.lowFlangeType},
        .lengthFactors = {&r.buckFactorY, &r.buckFactorZ, &r.uppFlangeFactor, &r.lowFlangeFactor},
        .pointsChoices = {kBuckTypeFromPoints, kBuckTypeFromPoints, kFlangeTypeFromPoints, kFlangeTypeFromPoints},
        .options = {&r.deflOption, &r.isPipe},
        .loadTypes = {&r.lbmType1, &r.lbmType2},
        .buckAxes = {&r.buckAxisY, &r.buckAxisZ},
        .braced = {&r.paramShort1, &r.paramShort2},
        .stiffenersRelative = &r.stiffenersRelative,
        .stiffenerPositions = &r.stiffenerPositions,
    };
}

}  // namespace

std::unique_ptr<codefw::DefinitionRecord> CreateDefinitionRecord()
{
    // Static, so it is built at the first call and outlives that call for the records made later.
    static const codefw::RecordDescription<MembDefRecord> description{
        .initialise = &InitMembDefRecord,
        .write = &WriteMembDefRecord,
        .read = &ReadMembDefRecord,
        .resolveRelativeLengths = &ResolveRelativeLengths,
        .hasKnownCodes = &HasKnownCodes,
        .keys = MembDefKeys(),
        .parts = &PartsOf,
    };
    return std::make_unique<SteeljpRecord>(description);
}

}  // namespace steeljp
