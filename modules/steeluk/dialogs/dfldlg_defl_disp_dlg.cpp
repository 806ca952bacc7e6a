#include "modules/steeluk/dialogs/dfldlg_defl_disp_dlg.h"

namespace steeluk {

// DeflYOn/DeflYLimit on 2155/2154 and DeflZ on 2158/2157 (subjects 3 and 4), then DispX on
// 2164/2163 and DispY on 2167/2166 (subjects 1 and 2); CamberOn on 2169, DeflOption on 2159,
// CamberMode on 2170, CamberY and CamberZ in the deflection unit; the sketches are the module's
// bitmaps 10058 and 10057.
constinit const codefw::DeflectionProfile kDeflectionProfile =
    codefw::DeflectionTemplateProfile(DPLDLG_DeflDispDlg::kTemplateId, codefw::kDeflectionLimitsEndsFirst, 10058, 10057);

DPLDLG_DeflDispDlg::DPLDLG_DeflDispDlg(CWnd* parent, codefw::DefinitionRecord* record, codefw::ModuleContext* context)
    : DeflectionDlg(kDeflectionProfile, parent, record, context)
{
}

}  // namespace steeluk
