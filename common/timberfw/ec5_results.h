// The results holder of a timber member's results object: the context through which the results
// side reads the record, the definition, the host data and the texts, the input of the detailed
// checks and the checks themselves, and the report mode. The main mode answers the keys of the
// main report; the detailed mode, on only while the detailed-checks dialog runs, answers those
// of the detailed report, so every template or key request that comes back from the host during
// that dialog is one of the detailed report.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_detail_checks.h"
#include "common/timberfw/ec5_detail_input.h"
#include "platform/com/types.h"

struct IQDsnMembRes;

namespace timberfw {

class WOODEU_ShortResultsDlg;
class WOODEU_DispResultsDlg;

class EC5_Results {
public:
    // Runs the modal detailed-checks dialog over the holder's input and checks; the owner is
    // the results object the dialog hands to the host. Called with the detailed mode on.
    using DetailDialogRunner = std::function<void(EC5_Results& holder, IQDsnMembRes* owner, LONG parent)>;

    // The detailed checks are made by the module's catalogues or by the factory given.
    using DetailChecksFactory = std::unique_ptr<EC5_DetailChecks> (*)(const EC5_Context& context);
    EC5_Results();
    explicit EC5_Results(DetailChecksFactory factory);
    EC5_Results(const EC5_Results&) = delete;
    EC5_Results& operator=(const EC5_Results&) = delete;

    // Fills the context once, right after construction; none of the objects is owned.
    void Init(EC5_HostData* hostData, EC5_CalcRecord* record, MEMB_Definition* definition, LangDllHolder* holder);
    void SetDetailDialogRunner(DetailDialogRunner runner) { runner_ = std::move(runner); }

    EC5_Context& Context() { return context_; }
    const EC5_Context& Context() const { return context_; }
    EC5_DetailInput& DetailInput() { return input_; }
    // The module's detailed checks (its catalogues' factory), over the holder's context and input.
    EC5_DetailChecks& DetailChecks() { return *checks_; }
    const EC5_DetailChecks& DetailChecks() const { return *checks_; }
    bool DetailedMode() const { return detailed_; }
    // The detailed mode for a host that runs the detailed checks without their dialog.
    void SetDetailedMode(bool on) { detailed_ = on; }
    // Every check off and every value 0, over the member length of the definition.
    void ClearDetailInput();

    // The report template: the detailed report's in the detailed mode, else the main report's.
    std::string GetTemplateName() const;
    // The keys of the report of the current mode; the caller's arguments go on unchanged.
    int ConditionKey(std::string& key) const;
    int ValueKey(const std::string& key, std::string& first, std::string& second) const;
    int CountKey(const std::string& key) const;
    int TitleKey(std::string& key) const;

    // The results table (rows 0 to GetLastRowCode).
    LONG GetLastRowCode() const;
    int IsRowVisible(LONG row) const;
    SHORT GetRowGroup(LONG row) const;
    std::string RowText(LONG row, LONG column) const;
    // The same, viewed where it stands or made in buffer (its storage kept); the view holds until
    // the next text.
    std::string_view RowText(LONG row, LONG column, std::string& buffer) const;
    // A cell of the grid table: its text, empty set to 1 when it has none, 0 otherwise.
    std::string GetTableCell(LONG row, LONG column, LONG& empty) const;

    // The modeless results dialogs over this holder: each call opens a new one under parent
    // (its language library loaded first, its template fetched from it) and answers its window;
    // 0, and no window, without a language library or template. A dialog holds a reference on
    // owner, the results object that owns this holder, while it is open.
    LONG ShowShortResults(LONG parent, IQDsnMembRes* owner = nullptr);
    LONG ShowDispResults(LONG parent, IQDsnMembRes* owner = nullptr);
    // The last dialog of each kind opened. Borrowed: a dialog frees itself with its window, so
    // the pointer may name one already gone; compare it, never use it.
    const WOODEU_ShortResultsDlg* GetShortResultsDlg() const { return shortResultsDlg_; }
    const WOODEU_DispResultsDlg* GetDispResultsDlg() const { return dispResultsDlg_; }
    // Runs the detailed checks' dialog in the detailed mode, over the member length of the
    // definition; 1.
    int ShowDetailChecks(LONG parent, IQDsnMembRes* owner);

private:
    // The language library loaded and the template found in it, else false.
    bool FetchResultsTemplate(int id);
    template <class Dialog>
    LONG OpenResultsDialog(LONG parent, IQDsnMembRes* owner, const Dialog*& last);

    EC5_Context context_;
    EC5_DetailInput input_{};
    std::unique_ptr<EC5_DetailChecks> checks_;
    bool detailed_ = false;
    DetailDialogRunner runner_;
    const WOODEU_ShortResultsDlg* shortResultsDlg_ = nullptr;
    const WOODEU_DispResultsDlg* dispResultsDlg_ = nullptr;
};

}  // namespace timberfw
