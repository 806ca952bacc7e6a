/*
 * Describes steeljp's dialogs to the framework as constant tables of template numbers, control
 * numbers, picture kinds and field accessors. The dialog classes shown in the module pass a single
 * profile to their framework base, while kDialogProfiles gathers the addresses of all six for the
 * module's definition. Where a profile takes its numbers from a dialog class, that class's
 * constants are the one place to change them. The constinit tables are ready before any dynamic
 * initialisation runs, so their use does not depend on the order in which source files are
 * initialised.
 */
#include "modules/steeljp/dialogs/dialog_profiles.h"

#include "common/codefw/calc_config_record.h"
#include "common/codefw/module_record.h"
#include "modules/steeljp/tables/picture_kind.h"
#include "modules/steeljp/dialogs/bckdlg_buck_dlg.h"
#include "modules/steeljp/dialogs/dpldlg_defl_disp_dlg.h"
#include "modules/steeljp/dialogs/lbldlg_lat_buck_len_dlg.h"
#include "modules/steeljp/dialogs/stffdlg_stiffeners_dlg.h"

namespace steeljp {

using codeui::BCKDLG_BuckDlg;
using codeui::LBLDLG_LatBuckLenDlg;
using codeui::STFFDLG_StiffenersDlg;

constinit const codefw::BucklingProfile kBucklingProfile{
    .templateId = BCKDLG_BuckDlg::kTemplateId,
    .menuControl = BCKDLG_BuckDlg::kMenuControl,
    .bracedRadio = BCKDLG_BuckDlg::kBracedRadio,
    .pictureKind = kPictureBuckling,
};

// The one factor edit serves whichever flange the dialog is opened for; the flange is a
// constructor argument and not part of the profile.
constinit const codefw::FlangeLengthProfile kFlangeLengthProfile{
    .templateId = LBLDLG_LatBuckLenDlg::kTemplateId,
    .menuControl = LBLDLG_LatBuckLenDlg::kMenuControl,
    .factorEdit = LBLDLG_LatBuckLenDlg::kFactorEdit,
    .pictureKind = kPictureLatBuckLength,
};

namespace {

using codefw::CalcConfigRecord;

// In the order of the data exchange; the report options 15 to 20 go last.
constexpr codefw::CalcConfigCheck kCalcConfigChecks[] = {
    {2314, false, false, [](CalcConfigRecord& r) -> LONG& { return r.option4; }},
    {1052, true, false, [](CalcConfigRecord& r) -> LONG& { return r.option1; }},
    {1101, true, false, [](CalcConfigRecord& r) -> LONG& { return r.ownLong0; }},
    {2187, false, false, [](CalcConfigRecord& r) -> LONG& { return r.option14; }},
    {2065, false, false, [](CalcConfigRecord& r) -> LONG& { return r.option3; }},
    {2397, false, true, [](CalcConfigRecord& r) -> LONG& { return r.options15to20[0]; }},
    {2398, false, true, [](CalcConfigRecord& r) -> LONG& { return r.options15to20[1]; }},
    {2399, false, true, [](CalcConfigRecord& r) -> LONG& { return r.options15to20[2]; }},
    {2401, false, true, [](CalcConfigRecord& r) -> LONG& { return r.options15to20[3]; }},
    {2402, false, true, [](CalcConfigRecord& r) -> LONG& { return r.options15to20[4]; }},
    {2403, false, true, [](CalcConfigRecord& r) -> LONG& { return r.options15to20[5]; }},
};

// Gives the framework, which knows only the general record, the address of a steeljp field. The
// pointer goes into the caller's record and is valid only as long as that record lives; a record
// of another module makes RecordAs throw.
SHORT* StiffenerMode(codefw::DefinitionRecord& record)
{
    return &codefw::RecordAs<steeljp::MembDefRecord>(record).stiffenerMode;
}

}  // namespace

// Built by a function call, yet constinit demands a constant result, so DeflectionTemplateProfile
// has to stay usable at compile time with these arguments.
constinit const codefw::DeflectionProfile kDeflectionProfile = codefw::DeflectionTemplateProfile(
    codeui::DPLDLG_DeflDispDlg::kTemplateId, codefw::kDeflectionLimitsEndsFirst, 1003, 1004);

// The option is given as a function and not as a field, because one profile serves every record
// and the field's address differs for each.
constinit const codefw::StiffenersProfile kStiffenersProfile{
    .templateId = STFFDLG_StiffenersDlg::kTemplateId,
    .lengthsRadio = STFFDLG_StiffenersDlg::kLengthsRadio,
    .relativeRadio = STFFDLG_StiffenersDlg::kRelativeRadio,
    .positionsEdit = STFFDLG_StiffenersDlg::kPositionsEdit,
    .unitLabel = STFFDLG_StiffenersDlg::kUnitLabel,
    .optionCheck = STFFDLG_StiffenersDlg::kOptionCheck,
    .option = &StiffenerMode,
};

// The control numbers are written out here and must match the two templates. Each entry of checks
// pairs a control with a function returning a reference, so the same entry can serve for loading
// and for storing.
constinit const codefw::CalcConfigProfile kCalcConfigProfile{
    .templateCalculation = 12060,
    .templateVerification = 1015,
    .checks = kCalcConfigChecks,
    .countSpin = 1097,
    .countEdit = 1098,
    .value2Edit = 1007,
    .value1Edit = 1099,
    .choiceRadio = 1053,
    .entryCombo = 2210,
    .pointsButton = 12066,
};

// dialog_profiles.h does not declare this one; other code reaches it through kDialogProfiles.
constinit const codefw::PointsEditProfile kPointsEditProfile{
    .axisKind = kPicturePointsAxis,
    .flangeKind = kPicturePointsFlange,
};

// Holds addresses only, so the profiles must be objects of static lifetime. A pointer member left
// out of the list would be null.
constinit const codefw::DialogProfiles kDialogProfiles{
    .buckling = &kBucklingProfile,
    .flangeLength = &kFlangeLengthProfile,
    .deflection = &kDeflectionProfile,
    .stiffeners = &kStiffenersProfile,
    .calcConfig = &kCalcConfigProfile,
    .pointsEdit = &kPointsEditProfile,
};

}  // namespace steeljp
