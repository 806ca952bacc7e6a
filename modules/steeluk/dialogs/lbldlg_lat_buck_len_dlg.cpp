#include "modules/steeluk/dialogs/lbldlg_lat_buck_len_dlg.h"

#include <algorithm>
#include <iterator>

#include "common/codefw/code_module.h"
#include "common/codefw/int_points_edit_call.h"
#include "common/codefw/module_record.h"
#include "common/codefw/picture_coefficients.h"
#include "common/codeui/framework_dialog_policy.h"
#include "common/codeui/point_list_clear.h"
#include "common/codeui/struct_caller.h"
#include "common/moduleui/choice_picture.h"
#include "modules/steeluk/tables/picture_kind.h"
#include "platform/ui/data_exchange.h"

namespace steeluk {
namespace {

constexpr int kCantileverTemplate = 11986;  // LaterBuck not 0
constexpr int kBeamTemplate = 11987;        // LaterBuck 0
constexpr int kFactorEdit = 1024;
constexpr int kFirstCase = 1248;
constexpr int kUserCaseButton = 1288;
constexpr int kPointsButton = 2182;

// The radio buttons of the flange cases in the two templates.
constexpr int kCaseButtons[] = {1248, 1249, 1253, 1256, 1257, 1258, 1259, 1260, 1261, 1262, 1263, 1265,
                                1266, 1267, 1268, 1269, 1270, 1275, 1276, 1277, 1278, 1279, 1280, 1281,
                                1282, 1283, 1284, 1285, 1286, 1287, 1288, 25731, 25732, 25743};

// The fixed pictures of the cases and their bitmaps in the module's file.
struct CasePicture {
    int controlId;
    UINT bitmapId;
};
constexpr CasePicture kCasePictures[] = {{2071, 11688}, {2072, 11689}, {2073, 11690}, {2074, 11691}};

// The editor's list kinds of the flanges.
constexpr int kUpperFlangeList = 2;
constexpr int kLowerFlangeList = 3;

int TemplateFor(const MembDefRecord* record)
{
    return record != nullptr && record->params.LaterBuck != 0 ? kCantileverTemplate : kBeamTemplate;
}

bool IsCaseButton(int controlId) { return std::ranges::find(kCaseButtons, controlId) != std::end(kCaseButtons); }

}  // namespace

LBLDLG_LatBuckLenDlg::LBLDLG_LatBuckLenDlg(int ownerId, CWnd* parent, int flange, MembDefRecord* record,
                                           codefw::ModuleContext* context)
    : CTRL_CDialog(TemplateFor(record), parent, codeui::LanguageOf(context), codeui::FrameworkDialogPolicy()),
      ownerId_(ownerId),
      flange_(flange),
      parentWindow_(parent),
      working_(codeui::StructWorkingCopy(record)),
      caller_(record),
      moduleContext_(context)
{
}

const MembDefRecord& LBLDLG_LatBuckLenDlg::WorkingRecord() const { return codefw::RecordAs<MembDefRecord>(*working_); }

bool LBLDLG_LatBuckLenDlg::IsUserCase(int flangeCase) const
{
    const codefw::PictureCoefficients& table = codefw::ThisModuleDefinition().pictureCoefficients;
    const bool cantilever = codefw::UsesSecondFlangeTable(codefw::AsConst(working_->Parts()));
    const int kind = codefw::FlangeLengthKindOf(table, cantilever);
    return codefw::PictureCoefficient(table, kind, static_cast<SHORT>(flangeCase), false) ==
           codefw::kCoefficientUserFactor;
}

bool LBLDLG_LatBuckLenDlg::IsPointsCase(int flangeCase) const
{
    return flangeCase == codefw::PointsChoiceOf(codefw::AsConst(working_->Parts()), static_cast<int>(Subject()));
}

void LBLDLG_LatBuckLenDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    // The case first: a refused factor does not lose the click. A group with no button checked
    // keeps the case it had.
    int checked = case_;
    DDX_Radio(exchange, kFirstCase, checked);
    if (checked >= 0) case_ = checked;
    DDX_Control(exchange, kFactorEdit, factorEdit_);
    DDX_FiniteUnitValue(exchange, kFactorEdit, factor_);
}

// The factor as it was last read, in place of a text that was refused.
void LBLDLG_LatBuckLenDlg::ShowFactor()
{
    if (GetDlgItem(kFactorEdit) == nullptr) return;
    CDataExchange exchange(this, FALSE);
    DDX_FiniteUnitValue(&exchange, kFactorEdit, factor_);
}

void LBLDLG_LatBuckLenDlg::TransferData(int toRecord)
{
    if (toRecord == 0) {
        case_ = FlangeCase();
        factor_ = FlangeFactor();
        return;
    }
    FlangeCase() = static_cast<SHORT>(case_);
    FlangeFactor() = factor_;
}

BOOL LBLDLG_LatBuckLenDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    SetUnitType(kFactorEdit, kDimensionless);
    AttachPictures();
    TransferData(0);
    UpdateData(FALSE);
    EnableFactor(IsUserCase(case_) ? TRUE : FALSE);
    return TRUE;
}

// The fixed pictures where the template has them, and the points button: the first picture of
// the flange cases.
void LBLDLG_LatBuckLenDlg::AttachPictures()
{
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        if (GetDlgItem(kCasePictures[i].controlId) != nullptr)
            moduleui::CreatePictureButton(pictures_[i], this, static_cast<UINT>(kCasePictures[i].controlId),
                                          kCasePictures[i].bitmapId);
    moduleui::AttachChoicePicture(pointsButton_, *this, kPointsButton, kPictureFlangeLength, 0);
}

BOOL LBLDLG_LatBuckLenDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && IsCaseButton(id)) {
        if (!closed_) OnCaseClicked(id);
        return TRUE;
    }
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

// The user's case opens the factor; any other case closes it. Only the points case keeps the
// flange's points.
void LBLDLG_LatBuckLenDlg::OnCaseClicked(int controlId)
{
    if (controlId == kUserCaseButton) {
        EnableFactor(TRUE);
        ClearFlangePoints();
        return;
    }
    EnableFactor(FALSE);
    // A factor text that is no number cannot stay in the closed edit.
    if (!UpdateData(TRUE)) ShowFactor();
    if (!IsPointsCase(case_)) ClearFlangePoints();
}

LRESULT LBLDLG_LatBuckLenDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == moduleui::ICM_NOTIFY_SELECT || message == moduleui::ICM_NOTIFY_DBLCLK) {
        if (!closed_ && message == moduleui::ICM_NOTIFY_SELECT && LOWORD(wParam) == kPointsButton) OnPointsButton();
        return 0;
    }
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

// The flange takes the points case with the factor as it stands; the dialog ends, then the
// host's editor edits the flange's list and sets the case again from it.
void LBLDLG_LatBuckLenDlg::OnPointsButton()
{
    codefw::IntPointsEditCall call;
    call.Setup(ownerId_, flange_ == 0 ? kUpperFlangeList : kLowerFlangeList, working_.get(), moduleContext_);
    UpdateData(TRUE);
    case_ = codefw::PointsChoiceOf(codefw::AsConst(working_->Parts()), static_cast<int>(Subject()));
    TransferData(1);
    closed_ = true;
    EndDialog(IDOK);
    call.Run();
    Deliver();
    call.Release();
}

// A factor that is no number keeps the dialog open and the caller's case and factor as they were.
void LBLDLG_LatBuckLenDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    Deliver();
    EndDialog(IDOK);
}

void LBLDLG_LatBuckLenDlg::EnableFactor(BOOL enable)
{
    if (CWnd* edit = GetDlgItem(kFactorEdit)) edit->EnableWindow(enable);
}

void LBLDLG_LatBuckLenDlg::ClearFlangePoints()
{
    codeui::ClearPointList(working_->Parts(), static_cast<int>(Subject()) + 1);
    if (caller_ == nullptr) return;
    const MembDefRecord& working = WorkingRecord();
    const std::size_t list = Subject();
    caller_->Points[list] = working.Points[list];
    caller_->PointsFlags = working.PointsFlags;
}

void LBLDLG_LatBuckLenDlg::Deliver()
{
    if (caller_ != nullptr) *caller_ = WorkingRecord();
}

}  // namespace steeluk
