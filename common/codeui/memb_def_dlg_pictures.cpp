// The pictures of the member definition dialog: one-item picture controls that show a chosen
// type and open its parameter dialog when clicked, and the flange labels.
#include "common/codefw/code_module.h"
#include "common/codefw/picture_coefficients.h"
#include "common/codeui/memb_def_dlg.h"
#include "common/modulecore/safe_format.h"
#include "common/moduleui/choice_picture.h"
#include "common/moduleui/picture_table.h"
#include "platform/text/text.h"

namespace codeui {

// The controlId says where on this dialog the picture control goes; kind and index name the
// picture it starts with.
void MembDefDlg::SetupPictureControl(int controlId, int kind, int index, moduleui::MIcm& control)
{
    moduleui::AttachChoicePicture(control, *this, controlId, kind, index);
}

// Puts the control back to entry 0 of the profile's kind for "no choice", whatever it showed
// before.
void MembDefDlg::RefreshPictureControl(moduleui::MIcm& control) { moduleui::ShowChoicePicture(control, profile_.noChoiceKind, 0); }

// Types whose factor is not fixed (from the adjoining members, or none chosen) keep the factor.
void MembDefDlg::ShowBucklingPicture(int axis, bool takeCoefficient)
{
    // The index is read from the record afresh, so the picture follows the stored type even when
    // takeCoefficient is false; only the factor depends on that flag.
    const SHORT index = BuckType(axis);
    moduleui::ShowChoicePicture(axis == 0 ? buckY_ : buckZ_, profile_.bucklingKind, index);
    const double c = moduleui::PictureTable::Coefficient(profile_.bucklingKind, index, false);
    // The coefficient becomes the factor only if it is a real positive number of a chosen type.
    // With 0.7 the factor turns into 0.7; with 0.0, a negative marker or the unbounded marker a
    // factor of 0.85 stays 0.85.
    if (takeCoefficient && index < codefw::kNoChoiceIndex && c > 0.0 && c != codefw::kCoefficientUnbounded)
        BuckFactor(axis) = c;
}

// axis 0: y, 1: z. Choosing the lengths from internal points for one axis refreshes both.
void MembDefDlg::ShowBucklingPictures(int axis, bool accepted)
{
    ShowBucklingPicture(axis, accepted);
    // The other axis is 1 - axis, so 0 gives 1 and 1 gives 0. It gets the same accepted flag, so
    // its factor may be replaced as well.
    if (!codefw::ChoosesPoints(record_->Parts(), axis)) return;
    ShowBucklingPicture(1 - axis, accepted);
}

void MembDefDlg::ShowTypePicture(moduleui::MIcm& control, int kind, int index)
{
    moduleui::ShowChoicePicture(control, kind, index);
}

void MembDefDlg::UpdateFlangeLabel(int controlId)
{
    const bool upper = controlId == kUpperFlangeLabel;
    // A template without this label is passed over, which lets UpdateFlangeLabels() ask for both
    // labels unconditionally.
    if ((!upper && controlId != kLowerFlangeLabel) || GetDlgItem(controlId) == nullptr) return;
    const codefw::RecordParts& parts = record_->Parts();
    // Entries 2 and 3 of lengthTypes and lengthFactors belong to the upper and lower flange. Type
    // and factor must be read with the same subject.
    const int subject = upper ? 2 : 3;
    const SHORT type = *parts.lengthTypes[subject];
    double c = moduleui::PictureTable::Coefficient(FlangeLengthKind(), type, false);
    // The table's value can be a marker instead of a number. The user-factor marker is replaced by
    // the record's own factor and goes on as a number; the two other markers end in a text, and
    // when that text is empty the label stays as it was.
    if (c == codefw::kCoefficientUserFactor) {
        c = *parts.lengthFactors[subject];
    } else if (c == codefw::kCoefficientUnbounded || c == codefw::kCoefficientInternalPoints) {
        const std::string text = Text(c == codefw::kCoefficientUnbounded ? profile_.texts.unbraced : profile_.texts.internalPoints);
        if (!text.empty()) SetDlgItemText(controlId, text.c_str());
        return;
    }
    // This also catches a user factor of 0 taken from the record: the label is blanked.
    if (c == 0.0) {
        SetDlgItemText(controlId, "");
        return;
    }
    const char* suffix = profile_.flangeLabelSuffix ? profile_.flangeLabelSuffix(*record_, type) : nullptr;
    // A factor of 1 without suffix goes into the label format as an empty string, so no number
    // shows. With a suffix it is written as "1", and 0.5 is written as "0.5" in either case.
    const std::string factor = c == 1.0 && suffix == nullptr ? std::string() : platform::text::Format("%lg", c);
    std::string text = modulecore::SafeFormat(upper ? upperLabelFormat_ : lowerLabelFormat_, {factor});
    if (suffix != nullptr) text += suffix;
    SetDlgItemText(controlId, text.c_str());
}

int MembDefDlg::FlangeLengthKind() const
{
    // The record decides which of two flange tables applies. Picture and label have to use the
    // same kind, or the same type index would stand for another coefficient.
    if (!codefw::UsesSecondFlangeTable(codefw::AsConst(record_->Parts()))) return profile_.flangeLengthKind;
    return codefw::FlangeLengthKindOf(codefw::ThisModuleDefinition().pictureCoefficients, true);
}

void MembDefDlg::UpdateFlangeLabels()
{
    UpdateFlangeLabel(kUpperFlangeLabel);
    UpdateFlangeLabel(kLowerFlangeLabel);
}

LRESULT MembDefDlg::OnPictureSelected(int controlId)
{
    switch (controlId) {
    case kBuckPictureY: OnBucklingPicture(0); break;
    case kBuckPictureZ: OnBucklingPicture(1); break;
    case kLoadLevelPicture: OnLoadLevelPicture(); break;
    case kLoadTypePicture: OnLoadTypePicture(); break;
    default: OnOwnPicture(controlId); break;
    }
    return 0;
}

}  // namespace codeui
