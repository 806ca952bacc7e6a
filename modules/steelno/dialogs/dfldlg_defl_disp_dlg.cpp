#include "modules/steelno/dialogs/dfldlg_defl_disp_dlg.h"

namespace steelno {
namespace {

// DeflCheck1..4 with DeflLimit1..4: about y and z, then the upper and lower flange.
constexpr codefw::DeflectionLimitControls kNsDeflectionLimits[] = {
    {1, 2164, 2163}, {2, 2167, 2166}, {3, 2155, 2154}, {4, 2158, 2157}};
}  // namespace

// CheckModeOn on 2169, OptionFlag on 2159, CheckModeSecond on 2170/2171, ModeValue1 and 2 in the
// deflection unit; the sketches are the module's bitmaps 10058 and 10057.
constinit const codefw::DeflectionProfile kDeflectionProfile =
    codefw::DeflectionTemplateProfile(DPLDLG_DeflDispDlg::kTemplateId, kNsDeflectionLimits, 10058, 10057);

DPLDLG_DeflDispDlg::DPLDLG_DeflDispDlg(CWnd* parent, codefw::DefinitionRecord* record, codefw::ModuleContext* context)
    : DeflectionDlg(kDeflectionProfile, parent, record, context)
{
}

}  // namespace steelno
