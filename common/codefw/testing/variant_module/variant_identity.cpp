// The variant module's identity: its own classes, made up, served by the framework's objects
// over its record and tables. It has a made-up check and the framework's results object over its
// chain of items, no adjoin service or dialog classes; the framework's shared dialogs run on its
// profiles. Where it departs from the first module: the host gives the factors of its adjoining
// types (slot 17 computes nothing), it keeps no calculation configuration, its results object
// answers no status 2 and an empty report template name as an empty text; its flanges choose
// their lengths from a second table when lateral-torsional buckling is checked, and its definition
// object sets the load level's value on save and describes its adjoining axes (slots 44 and 57).
#include "common/codefw/co_norm_code.h"
#include "common/codefw/co_norm_memb_calc.h"
#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/co_norm_memb_res.h"
#include "common/codefw/code_module.h"
#include "common/codefw/testing/variant_module/variant_check.h"
#include "common/codefw/testing/variant_module/variant_dialogs.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/codefw/testing/variant_module/variant_results.h"
#include "common/codefw/testing/variant_module/variant_tables.h"

namespace variantmodule {
namespace {

using modulecore::ClassRole;
using platform::MakeGuid;

constexpr CLSID kCodeClsid = MakeGuid("{AF181839-05D0-4E10-96BA-B3C5682F08C1}");
constexpr CLSID kMembDefClsid = MakeGuid("{B33E10BE-AD91-4DF2-B8F8-8D0E7451F57F}");
constexpr CLSID kMembCalcClsid = MakeGuid("{96B2B01A-22B2-4186-8D37-94E11A027AA5}");
constexpr CLSID kMembResClsid = MakeGuid("{5E0C3B7A-9F41-4D8E-A2C6-3B71D09E4F58}");

constexpr modulecore::ClassIdentity kClasses[] = {
    {ClassRole::Code, &kCodeClsid, "FwVariant.Code.1", "FwVariant.Code"},
    {ClassRole::MembDef, &kMembDefClsid, "FwVariant.MembDef.1", "FwVariant.MembDef"},
    {ClassRole::MembCalc, &kMembCalcClsid, "FwVariant.MembCalc.1", "FwVariant.MembCalc"},
    {ClassRole::MembRes, &kMembResClsid, "FwVariant.MembRes.1", "FwVariant.MembRes"},
};

constexpr modulecore::ModuleIdentity kIdentity{
    .classes = kClasses,
    .groupName = "Framework variant",
    .codeName = "Variant test code",
    .groupId = 0,
    .codeClsid = &kCodeClsid,
    .descriptionStringId = 1,
    .keepTypeLibOnUnregister = false,
    .shortName = "fwvariant",
    .reportName = "fwvariant",
};

const platform::ObjectMapEntry kObjectMap[] = {
    {&kCodeClsid, &platform::ComObject<codefw::CoNormCode>::CreateInstance, nullptr},
    {&kMembDefClsid, &platform::ComObject<codefw::CoNormMembDef>::CreateInstance, nullptr},
    {&kMembCalcClsid, &platform::ComObject<codefw::CoNormMembCalc>::CreateInstance, nullptr},
    {&kMembResClsid, &platform::ComObject<codefw::CoNormMembRes>::CreateInstance, nullptr},
};

}  // namespace
}  // namespace variantmodule

const codefw::ModuleDefinition& codefw::ThisModuleDefinition()
{
    static const ModuleDefinition definition{
        .server = {.identity = variantmodule::kIdentity, .objectMap = variantmodule::kObjectMap, .ownResources = {}},
        .createCheck = &variantmodule::CreateVariantCheck,
        .createResults = &variantmodule::CreateVariantMemberResults,
        .createRecord = &variantmodule::CreateVariantRecord,
        .dialogProfiles = variantmodule::kVariantDialogProfiles,
        .messages = variantmodule::kVariantMessageLists,
        .hostValues = {},
        .answers = variantmodule::kVariantAnswers,
        .calcConfig = kWithoutCalcConfig,
        .adjoining = variantmodule::kVariantAdjoiningTypes,
        .pictureCoefficients = variantmodule::kVariantPictureCoefficients,
        .driver = {.adjoinInputFlag = AdjoinInputFlag::factorGivenAtRead,
                   .deflections = &variantmodule::kVariantDeflectionSlots,
                   .hostFactors = &variantmodule::kVariantHostFactors,
                   .adjoiningSlot = AdjoiningSlot::nothing},
        .resultsObject = {.status2 = std::nullopt, .emptyTemplate = EmptyTemplateAnswer::emptyText},
        .definitionObject = variantmodule::kVariantDefinitionHooks,
    };
    return definition;
}
