#include "modules/steelno/dialogs/dfldlg_defl_disp_dlg.h"

namespace steelno {
namespace {

// DeflCheck1..4 with DeflLimit1..4: about y and z, then the upper and lower flange.
constexpr codefw::DeflectionLimitControls kNsDeflectionLimits[] = {
    {1, 2164, 2163}, {2, 2167, 2166}, {3, 2155, 2154}, {4, 2158, 2157}};
// The limit-value group, enabled while box 2169 is ticked.
constexpr int kLimitValueGroup[] = {2170, 2171, 2172, 2173, 2174, 2175, 2176, 2177, 2203};

}  // namespace

// CheckModeOn on 2169, OptionFlag on 2159, CheckModeSecond on 2170/2171, ModeValue1 and 2 in the
// deflection unit; the sketches are the module's bitmaps 10058 and 10057.
constinit const codefw::DeflectionProfile kDeflectionProfile{
    .templateId = DPLDLG_DeflDispDlg::kTemplateId,
    .limits = kNsDeflectionLimits,
    .checkSwitch = 2169,
    .optionCheck = 2159,
    .choiceRadio = 2170,
    .value1 = 2172,
    .unit1 = 2173,
    .value2 = 2175,
    .unit2 = 2176,
    .displacementPicture = 2152,
    .displacementBitmap = 10058,
    .deflectionPicture = 2161,
    .deflectionBitmap = 10057,
    .absoluteCheckControls = kLimitValueGroup,
};

DPLDLG_DeflDispDlg::DPLDLG_DeflDispDlg(CWnd* parent, codefw::DefinitionRecord* record, codefw::ModuleContext* context)
    : DeflectionDlg(kDeflectionProfile, parent, record, context)
{
}

}  // namespace steelno
