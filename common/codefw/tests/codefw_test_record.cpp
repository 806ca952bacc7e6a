/*
 * Builds a definition record out of the framework's own record struct, so tests can work with one
 * that needs no real module. The factory at the end ties the framework's initialise, write, read
 * and length functions to a description. Generic code reaches the struct's fields through the
 * pointers that PartsOf collects.
 */
#include "common/codefw/tests/codefw_test_record.h"

#include "common/codefw/memb_def_stream.h"
#include "common/codefw/module_record.h"

namespace codefwtest {
namespace {

using codefw::MembDefRecord;

// The pointers lead into r itself, so they are valid only while r lives and writes through them
// change it. The two null lengths mark places this struct has no field for.
codefw::RecordParts PartsOf(MembDefRecord& r)
{
    return {
        .name = &r.name,
        .pointFlags = &r.pointFlags,
        .pointEditModes = &r.pointEditMode,
        .pointLists = &r.points,
        .lengths = {&r.buckLengthY, &r.buckLengthZ, nullptr, nullptr},
        .limitOn = &r.limitOn,
        .limitValue = &r.limitValue,
        .deflCheckOn = &r.deflCheckOn,
        .deflCheckExtra = &r.deflCheckExtra,
        .deflValues = {&r.deflValue1, &r.deflValue2},
        .lengthTypes = {&r.buckTypeY, &r.buckTypeZ, &r.uppFlangeType, &r.lowFlangeType},
        .lengthFactors = {&r.buckFactorY, &r.buckFactorZ, &r.uppFlangeFactor, &r.lowFlangeFactor},
        .options = {&r.deflOption, &r.isPipe},
        .loadTypes = {&r.lbmType1, &r.lbmType2},
        .buckAxes = {&r.buckAxisY, &r.buckAxisZ},
    };
}

constexpr modulecore::ParamKeyAccess<MembDefRecord> kNoKeys{{}};

}  // namespace

std::unique_ptr<codefw::DefinitionRecord> CreateTestRecord()
{
    // Static, so that one description serves all records made here and outlives the call.
    static const codefw::RecordDescription<MembDefRecord> description{
        .initialise = &codefw::InitMembDefRecord,
        .write = &codefw::WriteMembDefRecord,
        .read = &codefw::ReadMembDefRecord,
        .resolveRelativeLengths = &codefw::ResolveRelativeLengths,
        .hasKnownCodes = [](const MembDefRecord&) { return true; },
        .keys = kNoKeys,
        .parts = &PartsOf,
    };
    return std::make_unique<codefw::ModuleRecord<MembDefRecord>>(description);
}

}  // namespace codefwtest
