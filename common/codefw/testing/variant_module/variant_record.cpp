// The variant record behind the framework's handle: its parts and its code domains.
#include "common/codefw/testing/variant_module/variant_record.h"

#include <algorithm>
#include <iterator>

#include "common/codefw/module_record.h"
#include "common/codefw/testing/variant_module/variant_keys.h"
#include "common/codefw/testing/variant_module/variant_stream.h"

namespace variantmodule {
namespace {

// One run of codes a field may hold; a field with several runs has a row for each.
struct CodeRun {
    SHORT VariantRecord::*field;
    SHORT first;
    SHORT last;
};

constexpr SHORT kNoHostEquivalent = 1000;
// The buckling and flange length types that take their lengths from the point lists.
constexpr SHORT kBucklingFromPoints = 13;
constexpr SHORT kFlangeFromPoints = 5;

constexpr CodeRun kCodeRuns[] = {
    {&VariantRecord::suppCondY, 0, 13}, {&VariantRecord::suppCondY, kNoHostEquivalent, kNoHostEquivalent},
    {&VariantRecord::suppCondZ, 0, 13}, {&VariantRecord::suppCondZ, kNoHostEquivalent, kNoHostEquivalent},
    {&VariantRecord::loadY, 0, 3},      {&VariantRecord::loadZ, 0, 3},
    {&VariantRecord::loadLevel, 0, 4},  {&VariantRecord::uppFlange, 0, 5},
    {&VariantRecord::lowFlange, 0, 5},
};

bool Known(const VariantRecord& record, SHORT VariantRecord::*field)
{
    const SHORT code = record.*field;
    return std::any_of(std::begin(kCodeRuns), std::end(kCodeRuns), [&](const CodeRun& run) {
        return run.field == field && code >= run.first && code <= run.last;
    });
}

bool HasKnownCodes(const VariantRecord& record)
{
    return std::all_of(std::begin(kCodeRuns), std::end(kCodeRuns),
                       [&](const CodeRun& run) { return Known(record, run.field); });
}

// No option 2 and no edit modes: the four shorts of the points part are only kept.
codefw::RecordParts PartsOf(VariantRecord& r)
{
    return {
        .name = &r.name,
        .pointFlags = &r.pointFlags,
        .pointLists = &r.points,
        .lengths = {&r.lengths[0], &r.lengths[1], &r.lengths[2], &r.lengths[3]},
        .limitOn = codefw::EntriesOf(r.deflCheck),
        .limitValue = codefw::EntriesOf(r.deflLimit),
        .deflCheckOn = &r.checkModeOn,
        .deflCheckExtra = &r.checkModeSecond,
        .deflValues = {&r.modeValue1, &r.modeValue2},
        .lengthTypes = {&r.suppCondY, &r.suppCondZ, &r.uppFlange, &r.lowFlange},
        .lengthFactors = {&r.coefY, &r.coefZ, &r.uppFlangeCoef, &r.lowFlangeCoef},
        .pointsChoices = {kBucklingFromPoints, kBucklingFromPoints, kFlangeFromPoints, kFlangeFromPoints},
        .options = {&r.optionFlag, nullptr},
        .loadTypes = {&r.loadY, &r.loadZ},
        .buckAxes = {&r.buckAxisY, &r.buckAxisZ},
    };
}

}  // namespace

std::unique_ptr<codefw::DefinitionRecord> CreateVariantRecord()
{
    static const codefw::RecordDescription<VariantRecord> description{
        .initialise = &InitVariantRecord,
        .write = &WriteVariantRecord,
        .read = &ReadVariantRecord,
        .resolveRelativeLengths = &ResolveVariantLengths,
        .hasKnownCodes = &HasKnownCodes,
        .keys = VariantKeys(),
        .parts = &PartsOf,
    };
    return std::make_unique<codefw::ModuleRecord<VariantRecord>>(description);
}

}  // namespace variantmodule
