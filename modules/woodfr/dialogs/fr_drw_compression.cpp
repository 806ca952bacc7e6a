#include "modules/woodfr/dialogs/fr_drw_compression.h"

#include "common/moduleui/kept_on_refusal.h"
#include "common/moduleui/radio_exchange.h"
#include "common/timberfw/drw_ids.h"
#include "common/timberfw/ec5_detail_checks.h"
#include "common/timberfw/ec5_section_block.h"
#include "modules/woodfr/detail/fr_kc90.h"
#include "modules/woodfr/dialogs/fr_drw_ids.h"

namespace woodfr {
namespace {

namespace fw = timberfw::drw;
using timberfw::EC5_TransCompInput;
using Field = timberfw::DRW_UnitField<EC5_TransCompInput>;

constexpr Field kFields[] = {
    {fw::kL1Edit, fw::kLengthKind, fw::kL1Label, &EC5_TransCompInput::L1},
    {fw::kLEdit, fw::kLengthKind, fw::kLLabel, &EC5_TransCompInput::L},
    {fw::kForceEdit, drw::kForceKind, fw::kForceLabel, &EC5_TransCompInput::F},
    {fw::kAEdit, fw::kLengthKind, fw::kALabel, &EC5_TransCompInput::A},
    {drw::kOppositeEdgeEdit, fw::kLengthKind, drw::kOppositeEdgeLabel, &EC5_TransCompInput::As},
    {drw::kOppositeContactEdit, fw::kLengthKind, drw::kOppositeContactLabel, &EC5_TransCompInput::Ls},
};

// Which controls count, with the page's check on, for the arrangement and the section.
struct EnableRule {
    int controls[2];
    bool (*when)(const EC5_TransCompInput& in, bool tall);
};

bool Always(const EC5_TransCompInput&, bool) { return true; }
bool Spread(const EC5_TransCompInput& in, bool) { return in.Arrangement != 0; }
bool SpreadChoice(const EC5_TransCompInput& in, bool) { return in.Arrangement == 1; }
bool BothFaces(const EC5_TransCompInput& in, bool) { return in.Arrangement != 0 && in.TwoSided == 1; }
bool TallBothFaces(const EC5_TransCompInput& in, bool tall) { return BothFaces(in, tall) && tall; }

constexpr EnableRule kEnableRules[] = {
    {{drw::kBearingRadio, drw::kSpreadRadio}, Always},
    {{drw::kOneFaceRadio, drw::kTwoFacesRadio}, SpreadChoice},
    {{fw::kLEdit, fw::kLLabel}, Always},
    {{fw::kAEdit, fw::kALabel}, Always},
    {{fw::kForceEdit, fw::kForceLabel}, Always},
    {{fw::kL1Edit, fw::kL1Label}, Spread},
    {{drw::kOppositeContactEdit, drw::kOppositeContactLabel}, BothFaces},
    {{drw::kOppositeEdgeEdit, drw::kOppositeEdgeLabel}, TallBothFaces},
};

constexpr double kMidLength = 0.5;

bool TallAtMidLength(const timberfw::EC5_DetailChecks* checks)
{
    if (checks == nullptr) return false;
    return FrTallSection(checks->SectionPropertyAt(kMidLength, timberfw::kPropDepth),
                         checks->SectionPropertyAt(kMidLength, timberfw::kPropWidth));
}

}  // namespace

DRW_Compression::DRW_Compression(const timberfw::LangDllHolder* holder, EC5_TransCompInput* part,
                                 const timberfw::EC5_DetailChecks* checks, CWnd* parent)
    : DRW_FieldPage(fw::kCompressionTemplate, parent, holder, fw::kCompressionPicture, fw::kCompressionBitmap, part,
                    kFields),
      tallSection_(TallAtMidLength(checks))
{
}

BOOL DRW_Compression::OnInitDialog()
{
    const BOOL result = DRW_FieldPage::OnInitDialog();
    SetPicture(CasePicture());
    return result;
}

// A refused value leaves the copy, the arrangement with it, as it was.
void DRW_Compression::DoDataExchange(CDataExchange* exchange)
{
    const moduleui::KeptOnRefusal kept(exchange, local_);
    DRW_FieldPage::DoDataExchange(exchange);
    moduleui::DDX_RadioKept(exchange, drw::kBearingRadio, local_.Arrangement);
    moduleui::DDX_RadioKept(exchange, drw::kOneFaceRadio, local_.TwoSided);
    ExchangeFields(exchange, true);
    BindPicture(exchange);
    EnableInputs(local_.Enabled);
}

BOOL DRW_Compression::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case drw::kBearingRadio:
        case drw::kSpreadRadio:
        case drw::kOneFaceRadio:
        case drw::kTwoFacesRadio: UpdateData(TRUE); return TRUE;
        default: break;
        }
    }
    return DRW_FieldPage::OnCommand(wParam, lParam);
}

void DRW_Compression::EnableInputs(bool on)
{
    for (const EnableRule& rule : kEnableRules) EnableControls(rule.controls, on && rule.when(local_, tallSection_));
    SetPicture(CasePicture());
}

int DRW_Compression::CasePicture() const
{
    if (local_.Arrangement == 0) return fw::kCompressionBitmap;
    if (local_.TwoSided != 1) return drw::kOneFaceBitmap;
    return tallSection_ ? drw::kTwoFacesTallBitmap : drw::kTwoFacesBitmap;
}

}  // namespace woodfr
