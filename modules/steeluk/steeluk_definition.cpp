// The identity of the steeluk module: its classes, its discovery entry and its object map over
// the framework's classes, beside its BS parameter object.
#include <iterator>

#include "common/codefw/adjoin_host_computed.h"
#include "common/codefw/code_module.h"
#include "common/codeui/framework_object_map.h"
#include "modules/steeluk/calc/uk_check.h"
#include "modules/steeluk/definition/co_norm_memb_params_bs59.h"
#include "modules/steeluk/definition/definition_hooks.h"
#include "modules/steeluk/definition/steeluk_record.h"
#include "modules/steeluk/dialogs/service_dialogs.h"
#include "modules/steeluk/results/uk_results.h"
#include "modules/steeluk/steeluk_classes.h"
#include "modules/steeluk/steeluk_names.h"
#include "modules/steeluk/steeluk_resources.h"
#include "modules/steeluk/tables/host_tables.h"
#include "modules/steeluk/tables/steeluk_tables.h"

namespace steeluk {
namespace {

using modulecore::ClassRole;

// In the order the classes are registered.
constexpr modulecore::ClassIdentity kClasses[] = {
    {ClassRole::Code, &CLSID_NormCode, "Bs59_2000.Code.1", "Bs59_2000.Code"},
    {ClassRole::CodeService, &CLSID_NormCodeService, "Bs59_2000.CodeService.1", "Bs59_2000.CodeService"},
    {ClassRole::MembDef, &CLSID_NormMembDef, "Bs59_2000.MembDef.1", "Bs59_2000.MembDef"},
    kMembParamsClass,
    {ClassRole::MembCalc, &CLSID_NormMembCalc, "Bs59_2000.MembCalc.1", "Bs59_2000.MembCalc"},
    {ClassRole::MembRes, &CLSID_NormMembRes, "Bs59_2000.MembRes.1", "Bs59_2000.MembRes"},
    {ClassRole::AdjoinService, &CLSID_NormAdjoinService, "Bs59_2000.AdjoinService.1", "Bs59_2000.AdjoinService"},
    {ClassRole::IntPsEditService, &CLSID_NormIntPsEditService, "Bs59_2000.IntPsEditService.1",
     "Bs59_2000.IntPsEditService"},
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

// The framework's classes by role; the parameter object is the module's own, which the member
// definition and the host create by its class identifier.
std::array<platform::ObjectMapEntry, std::size(kClasses)> UkObjectMap()
{
    auto map = codeui::FrameworkObjectMap(kClasses);
    for (platform::ObjectMapEntry& entry : map)
        if (entry.clsid == kMembParamsClass.clsid)
            entry.create = &platform::ComObject<CoNormMembParamsBS59_2000>::CreateInstance;
    return map;
}

const auto kObjectMap = UkObjectMap();

// Deflection value k of the results (textValue3..6: deflection y, z, displacement x, y) pairs
// with the limit of subject 3, 4, 1, 2.
constexpr codefw::DeflectionSlots kUkDeflections{.subjectOfValue = {3, 4, 1, 2}};

// The support conditions whose factor the host computes from the adjoining members (those of the
// adjoin service's table) hand it in case reals 3 (y) and 4 (z).
const codefw::HostAdjoiningFactors kUkHostFactors{.types = kAdjoiningTypes.types, .caseReals = {3, 4}};

}  // namespace
}  // namespace steeluk

const codefw::ModuleDefinition& codefw::ThisModuleDefinition()
{
    static const ModuleDefinition definition{
        .server = {.identity = steeluk::kIdentity,
                   .objectMap = steeluk::kObjectMap,
                   .ownResources = steeluk::OwnResources()},
        .createCheck = &steeluk::CreateUkCheck,
        .createResults = &steeluk::CreateMemberResults,
        .createAdjoin = &codefw::CreateHostComputedFactor,
        .createRecord = &steeluk::CreateDefinitionRecord,
        // The member definition of slot 8 and the manual verification of slot 10.
        .dialogs = &steeluk::ServiceDialogs(),
        // The internal-points editor's segment types: kind 6 about y and z, kind 7 of the flanges.
        .dialogProfiles = {.pointsEdit = &steeluk::kPointsEditKinds},
        .messages = steeluk::kMessageLists,
        .hostValues = steeluk::kHostValues,
        .answers = steeluk::kObjectAnswers,
        .calcConfig = kWithoutCalcConfig,
        .adjoining = steeluk::kAdjoiningTypes,
        .pictureCoefficients = steeluk::kPictureCoefficients,
        // The y and z flags of the adjoin service's input: whether the factor was given at the
        // last full read of the definition. The host computes the factors of the adjoining
        // support conditions; slot 17 computes nothing.
        .driver = {.adjoinInputFlag = codefw::AdjoinInputFlag::factorGivenAtRead,
                   .deflections = &steeluk::kUkDeflections,
                   .hostFactors = &steeluk::kUkHostFactors,
                   .adjoiningSlot = codefw::AdjoiningSlot::nothing},
        // The results object fails status 2, answers the record's deflection checks and an empty
        // report template name as an empty text.
        .resultsObject = {.status2 = std::nullopt,
                          .deflections = &steeluk::kUkDeflections,
                          .emptyTemplate = codefw::EmptyTemplateAnswer::emptyText},
        // Its own factors on save, the BS parameter object of slots 47 and 48, slots 44 and 57.
        .definitionObject = steeluk::kDefinitionHooks,
    };
    return definition;
}
