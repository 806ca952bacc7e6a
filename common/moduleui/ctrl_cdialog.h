// CTRL_CDialog: the base of the parameter dialogs. The template comes from the module's language
// library by number; edit fields show values in the user's units through the host's unit
// service. What a framework adds (the module icon, a caption ending in the design code's name,
// context help from the module's help file, how a run answers) its DialogPolicy says.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/modulecore/language_library.h"
#include "common/modulecore/unit_basic.h"
#include "common/moduleui/dialog_policy.h"
#include "hostapi/host_unit_service.h"
#include "platform/com/comptr.h"
#include "platform/ui/afxwin.h"

namespace moduleui {

class CTRL_CDialog : public CDialog, public modulecore::UNIT_Proper {
public:
    // The help context of a dialog is its template number plus this.
    static constexpr DWORD_PTR kHelpContextBase = 0x20000;

    // parent (may be null) owns the dialog's window; library supplies the template and outlives
    // the dialog.
    CTRL_CDialog(int templateId, CWnd* parent, const modulecore::LanguageLibrary* library, const DialogPolicy& policy);
    // Frees the icon, lets go of the unit service.
    ~CTRL_CDialog() override;

    // modal: as the policy's modal result says (0 when the run could not be set up); modeless:
    // 1 when the window was made. 0 without a loaded language library or without the template.
    virtual int Run(int modal);
    // A page of another dialog copies its working values out; the owner calls it on accepting.
    virtual void CommitData() {}

    int TemplateId() const { return templateId_; }

    BOOL OnInitDialog() override;
    // ID_HELP opens the dialog's topic in the help file the policy names.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // WM_HELP goes to OnHelp when the policy has help of its own.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // WM_HELP (F1); lParam is the HELPINFO record.
    LRESULT OnHelp(WPARAM wParam, LPARAM lParam);

    // The unit kind of a number without unit.
    static constexpr int kDimensionless = 0;

    // The unit kind of an edit control; a control given twice keeps the later kind.
    void SetUnitType(int controlId, int kind);
    // The unit name as the control's text; nothing without a unit service.
    void SetUnitLabel(int controlId, int kind);
    // Without a unit service text and value stay as they are.
    void FormatUnitValue(int kind, double value, std::string& text);
    void ParseUnitValue(int kind, const std::string& text, double& value);
    // What one unit of the kind is in the stored unit; 1 without a unit service or when the host
    // gives no finite positive factor, so values show and read as stored.
    double UnitScale(int kind);
    // A numeric edit field in the unit of its kind; an edit without a CEdit object or a unit
    // kind is exchanged as a plain number. The policy says whether "," reads as ".".
    void DDX_UnitValue(CDataExchange* exchange, int controlId, double& value);
    // As DDX_UnitValue, for a field that takes only a number: a text that is not one decimal
    // number to its end in a double's range (blanks around it allowed), or a value that is not
    // finite in the unit, is refused with the framework's message and the value stays. A unit field without a unit
    // service shows nothing and keeps its value, so its empty text is no refusal.
    void DDX_FiniteUnitValue(CDataExchange* exchange, int controlId, double& value);
    // The numbers of a list text (blanks separate them, "," read as the policy says), each one
    // number to its end, times scale; none when a token is no number or its value is not finite.
    std::optional<std::vector<double>> ParseNumberList(const std::string& text, double scale) const;
    // The numbers of a list edit as ParseNumberList reads them; a list it reads as none is refused
    // as above.
    std::vector<double> ReadNumberList(CDataExchange* exchange, int controlId, double scale);
    // On a saving exchange, a list edit that ReadNumberList refuses is refused.
    void DDV_FiniteList(CDataExchange* exchange, int controlId, double scale);
    // The controls into the dialog's values for a click on check box checkId. When a value is
    // refused the click is undone (the box shows what it showed before), so that nothing it
    // switches hides the text still to be mended: false.
    bool ReadForClick(int checkId);
    // A typed value with "," read as a decimal point as the policy says (every one, or the first).
    std::string TypedNumber(const std::string& typed) const;
    // The framework's message that a number was expected, then the exchange fails.
    [[noreturn]] static void RefuseNumber(CDataExchange* exchange);

    // UNIT_Basic: failures show nothing; the unit service is made on first need (borrowed).
    void OnValueFailure(int) override {}
    void OnNameFailure(int) override {}
    HostUnitService* GetUnitService() override;
    HostUnitService* CreateUnitService();

protected:
    // The window that owns the dialog from the next run on (may be null).
    void SetParentWnd(CWnd* parent) { parent_ = parent; }

private:
    int RunModal(const modulecore::DialogTemplate* found);
    int RunModeless(const modulecore::DialogTemplate* found);
    void LoadModuleIcon();
    // The unit kind of a control; false when it has none.
    bool FindUnitType(int controlId, int& kind) const;

    int templateId_;
    CWnd* parent_;
    const modulecore::LanguageLibrary* library_;
    DialogPolicy policy_;
    HICON icon_;
    std::vector<std::pair<int, int>> unitTypes_;  // {control id, unit kind}
    platform::ComPtr<HostUnitService> units_;
};

}  // namespace moduleui
