// The identity of the steelno module: its classes, its discovery entry and its object map over
// the framework's classes.
#include "common/codefw/code_module.h"
#include "common/codeui/framework_object_map.h"
#include "modules/steelno/adjoin/ns_adjoin.h"
#include "modules/steelno/calc/ns_check.h"
#include "modules/steelno/definition/steelno_record.h"
#include "modules/steelno/dialogs/service_dialogs.h"
#include "modules/steelno/results/ns_results.h"
#include "modules/steelno/steelno_classes.h"
#include "modules/steelno/steelno_names.h"
#include "modules/steelno/steelno_resources.h"
#include "modules/steelno/tables/host_tables.h"
#include "modules/steelno/tables/steelno_tables.h"

namespace steelno {
namespace {

using modulecore::ClassRole;

// The points-editor service is known by one ProgID, without a version.
constexpr modulecore::ClassIdentity kClasses[] = {
    {ClassRole::Code, &CLSID_NormCode, "Ns34.Code.1", "Ns34.Code"},
    {ClassRole::CodeService, &CLSID_NormCodeService, "Ns34.CodeService.1", "Ns34.CodeService"},
    {ClassRole::MembDef, &CLSID_NormMembDef, "Ns34.MembDef.1", "Ns34.MembDef"},
    {ClassRole::MembCalc, &CLSID_NormMembCalc, "Ns34.MembCalc.1", "Ns34.MembCalc"},
    {ClassRole::MembRes, &CLSID_NormMembRes, "Ns34.MembRes.1", "Ns34.MembRes"},
    {ClassRole::AdjoinService, &CLSID_NormAdjoinService, "Ns34.AdjoinService.1", "Ns34.AdjoinService"},
    {ClassRole::IntPsEditService, &CLSID_NormIntPsEditService, "Ns34.IntPsEditService", "Ns34.IntPsEditService"},
};

constexpr modulecore::ModuleIdentity kIdentity{
    .classes = kClasses,
    .groupName = kGroupName,
    .codeName = kCodeName,
    .groupId = 0,
    .codeClsid = &CLSID_NormCode,
    .descriptionStringId = 1,
    .keepTypeLibOnUnregister = false,
    .shortName = kShortName,
    .reportName = kShortName,
};

const auto kObjectMap = codeui::FrameworkObjectMap(kClasses);

// Deflection value k of the results (Reserved11..14) pairs with the limit of subject 3, 4, 1, 2.
constexpr codefw::DeflectionSlots kNsDeflections{.subjectOfValue = {3, 4, 1, 2}};

}  // namespace
}  // namespace steelno

const codefw::ModuleDefinition& codefw::ThisModuleDefinition()
{
    static const ModuleDefinition definition{
        .server = {.identity = steelno::kIdentity,
                   .objectMap = steelno::kObjectMap,
                   .ownResources = steelno::OwnResources()},
        .createCheck = &steelno::CreateNsCheck,
        .createResults = &steelno::CreateMemberResults,
        .createAdjoin = &steelno::CreateAdjoinService,
        .createRecord = &steelno::CreateDefinitionRecord,
        .dialogs = &steelno::ServiceDialogs(),
        .dialogProfiles = steelno::kDialogProfiles,
        .messages = steelno::kMessageLists,
        .hostValues = steelno::kHostValues,
        .answers = steelno::kObjectAnswers,
        .calcConfig = {},
        .adjoining = steelno::kAdjoiningTypes,
        .pictureCoefficients = steelno::kPictureCoefficients,
        // The y and z flags of the adjoin service's input: whether the factor was given at the
        // last full read of the definition.
        .driver = {.adjoinInputFlag = codefw::AdjoinInputFlag::factorGivenAtRead,
                   .deflections = &steelno::kNsDeflections},
        // The results object fails status 2 and answers the record's deflection checks.
        .resultsObject = {.status2 = std::nullopt, .deflections = &steelno::kNsDeflections},
    };
    return definition;
}
