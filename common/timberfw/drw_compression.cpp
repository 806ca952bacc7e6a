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
    : DRW_Common(kCompressionTemplate, parent, holder, kCompressionPicture, kCompressionBitmap), local_(*part), part_(part)
{
}

BOOL DRW_Compression::OnInitDialog()
{
    const BOOL result = DRW_Common::OnInitDialog();
    RegisterUnitFields(kFields);
    return result;
}

void DRW_Compression::DoDataExchange(CDataExchange* exchange)
{
    DRW_Common::DoDataExchange(exchange);
    ExchangeUnitFields(exchange, kFields, local_, edits_);
    ExchangeCheck(exchange, local_.Enabled);
    BindPicture(exchange);
    EnableControls(kWhenOn, local_.Enabled);
    EnableControls(kNever, false);
}

}  // namespace timberfw
