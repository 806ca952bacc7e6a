// The identity of the woodeu module: its classes, its discovery entry, the code GUID text and
// code id of its member definitions.
#include "modules/woodeu/eu5_build.h"
#include "modules/woodeu/woodeu_classes.h"
#include "modules/woodeu/woodeu_names.h"

namespace woodeu {
namespace {

constexpr Eu5Identity kIdentity{
    .groupName = kGroupName,
    .codeName = kCodeName,
    .shortName = kShortName,
    .classes = {CLSID_Eu5Code, CLSID_Eu5CodeService, CLSID_Eu5MembDef, CLSID_Eu5MembCalc, CLSID_Eu5MembRes},
    .codeGuidText = kCodeGuidText,
    .codeId = kCodeId,
};

}  // namespace
}  // namespace woodeu

const timberfw::ModuleDefinition& timberfw::ThisModuleDefinition()
{
    static const woodeu::Eu5Build build(woodeu::kIdentity);
    return build.Definition();
}
