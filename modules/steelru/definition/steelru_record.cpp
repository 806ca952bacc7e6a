/*
 * Ties steelru's record struct to the framework's generic record by handing over a table of
 * functions and a map of field addresses. Shared code can then initialise, stream, key and edit
 * the record without knowing its fields. CreateDefinitionRecord returns a new handle built on that
 * table, and PartsOf, reached through it, points at the fields of whichever record it is given.
 */
#include "modules/steelru/definition/steelru_record.h"

#include "modules/steelru/definition/memb_def_codes.h"
#include "modules/steelru/definition/memb_def_stream.h"
#include "modules/steelru/definition/norm_param_keys.h"

namespace steelru {
namespace {

// No z load type and no braced flags: the sway of an axis follows its length factor.
codefw::RecordParts PartsOf(MembDefRecord& r)
{
    // These are addresses inside r, so the result holds only while that record lives and stays in
    // place. In lengthTypes, lengthFactors and pointsChoices the same index means the same entry:
    // y, z, upper flange, lower flange.
    return {
        .name = &r.Name,
        .pointFlags = &r.PointFlags,
        .pointEditModes = &r.PointEditMode,
        .pointLists = &r.Points,
        .lengths = {&r.BuckLengthY, &r.BuckLengthZ, nullptr, nullptr},
        .limitOn = codefw::EntriesOf(r.LimitSwitches),
        .limitValue = codefw::EntriesOf(r.DeflectionLimits),
        .deflCheckOn = &r.DeflCheckOn,
        .deflCheckExtra = &r.DeflCheckExtra,
        .deflValues = {&r.DeflValue1, &r.DeflValue2},
        .lengthTypes = {&r.BuckTypeY, &r.BuckTypeZ, &r.UppFlange, &r.LowFlange},
        .lengthFactors = {&r.CoefY, &r.CoefZ, &r.UppFlangeCoef, &r.LowFlangeCoef},
        .pointsChoices = {kBuckTypeFromPoints, kBuckTypeFromPoints, kFlangeTypeFromPoints, kFlangeTypeFromPoints},
        .options = {&r.DeflOption, &r.IsPipe},
        .loadTypes = {&r.LoadY, nullptr},
        .buckAxes = {&r.BuckAxisY, &r.BuckAxisZ},
        .axisOptions = {&r.AxisOptionsY, &r.AxisOptionsZ},
        .stiffenersRelative = &r.StiffenerCode,
        .stiffenerPositions = &r.StiffenerList,
    };
}

}  // namespace

std::unique_ptr<codefw::DefinitionRecord> CreateDefinitionRecord()
{
    // Being a local static, it is built once, on the first call, so the key table is not needed
    // during static initialisation.
    static const codefw::RecordDescription<MembDefRecord> description{
        .initialise = &InitMembDefRecord,
        .write = &WriteMembDefRecord,
        .read = &ReadMembDefRecord,
        .resolveRelativeLengths = &ResolveRelativeLengths,
        .hasKnownCodes = &HasKnownCodes,
        .keys = MembDefKeys(),
        .parts = &PartsOf,
    };
    return std::make_unique<SteelruRecord>(description);
}

}  // namespace steelru
