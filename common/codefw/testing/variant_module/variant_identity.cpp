// The variant module's identity: its own classes, made up, served by the framework's objects
// over its record and tables. It has no checks, results, adjoin service or dialog classes; the
// framework's shared dialogs run on its profiles.
#include "common/codefw/co_norm_code.h"
#include "common/codefw/co_norm_memb_calc.h"
#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/code_module.h"
#include "common/codefw/testing/variant_module/variant_dialogs.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/codefw/testing/variant_module/variant_tables.h"

namespace variantmodule {
namespace {

using modulecore::ClassRole;
using platform::MakeGuid;

constexpr CLSID kCodeClsid = MakeGuid("{AF181839-05D0-4E10-96BA-B3C5682F08C1}");
constexpr CLSID kMembDefClsid = MakeGuid("{B33E10BE-AD91-4DF2-B8F8-8D0E7451F57F}");
constexpr CLSID kMembCalcClsid = MakeGuid("{96B2B01A-22B2-4186-8D37-94E11A027AA5}");

constexpr modulecore::ClassIdentity kClasses[] = {
    {ClassRole::Code, &kCodeClsid, "FwVariant.Code.1", "FwVariant.Code"},
    {ClassRole::MembDef, &kMembDefClsid, "FwVariant.MembDef.1", "FwVariant.MembDef"},
    {ClassRole::MembCalc, &kMembCalcClsid, "FwVariant.MembCalc.1", "FwVariant.MembCalc"},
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
};

}  // namespace
}  // namespace variantmodule

const codefw::ModuleDefinition& codefw::ThisModuleDefinition()
{
    static const ModuleDefinition definition{
        .server = {.identity = variantmodule::kIdentity, .objectMap = variantmodule::kObjectMap, .ownResources = {}},
        .createRecord = &variantmodule::CreateVariantRecord,
        .dialogProfiles = variantmodule::kVariantDialogProfiles,
        .messages = variantmodule::kVariantMessageLists,
        .answers = variantmodule::kVariantAnswers,
        .adjoining = variantmodule::kVariantAdjoiningTypes,
        .pictureCoefficients = variantmodule::kVariantPictureCoefficients,
        .driver = {.adjoinInputFlag = AdjoinInputFlag::factorGivenAtRead,
                   .deflections = &variantmodule::kVariantDeflectionSlots},
    };
    return definition;
}
