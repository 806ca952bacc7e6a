#include "modules/woodpol/results/resdlg_service_dlg.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "modules/woodpol/results/pn_service.h"

namespace woodpol {
namespace {

using codefw::LineControl;
using codefw::RTF_Results;

template <int Code>
void PnDeflectionLine(RTF_Results& r, std::string& line)
{
    line = GetDeflectionLine(r, Code);
}

// The lines of each check by their code, group by group: final y, z and resultant,
// instantaneous y and z, displacements x and y.
constexpr LineControl kPnServiceLines[] = {
    {2063, &PnDeflectionLine<14>}, {2050, &PnDeflectionLine<15>}, {2054, &PnDeflectionLine<17>},
    {2058, &PnDeflectionLine<7>},  {2051, &PnDeflectionLine<19>}, {2055, &PnDeflectionLine<21>},
    {2059, &PnDeflectionLine<9>},  {2064, &PnDeflectionLine<23>}, {2069, &PnDeflectionLine<24>},
    {2074, &PnDeflectionLine<11>}, {2070, &PnDeflectionLine<16>}, {2071, &PnDeflectionLine<18>},
    {2072, &PnDeflectionLine<8>},  {2306, &PnDeflectionLine<20>}, {2307, &PnDeflectionLine<22>},
    {2309, &PnDeflectionLine<10>}, {2062, &PnDeflectionLine<25>}, {2052, &PnDeflectionLine<26>},
    {2056, &PnDeflectionLine<27>}, {2060, &PnDeflectionLine<12>}, {2053, &PnDeflectionLine<28>},
    {2057, &PnDeflectionLine<29>}, {2061, &PnDeflectionLine<13>},
};
static_assert(std::size(kPnServiceLines) == 23);

// The mark of each group and the check that shows it.
struct PnCheckMark {
    int control;
    int check;
};
constexpr PnCheckMark kPnCheckMarks[] = {
    {2065, 2}, {2066, 3}, {2075, 4}, {2073, 5}, {2308, 6}, {2067, 0}, {2068, 1},
};
static_assert(std::size(kPnCheckMarks) == kPnDeflectionCheckCount);

// The picture buttons and the module's bitmaps they show.
struct PnServiceButton {
    UINT control;
    UINT bitmap;
};
constexpr PnServiceButton kPnServiceButtons[] = {{2047, 1003}, {2049, 1004}};

}  // namespace

RESDLG_ServiceDlg::RESDLG_ServiceDlg(const RTF_Results& results) : ResultsDialog(results, kPnServiceLines) {}

BOOL RESDLG_ServiceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    static_assert(std::size(kPnServiceButtons) == std::tuple_size_v<decltype(buttons_)>);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        moduleui::CreatePictureButton(buttons_[i], this, kPnServiceButtons[i].control, kPnServiceButtons[i].bitmap);
    UpdateData(FALSE);
    return TRUE;
}

void RESDLG_ServiceDlg::DoDataExchange(CDataExchange* exchange)
{
    ResultsDialog::DoDataExchange(exchange);
    if (exchange->m_bSaveAndValidate) return;
    for (const PnCheckMark& mark : kPnCheckMarks) {
        CWnd* item = GetDlgItem(mark.control);
        if (item == nullptr) continue;  // a template without the mark
        item->ShowWindow(IsDeflectionCheckActive(Results(), mark.check) != 0 ? SW_SHOW : SW_HIDE);
    }
}

}  // namespace woodpol
