// The identity of the woodeu module: its classes, its discovery entry and its object map.
#include "common/timberfw/co_eu5_code.h"
#include "common/timberfw/co_eu5_code_service.h"
#include "common/timberfw/co_eu5_memb_calc.h"
#include "common/timberfw/co_eu5_memb_def.h"
#include "common/timberfw/co_eu5_memb_res.h"
#include "common/timberfw/timber_module.h"
#include "modules/woodeu/woodeu_classes.h"
#include "modules/woodeu/woodeu_names.h"
#include "modules/woodeu/woodeu_resources.h"

namespace woodeu {
namespace {

using modulecore::ClassRole;

constexpr modulecore::ClassIdentity kClasses[] = {
    {ClassRole::Code, &CLSID_Eu5Code, "WoodEu.Code.1", "WoodEu.Code"},
    {ClassRole::CodeService, &CLSID_Eu5CodeService, "WoodEu.CodeService.1", "WoodEu.CodeService"},
    {ClassRole::MembDef, &CLSID_Eu5MembDef, "WoodEu.MembDef.1", "WoodEu.MembDef"},
    {ClassRole::MembCalc, &CLSID_Eu5MembCalc, "WoodEu.MembCalc.1", "WoodEu.MembCalc"},
    {ClassRole::MembRes, &CLSID_Eu5MembRes, "WoodEu.MembRes.1", "WoodEu.MembRes"},
};

constexpr modulecore::ModuleIdentity kIdentity{
    .classes = kClasses,
    .groupName = kGroupName,
    .codeName = kCodeName,
    .groupId = kGroupId,
    .codeClsid = &CLSID_Eu5Code,
    .descriptionStringId = 1,
    .keepTypeLibOnUnregister = true,
    .shortName = kShortName,
    .reportName = kShortName,
};

const platform::ObjectMapEntry kObjectMap[] = {
    {&CLSID_Eu5Code, &platform::ComObject<timberfw::CoEu5Code>::CreateInstance, nullptr},
    {&CLSID_Eu5CodeService, &platform::ComObject<timberfw::CoEu5CodeService>::CreateInstance, nullptr},
    {&CLSID_Eu5MembDef, &platform::ComObject<timberfw::CoEu5MembDef>::CreateInstance, nullptr},
    {&CLSID_Eu5MembCalc, &platform::ComObject<timberfw::CoEu5MembCalc>::CreateInstance, nullptr},
    {&CLSID_Eu5MembRes, &platform::ComObject<timberfw::CoEu5MembRes>::CreateInstance, nullptr},
};

}  // namespace
}  // namespace woodeu

const timberfw::ModuleDefinition& timberfw::ThisModuleDefinition()
{
    static const ModuleDefinition definition{
        .server = {.identity = woodeu::kIdentity,
                   .objectMap = woodeu::kObjectMap,
                   .ownResources = woodeu::OwnResources()},
        .codeGuidText = woodeu::kCodeGuidText,
    };
    return definition;
}
