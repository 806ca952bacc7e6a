/*
 * Ties the four numeric inputs of the compression page to the fields of its part through one
 * table, which is handed to the base page, and greys them out while the check is off.
 */
#include "modules/woodpol/dialogs/dtrdlg_compression.h"

#include "modules/woodpol/dialogs/dtrdlg_ids.h"

namespace woodpol {
namespace {

using namespace dtrdlg;
using CompressionField = moduleui::DetailUnitField<DTR_TransComp>;

constexpr CompressionField kCompressionFields[] = {
    {kDistaEdit, kLengthKind, kDistaLabel, &DTR_TransComp::Dista},
    {kLengthLEdit, kLengthKind, kLengthLLabel, &DTR_TransComp::LengthL},
    {kLengthL1Edit, kLengthKind, kLengthL1Label, &DTR_TransComp::LengthL1},
    {kLoadEdit, kForceKind, kLoadLabel, &DTR_TransComp::Load},
};
// Each label is listed with its edit, so that both grey together.
constexpr int kCompressionWhenOn[] = {kDistaEdit,  kLengthLEdit,  kLengthL1Edit,  kLoadEdit,
                                      kDistaLabel, kLengthLLabel, kLengthL1Label, kLoadLabel};

}  // namespace

DTRDLG_Compression::DTRDLG_Compression(const codefw::ModuleContext* context, DTR_TransComp* part, CWnd* parent)
    : DetailFieldPage(part, kCompressionFields, kCompressionTemplate, context, parent, kCheckOn, kCompressionPicture,
                      kCompressionBitmap)
{
}

void DTRDLG_Compression::DoDataExchange(CDataExchange* exchange)
{
    DetailFieldPage::DoDataExchange(exchange);
    ExchangeFields(exchange, true);
    BindPicture(exchange);
    // Comes last, so that the inputs follow the switch as the exchange left it.
    EnableControls(kCompressionWhenOn, local_.Enabled != 0);
}

}  // namespace woodpol
