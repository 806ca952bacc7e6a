// The pictures of the member definition dialog: one-item picture controls that show a chosen
// type and open its parameter dialog when clicked, and the flange labels.
#include "common/codefw/picture_coefficients.h"
#include "modules/steeljp/dialogs/mbdlg_memb_def_dlg.h"
#include "common/modulecore/safe_format.h"
#include "common/moduleui/choice_picture.h"
#include "common/moduleui/picture_table.h"
#include "platform/text/text.h"

namespace codeui {
namespace {

constexpr UINT kInternalPointsText = 21023;
constexpr UINT kUnbracedText = 21024;

}  // namespace

void MBDLG_MembDefDlg::SetupPictureControl(int controlId, int kind, int index, moduleui::MIcm& control)
{
    moduleui::AttachChoicePicture(control, *this, controlId, kind, index);
}

// Shows choice 0 of the no-choice kind without reading the record, so the stored type stays as it
// is.
void MBDLG_MembDefDlg::RefreshPictureControl(moduleui::MIcm& control) { moduleui::ShowChoicePicture(control, kPictureNoChoice, 0); }

// Types whose factor is not fixed (from the adjoining members, or none chosen) keep the factor.
void MBDLG_MembDefDlg::ShowBucklingPicture(SHORT index, double& factor, moduleui::MIcm& control, bool takeCoefficient)
{
    moduleui::ShowChoicePicture(control, kPictureBuckling, index);
    const double c = moduleui::PictureTable::Coefficient(kPictureBuckling, index, false);
    // The factor changes only when the caller accepts, the index is a real choice and the
    // coefficient is a plain positive number. With a coefficient of 0.7, an accepted choice stores
    // 0.7; a coefficient of 0.0, a negative one or the unbounded marker leaves the old factor.
    if (takeCoefficient && index < kNoChoiceIndex && c > 0.0 && c != codefw::kCoefficientUnbounded) factor = c;
}

// axis 0: y, 1: z. Choosing the lengths from internal points for one axis refreshes both.
void MBDLG_MembDefDlg::ShowBucklingPictures(int axis, bool accepted)
{
    if (axis == 0) ShowBucklingPicture(record_.buckTypeY, record_.buckFactorY, buckY_, accepted);
    else ShowBucklingPicture(record_.buckTypeZ, record_.buckFactorZ, buckZ_, accepted);
    const SHORT type = axis == 0 ? record_.buckTypeY : record_.buckTypeZ;
    // Any other type concerns its own axis alone. For this one the second axis is shown with the
    // same accepted flag, so after OK its factor may be replaced too, while after Cancel both
    // factors stay.
    if (type != steeljp::kBuckTypeFromPoints) return;
    if (axis == 0) ShowBucklingPicture(record_.buckTypeZ, record_.buckFactorZ, buckZ_, accepted);
    else ShowBucklingPicture(record_.buckTypeY, record_.buckFactorY, buckY_, accepted);
}

void MBDLG_MembDefDlg::ShowTypePicture(moduleui::MIcm& control, int kind, int index)
{
    moduleui::ShowChoicePicture(control, kind, index);
}

void MBDLG_MembDefDlg::UpdateFlangeLabel(int controlId)
{
    const bool upper = controlId == kUpperFlangeLabel;
    // From here on a false upper means the lower flange. A template without the label is allowed
    // and simply gets no text.
    if ((!upper && controlId != kLowerFlangeLabel) || GetDlgItem(controlId) == nullptr) return;
    double c = moduleui::PictureTable::Coefficient(kPictureLatBuckLength, upper ? record_.uppFlangeType : record_.lowFlangeType,
                                         false);
    // The markers are told apart by exact comparison before anything is formatted, so none of them
    // reaches the label as a number. A user factor is read from the record and then passes through
    // the same zero and one cases below as a table coefficient.
    if (c == codefw::kCoefficientUserFactor) {
        c = upper ? record_.uppFlangeFactor : record_.lowFlangeFactor;
    } else if (c == codefw::kCoefficientUnbounded || c == codefw::kCoefficientInternalPoints) {
        const std::string text = Text(c == codefw::kCoefficientUnbounded ? kUnbracedText : kInternalPointsText);
        // An empty text leaves the label showing what it had.
        if (!text.empty()) SetDlgItemText(controlId, text.c_str());
        return;
    }
    // A zero clears the whole label, whether it came from the table or from the record's own
    // factor.
    if (c == 0.0) {
        SetDlgItemText(controlId, "");
        return;
    }
    // A factor of exactly 1 puts nothing into the label format, while 0.5 puts in "0.5" and 2.0
    // puts in "2".
    const std::string factor = c == 1.0 ? std::string() : platform::text::Format("%lg", c);
    const std::string text = modulecore::SafeFormat(upper ? upperLabelFormat_ : lowerLabelFormat_, {factor});
    SetDlgItemText(controlId, text.c_str());
}

void MBDLG_MembDefDlg::UpdateFlangeLabels()
{
    UpdateFlangeLabel(kUpperFlangeLabel);
    UpdateFlangeLabel(kLowerFlangeLabel);
}

// The two buckling pictures pass the axis numbers that ShowBucklingPictures expects, 0 for y and 1
// for z. Ids not listed are ignored, and the answer is 0 in either case.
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
