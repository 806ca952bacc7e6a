/*
 * Shows a code module's results in the host's dialog and reads back what its numbered controls
 * then say. The constructor builds the dialog from a resource of the text library and remembers
 * each control's window. Fill clears the controls, writes the host's fields from the
 * presentation's answers, hands the dialog to the module and collects the texts. Three tables tie
 * each host field to a presentation method and, through its slot, to a control number, so filling
 * and naming rest on the same data.
 */
#include "host/memberrun/fwc_results_dialog.h"

#include <algorithm>
#include <stdexcept>

#include "hostapi/fwc/results_presentation.h"
#include "platform/text/text.h"
#include "platform/ui/dialog_api.h"
#include "platform/ui/window_api.h"

namespace codecheck {
namespace {

using ResultsPresentation = CALC_ResultsPresentationInterface;

constexpr const char* kTextLibrary = "dsn_001.dll";
constexpr WORD kDialogTemplate = 2400;
// The control of a host field is this plus the slot of the operation that fills it.
constexpr LONG kHostFieldBase = 2400;

// These methods return their text with no sign of failure, so it is shown whatever it holds.
struct SummaryField {
    const char* name;
    CString (ResultsPresentation::*text)();
    LONG slot;
};

// The int is 1 when the method answered; on any other result the field stays blank.
struct TextField {
    const char* name;
    int (ResultsPresentation::*answer)(CString&);
    LONG slot;
};

// A field that shows a type (a buckling case, a load level): the number it answers.
struct TypeField {
    const char* name;
    int (ResultsPresentation::*answer)(SHORT&);
    LONG slot;
};

// Slot 62 fills control 2400 + 62 = 2462. A slot may stand in only one of the three tables:
// FieldName returns the first match, while FillHostFields would let a later table overwrite an
// earlier one.
constexpr SummaryField kSummaryFields[] = {
    {"SlendY", &ResultsPresentation::SlendY, 62},
    {"SlendZ", &ResultsPresentation::SlendZ, 63},
    {"Ratio", &ResultsPresentation::Ratio, 64},
};

constexpr TextField kTextFields[] = {
    {"Object_N", &ResultsPresentation::Object_N, 65},
    {"Object_MX", &ResultsPresentation::Object_MX, 66},
    {"Object_MY", &ResultsPresentation::Object_MY, 67},
    {"Object_MZ", &ResultsPresentation::Object_MZ, 68},
    {"Object_QY", &ResultsPresentation::Object_QY, 69},
    {"Object_QZ", &ResultsPresentation::Object_QZ, 70},
    {"Object_NT_or_NC", &ResultsPresentation::Object_NT_or_NC, 71},
    {"Object_MP_or_ME_Y", &ResultsPresentation::Object_MP_or_ME_Y, 72},
    {"Object_MP_or_ME_Z", &ResultsPresentation::Object_MP_or_ME_Z, 73},
    {"Object_VP_Y", &ResultsPresentation::Object_VP_Y, 74},
    {"Object_VP_Z", &ResultsPresentation::Object_VP_Z, 75},
    {"Object_CLASS_OF_SECT", &ResultsPresentation::Object_CLASS_OF_SECT, 76},
    {"Object_LY", &ResultsPresentation::Object_LY, 82},
    {"Object_LZ", &ResultsPresentation::Object_LZ, 83},
    {"Object_LF_Y", &ResultsPresentation::Object_LF_Y, 84},
    {"Object_LF_Z", &ResultsPresentation::Object_LF_Z, 85},
    {"Object_LA_Y", &ResultsPresentation::Object_LA_Y, 86},
    {"Object_LA_Z", &ResultsPresentation::Object_LA_Z, 87},
    {"Object_LAB_Y", &ResultsPresentation::Object_LAB_Y, 88},
    {"Object_LAB_Z", &ResultsPresentation::Object_LAB_Z, 89},
    {"Object_LOADLEVEL_VAL", &ResultsPresentation::Object_LOADLEVEL_VAL, 93},
    {"Object_LD", &ResultsPresentation::Object_LD, 94},
    {"Object_KD", &ResultsPresentation::Object_KD, 95},
    {"Object_MCR", &ResultsPresentation::Object_MCR, 96},
    {"Object_VERIFLINE1", &ResultsPresentation::Object_VERIFLINE1, 97},
    {"Object_VERIFLINE2", &ResultsPresentation::Object_VERIFLINE2, 98},
    {"Object_VERIFLINE3", &ResultsPresentation::Object_VERIFLINE3, 99},
    {"Object_VERIFLINE4", &ResultsPresentation::Object_VERIFLINE4, 100},
    {"Object_VERIFLINE5", &ResultsPresentation::Object_VERIFLINE5, 101},
};

constexpr TypeField kTypeFields[] = {
    {"Object_BUCKCOEF_Y", &ResultsPresentation::Object_BUCKCOEF_Y, 77},
    {"Object_BUCKCOEF_Z", &ResultsPresentation::Object_BUCKCOEF_Z, 78},
    {"Object_BUCKCOEF_V", &ResultsPresentation::Object_BUCKCOEF_V, 79},
    {"Object_LOADTYPE_Y", &ResultsPresentation::Object_LOADTYPE_Y, 80},
    {"Object_LOADTYPE_Z", &ResultsPresentation::Object_LOADTYPE_Z, 81},
    {"Object_LATERBUCK", &ResultsPresentation::Object_LATERBUCK, 90},
    {"Object_LOADLEVEL", &ResultsPresentation::Object_LOADLEVEL, 91},
    {"Object_TypeCB", &ResultsPresentation::Object_TypeCB, 92},
    {"Object_CnctnSchemeXY", &ResultsPresentation::Object_CnctnSchemeXY, 103},
    {"Object_CnctnSchemeXZ", &ResultsPresentation::Object_CnctnSchemeXZ, 104},
};

// The host's name of the field a control shows; empty for a field of the module's.
const char* FieldName(LONG control)
{
    for (const SummaryField& field : kSummaryFields)
        if (kHostFieldBase + field.slot == control) return field.name;
    for (const TextField& field : kTextFields)
        if (kHostFieldBase + field.slot == control) return field.name;
    for (const TypeField& field : kTypeFields)
        if (kHostFieldBase + field.slot == control) return field.name;
    return "";
}

}  // namespace

FwcResultsDialog::FwcResultsDialog(const std::string& folder)
{
    const std::string file = folder + kTextLibrary;
    library_ = LoadLibrary(file.c_str());
    if (!library_) throw std::runtime_error("cannot load the host's text library " + file + ": " + platform::LastLoadError());
    if (HRSRC found = FindResource(library_, MAKEINTRESOURCE(kDialogTemplate), RT_DIALOG))
        template_ = static_cast<const platform::resources::DialogTemplate*>(LockResource(LoadResource(library_, found)));
    // The null test comes first, so CreateIndirect is not called without a template. The library
    // is freed by hand because the destructor does not run for an object whose constructor throws.
    if (!template_ || !dialog_.CreateIndirect(template_)) {
        FreeLibrary(library_);
        throw std::runtime_error(file + " has no results dialog " + std::to_string(kDialogTemplate));
    }
    // Controls without a positive id are left out, so their text is neither cleared nor read. The
    // window handles kept here are good only as long as the dialog exists.
    for (const platform::resources::DialogControl& control : template_->controls)
        if (control.id > 0) controls_.push_back({control.id, FieldName(control.id), ::GetDlgItem(dialog_.m_hWnd, control.id)});
}

FwcResultsDialog::~FwcResultsDialog()
{
    // The window goes first, as it was made from a template inside the library.
    dialog_.DestroyWindow();
    FreeLibrary(library_);
}

void FwcResultsDialog::SetText(LONG control, const char* text) const
{
    // A number the dialog has no control for is ignored, so a template may lack some host fields.
    for (const Control& c : controls_)
        if (c.id == control) ::SetWindowText(c.window, text);
}

void FwcResultsDialog::FillHostFields(ResultsPresentation& presentation)
{
    for (const SummaryField& field : kSummaryFields)
        SetText(kHostFieldBase + field.slot, (presentation.*field.text)().GetString());
    for (const TextField& field : kTextFields) {
        CString text;
        // Emptied in case the method wrote something before declining.
        if ((presentation.*field.answer)(text) != 1) text.Empty();
        SetText(kHostFieldBase + field.slot, text.GetString());
    }
    for (const TypeField& field : kTypeFields) {
        SHORT type = 0;
        const bool answered = (presentation.*field.answer)(type) == 1;
        // An unanswered type is blank and not 0, so a 0 on display is an answer.
        SetText(kHostFieldBase + field.slot, answered ? platform::text::Format("%d", type).c_str() : "");
    }
}

std::vector<DialogControlText> FwcResultsDialog::Fill(ResultsPresentation& presentation)
{
    std::vector<DialogControlText> texts;
    Fill(presentation, texts);
    return texts;
}

void FwcResultsDialog::Fill(ResultsPresentation& presentation, std::vector<DialogControlText>& texts)
{
    // Without this, a control that is not written this time would keep its text from an earlier
    // fill and be read as part of the new result.
    for (const Control& control : controls_) ::SetWindowText(control.window, "");
    FillHostFields(presentation);
    // The presentation holds the dialog for this one call only and is then given null, so it keeps
    // no pointer to a dialog that may be destroyed first. The module's turn comes after the host's
    // fields and before the reading, so the texts include what it wrote.
    presentation.SetResultsDialog(&dialog_);
    presentation.Objects_Code();
    presentation.SetResultsDialog(nullptr);
    Texts(texts);
}

namespace {

// A control's text in one call where it fits a line of the dialog; a longer one by its length.
void ReadControlText(HWND window, std::string& text)
{
    constexpr int kLine = 256;
    char line[kLine];
    const int read = ::GetWindowText(window, line, kLine);
    // The buffer takes 255 characters and the terminator, so a count of 255 may mean a cut text
    // and goes the longer way, while 254 is known to be whole. A failed call gives 0 and an empty
    // text.
    if (read < kLine - 1) {
        text.assign(line, static_cast<std::size_t>(std::max(read, 0)));
        return;
    }
    // The extra place is for the terminator; the second resize drops it and fits the string to
    // what was copied. A text of 300 characters goes to 301 and back to 300.
    text.resize(static_cast<std::size_t>(std::max(::GetWindowTextLength(window), 0)) + 1);
    text.resize(static_cast<std::size_t>(std::max(::GetWindowText(window, text.data(), static_cast<int>(text.size())), 0)));
}

}  // namespace

void FwcResultsDialog::Texts(std::vector<DialogControlText>& texts) const
{
    // Entries passed in again are kept and overwritten, so their strings can reuse memory over
    // repeated fills. Entry i belongs to controls_[i], in the template's order.
    texts.resize(controls_.size());
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& control = controls_[i];
        DialogControlText& shown = texts[i];
        shown.control = control.id;
        shown.field = control.field;
        ReadControlText(control.window, shown.text);
    }
}

}  // namespace codecheck
