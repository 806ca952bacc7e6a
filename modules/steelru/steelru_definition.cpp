// The identity of the steelru module: its classes, its discovery entry and its object map over
// the framework's classes.
#include "common/codefw/code_module.h"
#include "common/codeui/framework_object_map.h"
#include "modules/steelru/adjoin/snip_adjoin.h"
#include "modules/steelru/calc/snip_check.h"
#include "modules/steelru/definition/steelru_record.h"
#include "modules/steelru/dialogs/service_dialogs.h"
#include "modules/steelru/results/snip_results.h"
#include "modules/steelru/steelru_classes.h"
#include "modules/steelru/steelru_names.h"
#include "modules/steelru/steelru_resources.h"
#include "modules/steelru/tables/host_tables.h"
#include "modules/steelru/tables/steelru_tables.h"

namespace steelru {
namespace {

using modulecore::ClassRole;

constexpr modulecore::ClassIdentity kClasses[] = {
    {ClassRole::Code, &CLSID_NormCode, "SNiP.Code.1", "SNiP.Code"},
    {ClassRole::CodeService, &CLSID_NormCodeService, "SNiP.CodeService.1", "SNiP.CodeService"},
    {ClassRole::MembDef, &CLSID_NormMembDef, "SNiP.MembDef.1", "SNiP.MembDef"},
    {ClassRole::MembCalc, &CLSID_NormMembCalc, "SNiP.MembCalc.1", "SNiP.MembCalc"},
    {ClassRole::MembRes, &CLSID_NormMembRes, "SNiP.MembRes.1", "SNiP.MembRes"},
    {ClassRole::AdjoinService, &CLSID_NormAdjoinService, "SNiP.AdjoinService.1", "SNiP.AdjoinService"},
    {ClassRole::IntPsEditService, &CLSID_NormIntPsEditService, "SNiP.IntPsEditService.1", "SNiP.IntPsEditService"},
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
    .reportName = kReportName,
};

const auto kObjectMap = codeui::FrameworkObjectMap(kClasses);

}  // namespace
}  // namespace steelru

const codefw::ModuleDefinition& codefw::ThisModuleDefinition()
{
    static const ModuleDefinition definition{
        .server = {.identity = steelru::kIdentity,
                   .objectMap = steelru::kObjectMap,
                   .ownResources = steelru::OwnResources()},
        .createCheck = &steelru::CreateSnipCheck,
        .createResults = &steelru::CreateMemberResults,
        .createAdjoin = &steelru::CreateAdjoinService,
        .createRecord = &steelru::CreateDefinitionRecord,
        .dialogs = &steelru::ServiceDialogs(),
        .dialogProfiles = steelru::kDialogProfiles,
        .messages = steelru::kMessageLists,
        .hostValues = steelru::kHostValues,
        .answers = steelru::kObjectAnswers,
        .calcConfig = steelru::kCalcConfig,
        .adjoining = steelru::kAdjoiningTypes,
        .pictureCoefficients = steelru::kPictureCoefficients,
        // The y and z flags of the adjoin service's input: whether the factor was given at the
        // last full read of the definition.
        .driver = {.adjoinInputFlag = codefw::AdjoinInputFlag::factorGivenAtRead},
    };
    return definition;
}
