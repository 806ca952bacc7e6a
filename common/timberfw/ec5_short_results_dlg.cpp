#include "common/timberfw/ec5_short_results_dlg.h"

#include "common/timberfw/ec5_buckling_types.h"
#include "common/timberfw/ec5_results.h"
#include "common/timberfw/timber_module.h"
#include "platform/ui/data_exchange.h"

namespace timberfw {

void WOODEU_ShortResultsDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, kLateralBucklingPicture, lateralBuckling_.Control());
    DDX_Control(exchange, kSecondPicture, secondPicture_);
    DDX_Control(exchange, kBucklingPictureY, bucklingY_.Control());
    DDX_Control(exchange, kBucklingPictureZ, bucklingZ_.Control());
    EC5_Results* holder = FillingFrom(exchange);
    if (holder == nullptr) return;
    const EC5_Context& context = holder->Context();
    FillLines(context);
    ShowPictures(context);
}

void WOODEU_ShortResultsDlg::FillLines(const EC5_Context& context)
{
    const auto lines = ThisCatalogues().shortResultsLines;
    if (lines == nullptr) return;
    for (const ShortResultsLine& line : lines(context)) SetDlgItemText(line.control, line.text.c_str());
}

void WOODEU_ShortResultsDlg::ShowPictures(const EC5_Context& context)
{
    lateralBuckling_.Show(LateralBucklingBitmap(GetLateralBucklingType(context)));
    bucklingY_.Show(BucklingBitmap(GetBucklingTypeY(context)));
    bucklingZ_.Show(BucklingBitmap(GetBucklingTypeZ(context)));
}

}  // namespace timberfw
