// The host's results dialog of a framework-C code, headless: made once from its template in the
// host's text library (dsn_001.dll) and filled by each presentation in turn. The host fills its
// own fields from the presentation's answers (SlendY, SlendZ, Ratio and the Object_* operations;
// a field whose operation answers 0 is cleared), then hands the presentation the dialog for the
// module's own fields (Objects_Code, which sets them by number through ShowObject).
#pragma once

#include <string>
#include <vector>

#include "host/memberrun/check_run.h"
#include "platform/dynlib/dynlib.h"
#include "platform/ui/cdialog.h"

class CALC_ResultsPresentationInterface;

namespace codecheck {

class FwcResultsDialog {
public:
    // The template of the host's text library in folder; throws std::runtime_error naming the
    // library or the template that is missing.
    explicit FwcResultsDialog(const std::string& folder);
    ~FwcResultsDialog();
    FwcResultsDialog(const FwcResultsDialog&) = delete;
    FwcResultsDialog& operator=(const FwcResultsDialog&) = delete;

    // Every control cleared, then filled by the presentation; the controls with a number, in
    // the template's order. The presentation is left without the dialog.
    std::vector<DialogControlText> Fill(CALC_ResultsPresentationInterface& presentation);
    // The same into texts, whose storage is kept.
    void Fill(CALC_ResultsPresentationInterface& presentation, std::vector<DialogControlText>& texts);

private:
    // A control with a number, found once: the dialog's own lookup walks every control.
    struct Control {
        LONG id;
        const char* field;
        HWND window;
    };

    void FillHostFields(CALC_ResultsPresentationInterface& presentation);
    void SetText(LONG control, const char* text) const;
    void Texts(std::vector<DialogControlText>& texts) const;

    std::vector<Control> controls_;
    HMODULE library_ = nullptr;
    const platform::resources::DialogTemplate* template_ = nullptr;
    CDialog dialog_;
};

}  // namespace codecheck
