// The identity of the woodpol module: its classes, its discovery entry and its object map over
// the framework's classes, with the framework's course where woodpol departs from it.
#include <iterator>

#include "common/codefw/code_module.h"
#include "common/codeui/framework_object_map.h"
#include "modules/woodpol/calc/pn_driver_hooks.h"
#include "modules/woodpol/definition/pn_definition_tables.h"
#include "modules/woodpol/definition/pn_own_limits.h"
#include "modules/woodpol/definition/woodpol_record.h"
#include "modules/woodpol/dialogs/cnfdlg_calc_conf_dlg.h"
#include "modules/woodpol/dialogs/service_dialogs.h"
#include "modules/woodpol/host/pn_check.h"
#include "modules/woodpol/host/pn_host_tables.h"
#include "modules/woodpol/results/pn_results.h"
#include "modules/woodpol/tables/pn_points_edit.h"
#include "modules/woodpol/woodpol_classes.h"
#include "modules/woodpol/woodpol_names.h"
#include "modules/woodpol/woodpol_resources.h"

namespace woodpol {
namespace {

using modulecore::ClassRole;

// In the order the classes are registered; no adjoin service.
constexpr modulecore::ClassIdentity kClasses[] = {
    {ClassRole::Code, &CLSID_NormCode, "Pnb3.Code.1", "Pnb3.Code"},
    {ClassRole::CodeService, &CLSID_NormCodeService, "Pnb3.CodeService.1", "Pnb3.CodeService"},
    {ClassRole::MembDef, &CLSID_NormMembDef, "Pnb3.MembDef.1", "Pnb3.MembDef"},
    {ClassRole::MembCalc, &CLSID_NormMembCalc, "Pnb3.MembCalc.1", "Pnb3.MembCalc"},
    {ClassRole::MembRes, &CLSID_NormMembRes, "Pnb3.MembRes.1", "Pnb3.MembRes"},
    {ClassRole::IntPsEditService, &CLSID_NormIntPsEditService, "Pnb3.IntPsEditService.1",
     "Pnb3.IntPsEditService"},
};

constexpr modulecore::ModuleIdentity kIdentity{
    .classes = kClasses,
    .groupName = kGroupName,
    .codeName = kCodeName,
    .groupId = 2,
    .codeClsid = &CLSID_NormCode,
    .descriptionStringId = 1,
    .keepTypeLibOnUnregister = false,
    .shortName = kShortName,
    .reportName = kReportName,
};

const auto kObjectMap = codeui::FrameworkObjectMap(kClasses);

}  // namespace
}  // namespace woodpol

const codefw::ModuleDefinition& codefw::ThisModuleDefinition()
{
    static const ModuleDefinition definition{
        .server = {.identity = woodpol::kIdentity,
                   .objectMap = woodpol::kObjectMap,
                   .ownResources = woodpol::OwnResources()},
        .createCheck = &woodpol::CreatePnCheck,
        .createResults = &woodpol::CreateMemberResults,
        .createAdjoin = nullptr,
        .createRecord = &woodpol::CreateDefinitionRecord,
        // The code service's dialogs; a slot whose dialog is not there fails.
        .dialogs = &woodpol::ServiceDialogs(),
        // The configuration dialog and the internal-points editor's layouts of kinds 4 and 5; the
        // dialogs format values with the older formatter.
        .dialogProfiles = {.calcConfig = &woodpol::kPnCalcConfigProfile,
                           .pointsEdit = &woodpol::kPnPointsEditKinds,
                           .unitKinds = &modulecore::kUnitKindsOlderFormatter},
        // The checks keep their own messages (the driver hooks).
        .messages = {},
        .hostValues = woodpol::kHostValues,
        .answers = woodpol::kObjectAnswers,
        // Its own record, edited in its configuration dialog.
        .calcConfig = {.editOwn = &woodpol::EditCalcConfigInDialog},
        // No buckling type takes the adjoining members.
        .adjoining = {},
        .pictureCoefficients = woodpol::kPictureCoefficients,
        .driver = woodpol::PnDriverHooks(),
        // Status 1 follows the deflection checks of its results, status 2 is 1.
        .resultsObject = {.status1 = codefw::ServiceStatusAnswer::fromChecks, .status2 = 1},
        // The deflection checks of its dialog that the host's slots do not reach, by name.
        .definitionObject = {.ownDeflectionLimits = woodpol::PnOwnDeflectionLimits()},
    };
    return definition;
}
