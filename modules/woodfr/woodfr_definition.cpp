// The identity of the woodfr module: the Eurocode 5 module of framework B with the French annex.
// Its classes, discovery entry, ProgIDs, files, code GUID text and code id are its own, and so
// are its parameter keys, engine profile, results-record layout, the help and number entry of its
// dialogs and the pictures of its detailed-checks pages; its other catalogues, dialogs and
// resources are woodeu's, but for its detailed checks and their pages, its results lines and its
// two reports.
#include "modules/woodeu/eu5_build.h"
#include "modules/woodfr/detail/fr_detail_report_keys.h"
#include "modules/woodfr/fr_catalogues.h"
#include "modules/woodfr/fr_classes.h"
#include "modules/woodfr/fr_dialog_policy.h"
#include "modules/woodfr/fr_engine_profile.h"
#include "modules/woodfr/fr_member_definition.h"
#include "modules/woodfr/fr_own_resources.h"
#include "modules/woodfr/fr_record_layout.h"

namespace woodfr {
namespace {

// Unlike woodeu's builds, woodfr removes its type library when it is unregistered. Its main and
// detailed reports are its own templates; its resources add the pictures of its own pages.
constexpr woodeu::Eu5Files kFrFiles{.progIdStem = "WoodFr",
                                    .languageName = "woodfr",
                                    .mainReportTemplate = "woodfr.rtf",
                                    .detailReportTemplate = kFrDetailReportTemplate,
                                    .dllName = "woodfr.dll",
                                    .keepTypeLibOnUnregister = false,
                                    .ownResources = &FrOwnResources};

const woodeu::Eu5Identity& FrIdentity()
{
    static const woodeu::Eu5Identity identity{
        .groupName = "Eurocode 5 FR_12_05_2003 - Kelvast 2003",
        .codeName = "EC5_FR_12_05_2003",
        .shortName = "woodfr",
        .classes = {CLSID_E5fCode, CLSID_E5fCodeService, CLSID_E5fMembDef, CLSID_E5fMembCalc, CLSID_E5fMembRes},
        // The code class identifier as stored member definitions carry it, "be" in lower case.
        .codeGuidText = "{8F8B00D0-C6DC-47be-9809-D254BA55FCAA}",
        .codeId = kFrCodeId,
        .files = &kFrFiles,
        .data = {.catalogues = &FrCatalogues(),
                 .recordLayout = &FrRecordLayout(),
                 .engineProfile = &FrEngineProfile(),
                 .dialogPolicy = &FrDialogPolicy()},
    };
    return identity;
}

}  // namespace
}  // namespace woodfr

const timberfw::ModuleDefinition& timberfw::ThisModuleDefinition()
{
    static const woodeu::Eu5Build build(woodfr::FrIdentity());
    return build.Definition();
}
