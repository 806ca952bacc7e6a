#include "common/timberfw/drw_compression.h"

#include "common/timberfw/drw_ids.h"

namespace timberfw {
namespace {

using namespace drw;
using Field = DRW_UnitField<EC5_TransCompInput>;

constexpr Field kFields[] = {
    {kL1Edit, kLengthKind, kL1Label, &EC5_TransCompInput::L1},
    {kLEdit, kLengthKind, kLLabel, &EC5_TransCompInput::L},
    {kAEdit, kLengthKind, kALabel, &EC5_TransCompInput::A},
    {kForceEdit, kForcePerLengthKind, kForceLabel, &EC5_TransCompInput::F},
    {kAngleEdit, kPlainKind, kAngleLabel, &EC5_TransCompInput::Angle},
};
constexpr int kWhenOn[] = {kL1Edit, kLEdit, kAEdit, kForceEdit};
constexpr int kNever[] = {kAngleEdit};

}  // namespace

DRW_Compression::DRW_Compression(const LangDllHolder* holder, EC5_TransCompInput* part, CWnd* parent)
    : DRW_FieldPage(kCompressionTemplate, parent, holder, kCompressionPicture, kCompressionBitmap, part, kFields)
{
}

void DRW_Compression::DoDataExchange(CDataExchange* exchange)
{
    DRW_FieldPage::DoDataExchange(exchange);
    ExchangeFields(exchange, true);
    BindPicture(exchange);
    EnableControls(kWhenOn, local_.Enabled);
    EnableControls(kNever, false);
}

}  // namespace timberfw
