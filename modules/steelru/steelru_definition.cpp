// The identity of the steelru module: its classes, its discovery entry and its object map over
// the framework's classes.
#include "common/codefw/co_norm_adjoin_service.h"
#include "common/codefw/co_norm_code.h"
#include "common/codefw/co_norm_code_service.h"
#include "common/codefw/co_norm_memb_calc.h"
#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/co_norm_memb_res.h"
#include "common/codefw/code_module.h"
#include "common/codeui/co_norm_int_ps_edit_service.h"
#include "modules/steelru/steelru_classes.h"
#include "modules/steelru/steelru_names.h"
#include "modules/steelru/steelru_resources.h"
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

// Classes without a creation function are registered but not creatable yet: each needs its entry
// of the module definition below.
const platform::ObjectMapEntry kObjectMap[] = {
    {&CLSID_NormCode, &platform::ComObject<codefw::CoNormCode>::CreateInstance, nullptr},
    {&CLSID_NormCodeService, &platform::ComObject<codefw::CoNormCodeService>::CreateInstance, nullptr},
    {&CLSID_NormMembDef, nullptr, nullptr},  // codefw::CoNormMembDef, with createRecord
    {&CLSID_NormMembCalc, &platform::ComObject<codefw::CoNormMembCalc>::CreateInstance, nullptr},
    {&CLSID_NormMembRes, nullptr, nullptr},  // codefw::CoNormMembRes, with createResults
    {&CLSID_NormAdjoinService, nullptr, nullptr},  // codefw::CoNormAdjoinService, with createAdjoin
    {&CLSID_NormIntPsEditService, &platform::ComObject<codeui::CoNormIntPsEditService>::CreateInstance, nullptr},
};

}  // namespace
}  // namespace steelru

const codefw::ModuleDefinition& codefw::ThisModuleDefinition()
{
    static const ModuleDefinition definition{
        .server = {.identity = steelru::kIdentity,
                   .objectMap = steelru::kObjectMap,
                   .ownResources = steelru::OwnResources()},
        .createCheck = nullptr,    // steelru::CreateSnipCheck (calc/snip_check.h)
        .createResults = nullptr,  // steelru::CreateMemberResults (results/snip_results.h)
        .createAdjoin = nullptr,   // steelru::CreateAdjoinService (adjoin/snip_adjoin.h)
        .createRecord = nullptr,   // steelru::CreateDefinitionRecord (definition/steelru_record.h)
        .dialogProfiles = steelru::kDialogProfiles,
        .messages = {},     // steelru::kMessageLists (tables/host_tables.h)
        .hostValues = {},   // steelru::kHostValues (tables/host_tables.h)
        .answers = steelru::kObjectAnswers,
        .calcConfig = {},   // steelru::kCalcConfig (tables/host_tables.h)
        .adjoining = {},    // steelru::kAdjoiningTypes (adjoin/snip_adjoin.h)
        .pictureCoefficients = steelru::kPictureCoefficients,
        .driver = {},       // .adjoinInputFlag = AdjoinInputFlag::factorGivenAtRead, with createAdjoin
    };
    return definition;
}
