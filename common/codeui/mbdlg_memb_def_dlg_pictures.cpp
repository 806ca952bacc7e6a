// The pictures of the member definition dialog: one-item picture controls that show a chosen
// type and open its parameter dialog when clicked, and the flange labels.
#include <limits>
#include <utility>
#include <vector>

#include "common/codefw/picture_coefficients.h"
#include "common/codeui/mbdlg_memb_def_dlg.h"
#include "common/codeui/picture_table.h"
#include "common/modulecore/safe_format.h"
#include "platform/text/text.h"

namespace codeui {
namespace {

struct LoadedPicture {
    std::vector<HBITMAP> bitmaps;
    SIZE size;
};

// The two bitmaps of one choice; none for a choice without a picture.
LoadedPicture LoadChoice(int kind, int index)
{
    LoadedPicture picture;
    if (index < 0 || index > std::numeric_limits<SHORT>::max() / 2) return picture;
    PictureTable table(kind);
    if (table.LoadPair(static_cast<SHORT>(2 * index)) == 0) picture.bitmaps = table.DetachBitmapsAndSize(picture.size);
    return picture;
}

LoadedPicture LoadNoChoicePicture() { return LoadChoice(kPictureNoChoice, 0); }

// A choice without a picture of its own (none chosen, or one the module has no picture for)
// shows the no-choice picture, so that the control stays there to be clicked.
LoadedPicture LoadChoiceOrNone(int kind, int index)
{
    if (index < kNoChoiceIndex) {
        LoadedPicture picture = LoadChoice(kind, index);
        if (!picture.bitmaps.empty()) return picture;
    }
    return LoadNoChoicePicture();
}

// Shows the picture, unselected, where one was loaded.
void ShowPicture(MIcm& control, LoadedPicture picture)
{
    if (picture.bitmaps.empty()) return;
    control.SetBitmaps(std::move(picture.bitmaps));
    control.SelectItem(0, kIcmClear);
}

constexpr UINT kInternalPointsText = 21023;
constexpr UINT kUnbracedText = 21024;

}  // namespace

void MBDLG_MembDefDlg::SetupPictureControl(int controlId, int kind, int index, MIcm& control)
{
    if (GetDlgItem(controlId) == nullptr) return;
    LoadedPicture picture = LoadChoiceOrNone(kind, index);
    control.SetValue(0);
    control.Attach(static_cast<UINT>(controlId), this, ICM_STYLE_TOGGLE, 1, 1, static_cast<WORD>(picture.size.cx),
                   static_cast<WORD>(picture.size.cy), 0);
    if (!picture.bitmaps.empty()) control.SetBitmaps(std::move(picture.bitmaps));
}

void MBDLG_MembDefDlg::RefreshPictureControl(MIcm& control) { ShowPicture(control, LoadNoChoicePicture()); }

// Types whose factor is not fixed (from the adjoining members, or none chosen) keep the factor.
void MBDLG_MembDefDlg::ShowBucklingPicture(SHORT index, double& factor, MIcm& control, bool takeCoefficient)
{
    ShowPicture(control, LoadChoiceOrNone(kPictureBuckling, index));
    const double c = PictureTable::Coefficient(kPictureBuckling, index, false);
    if (takeCoefficient && index < kNoChoiceIndex && c > 0.0 && c != codefw::kCoefficientUnbounded) factor = c;
}

// axis 0: y, 1: z. Choosing the lengths from internal points for one axis refreshes both.
void MBDLG_MembDefDlg::ShowBucklingPictures(int axis, bool accepted)
{
    if (axis == 0) ShowBucklingPicture(record_.buckTypeY, record_.buckFactorY, buckY_, accepted);
    else ShowBucklingPicture(record_.buckTypeZ, record_.buckFactorZ, buckZ_, accepted);
    const SHORT type = axis == 0 ? record_.buckTypeY : record_.buckTypeZ;
    if (type != codefw::kBuckTypeFromPoints) return;
    if (axis == 0) ShowBucklingPicture(record_.buckTypeZ, record_.buckFactorZ, buckZ_, accepted);
    else ShowBucklingPicture(record_.buckTypeY, record_.buckFactorY, buckY_, accepted);
}

void MBDLG_MembDefDlg::ShowTypePicture(MIcm& control, int kind, int index)
{
    ShowPicture(control, LoadChoiceOrNone(kind, index));
}

void MBDLG_MembDefDlg::UpdateFlangeLabel(int controlId)
{
    const bool upper = controlId == kUpperFlangeLabel;
    if ((!upper && controlId != kLowerFlangeLabel) || GetDlgItem(controlId) == nullptr) return;
    double c = PictureTable::Coefficient(kPictureLatBuckLength, upper ? record_.uppFlangeType : record_.lowFlangeType,
                                         false);
    if (c == codefw::kCoefficientUserFactor) {
        c = upper ? record_.uppFlangeFactor : record_.lowFlangeFactor;
    } else if (c == codefw::kCoefficientUnbounded || c == codefw::kCoefficientInternalPoints) {
        const std::string text = Text(c == codefw::kCoefficientUnbounded ? kUnbracedText : kInternalPointsText);
        if (!text.empty()) SetDlgItemText(controlId, text.c_str());
        return;
    }
    if (c == 0.0) {
        SetDlgItemText(controlId, "");
        return;
    }
    const std::string factor = c == 1.0 ? std::string() : platform::text::Format("%lg", c);
    const std::string text = modulecore::SafeFormat(upper ? upperLabelFormat_ : lowerLabelFormat_, {factor});
    SetDlgItemText(controlId, text.c_str());
}

void MBDLG_MembDefDlg::UpdateFlangeLabels()
{
    UpdateFlangeLabel(kUpperFlangeLabel);
    UpdateFlangeLabel(kLowerFlangeLabel);
}

LRESULT MBDLG_MembDefDlg::OnPictureSelected(int controlId)
{
    switch (controlId) {
    case kBuckPictureY: OnBucklingPicture(0); break;
    case kBuckPictureZ: OnBucklingPicture(1); break;
    case kLatBuckPicture: OnLatBuckTypePicture(); break;
    case kLoadLevelPicture: OnLoadLevelPicture(); break;
    case kLoadTypePicture: OnLoadTypePicture(); break;
    default: break;
    }
    return 0;
}

}  // namespace codeui
