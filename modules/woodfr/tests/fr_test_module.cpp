// The framework-B definition of woodfr's test executables: woodfr's catalogues, record layout,
// engine profile, dialog policy and code id, and the classes of its member calculation and results (which a test
// registers in the process to have a calculation's results object) and its resources, the test
// executable's once a test attaches it as the module.
#include "common/timberfw/timber_module.h"
#include "modules/woodfr/fr_catalogues.h"
#include "modules/woodfr/fr_classes.h"
#include "modules/woodfr/fr_dialog_policy.h"
#include "modules/woodfr/fr_engine_profile.h"
#include "modules/woodfr/fr_member_definition.h"
#include "modules/woodfr/fr_own_resources.h"
#include "modules/woodfr/fr_record_layout.h"

namespace {

constexpr CLSID kFrTestNoClass = platform::MakeGuid("{00000000-0000-0000-0000-000000000000}");

constexpr modulecore::ClassIdentity kFrTestClasses[] = {
    {modulecore::ClassRole::MembCalc, &woodfr::CLSID_E5fMembCalc, "WoodFr.MembCalc.1", "WoodFr.MembCalc"},
    {modulecore::ClassRole::MembRes, &woodfr::CLSID_E5fMembRes, "WoodFr.MembRes.1", "WoodFr.MembRes"},
};

constexpr modulecore::ModuleIdentity kFrTestIdentity{
    .classes = kFrTestClasses,
    .groupName = "woodfrtest",
    .codeName = "woodfr test",
    .groupId = 2,
    .codeClsid = &kFrTestNoClass,
    .descriptionStringId = 1,
    .keepTypeLibOnUnregister = false,
    .shortName = "woodfrtest",
    .reportName = "woodfrtest",
};

}  // namespace

const timberfw::ModuleDefinition& timberfw::ThisModuleDefinition()
{
    static const ModuleDefinition definition{
        .server = {.identity = kFrTestIdentity, .objectMap = {}, .ownResources = woodfr::FrOwnResources()},
        .codeId = woodfr::kFrCodeId,
        .languageName = "woodfrtest",
        .dialogPolicy = &woodfr::FrDialogPolicy(),
        .catalogues = &woodfr::FrCatalogues(),
        .recordLayout = &woodfr::FrRecordLayout(),
        .engineProfile = &woodfr::FrEngineProfile()};
    return definition;
}
