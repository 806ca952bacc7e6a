/*
 * Joins steelno's record to the shared record handling of codefw. One description gathers the
 * functions for defaults, stream, lengths and codes with the key table, and each object created
 * here is built on it. PartsOf adds pointers into a given record, through which its fields can be
 * reached without knowing their layout.
 */
#include "modules/steelno/definition/steelno_record.h"

#include "modules/steelno/definition/memb_def_codes.h"
#include "modules/steelno/definition/memb_def_stream.h"
#include "modules/steelno/definition/norm_param_keys.h"

namespace steelno {
namespace {

// No option 2 and no braced flags: the sway of an axis follows its buckling type. The four shorts
// of the points part are the points editor's mode of each list.
codefw::RecordParts PartsOf(MembDefRecord& r)
{
    NS_MembParams& p = r.params;
    // Lengths, their types, factors and points choices run y, z, upper flange, lower flange, as
    // Points does: index 2 pairs UppFlange with UppFlangeCoef and Points[2]. The pointers are good
    // only while r lives.
    return {
        .name = &r.Name,
        .pointFlags = &r.PointFlags,
        .pointEditModes = &r.PointEditMode,
        .pointLists = &r.Points,
        .lengths = {&r.Length[0], &r.Length[1], &r.Length[2], &r.Length[3]},
        .limitOn = codefw::EntriesOf(r.DeflCheck),
        .limitValue = codefw::EntriesOf(r.DeflLimit),
        .deflCheckOn = &r.CheckModeOn,
        .deflCheckExtra = &r.CheckModeSecond,
        .deflValues = {&r.ModeValue1, &r.ModeValue2},
        .lengthTypes = {&p.SuppCondY, &p.SuppCondZ, &p.UppFlange, &p.LowFlange},
        .lengthFactors = {&p.CoefY, &p.CoefZ, &p.UppFlangeCoef, &p.LowFlangeCoef},
        .pointsChoices = {kBuckTypeFromPoints, kBuckTypeFromPoints, kFlangeTypeFromPoints, kFlangeTypeFromPoints},
        .options = {&r.OptionFlag, nullptr},
        .loadTypes = {&p.LoadY, &p.LoadZ},
        .buckAxes = {&r.BuckAxisY, &r.BuckAxisZ},
    };
}

bool HasKnownRecordCodes(const MembDefRecord& record) { return HasKnownCodes(record); }

}  // namespace

std::unique_ptr<codefw::DefinitionRecord> CreateDefinitionRecord()
{
    // Static, so it is built on the first call and outlives every later one.
    static const codefw::RecordDescription<MembDefRecord> description{
        .initialise = &SetDefaultDefinition,
        .write = &WriteMemberDefinition,
        .read = &ReadMemberDefinition,
        .resolveRelativeLengths = &ResolveRelativeLengths,
        .hasKnownCodes = &HasKnownRecordCodes,
        .keys = MembDefKeys(),
        .parts = &PartsOf,
    };
    return std::make_unique<SteelnoRecord>(description);
}

}  // namespace steelno
