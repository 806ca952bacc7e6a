// The identity of the steeljp module: its classes, its discovery entry and its object map.
#include "common/codefw/code_module.h"
#include "common/codeui/framework_object_map.h"
#include "modules/steeljp/dialogs/dialog_profiles.h"
#include "modules/steeljp/dialogs/service_dialogs.h"
#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/definition/steeljp_record.h"
#include "modules/steeljp/results/mres_results.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/steeljp_names.h"
#include "modules/steeljp/steeljp_resources.h"
#include "modules/steeljp/tables/steeljp_tables.h"

namespace steeljp {
namespace {

using modulecore::ClassRole;

// Each row ties a role to its class identifier, then the versioned program name and the
// version-independent one. The identity and the object map both read this table, so a class added
// here reaches both.
constexpr modulecore::ClassIdentity kClasses[] = {
    {ClassRole::Code, &CLSID_NormCode, "AIJ.Code.1", "AIJ.Code"},
    {ClassRole::CodeService, &CLSID_NormCodeService, "AIJ.CodeService.1", "AIJ.CodeService"},
    {ClassRole::MembDef, &CLSID_NormMembDef, "AIJ.MembDef.1", "AIJ.MembDef"},
    {ClassRole::MembCalc, &CLSID_NormMembCalc, "AIJ.MembCalc.1", "AIJ.MembCalc"},
    {ClassRole::MembRes, &CLSID_NormMembRes, "AIJ.MembRes.1", "AIJ.MembRes"},
    {ClassRole::AdjoinService, &CLSID_NormAdjoinService, "AIJ.AdjoinService.1", "AIJ.AdjoinService"},
    {ClassRole::IntPsEditService, &CLSID_NormIntPsEditService, "AIJ.IntPsEditService.1", "AIJ.IntPsEditService"},
};

// Description string 1 is the entry numbered 1 in the script that OwnResources returns, so the two
// numbers must change together. The code class is named again by codeClsid and must stay the one
// in the Code row of kClasses.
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

}  // namespace
}  // namespace steeljp

// The framework declares this function and the module supplies its body, so exactly one definition
// may be linked into a program. It only gathers what the other files define: the create entries
// are function addresses, and no check, result or record is made here.
const codefw::ModuleDefinition& codefw::ThisModuleDefinition()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it. OwnResources and ServiceDialogs are called once, during that
    // first call.
    static const ModuleDefinition definition{
        .server = {.identity = steeljp::kIdentity,
                   .objectMap = steeljp::kObjectMap,
                   .ownResources = steeljp::OwnResources()},
        .createCheck = &steeljp::CreateAijCheck,
        .createResults = &steeljp::CreateMemberResults,
        .createAdjoin = &steeljp::CreateAdjoinService,
        .createRecord = &steeljp::CreateDefinitionRecord,
        .dialogs = &codeui::ServiceDialogs(),
        .dialogProfiles = steeljp::kDialogProfiles,
        .messages = steeljp::kMessageLists,
        .hostValues = steeljp::kHostValues,
        .answers = steeljp::kObjectAnswers,
        .calcConfig = steeljp::kCalcConfig,
        .adjoining = steeljp::kAdjoiningTypes,
        .pictureCoefficients = steeljp::kPictureCoefficients,
    };
    return definition;
}
