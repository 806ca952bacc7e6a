// The results dialog runner: a modeless page over its own copy of the results whose static texts
// show the module's lines, one line operation per control. It edits nothing. A module derives its
// dialog from it for its pictures; the line table is the module's.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "common/codefw/results/report_keys.h"
#include "platform/ui/afxwin.h"

namespace codefw {

struct LineControl {
    int id;
    ResultLineFn line;
};

class ResultsDialog : public CDialog {
public:
    // Copies the results (definition, record, host data and unit service) into results of the
    // same module.
    ResultsDialog(const RTF_Results& results, std::span<const LineControl> controls);

    // The dialog's own copy.
    RTF_Results& Results() { return *results_; }
    const RTF_Results& Results() const { return *results_; }

    // Once its window is made, the object frees itself when the window is destroyed; before
    // that its creator owns it.
    void DeleteWithWindow() { deleteWithWindow_ = true; }

protected:
    // Loading writes every line into its control; saving changes nothing.
    void DoDataExchange(CDataExchange* exchange) override;
    void PostNcDestroy() override;

private:
    std::unique_ptr<RTF_Results> results_;
    std::span<const LineControl> controls_;
    bool deleteWithWindow_ = false;
};

// A results page that shows only what its template holds and sets no text of its own.
class TemplateOnlyResultsDialog final : public ResultsDialog {
public:
    explicit TemplateOnlyResultsDialog(const RTF_Results& results) : ResultsDialog(results, {}) {}
    ~TemplateOnlyResultsDialog() override = default;

    static std::unique_ptr<ResultsDialog> Create(const RTF_Results& results)
    {
        return std::make_unique<TemplateOnlyResultsDialog>(results);
    }
};

// Opens the module's results dialog modeless from the language library's template under parent,
// loading the library (the module's language name, language 0) when none is held. The dialog
// works on its own copy of the results and frees itself with its window; earlier dialogs stay
// open. Its window; null on failure or for a module without a results dialog.
HWND ShowResultsDialog(RTF_Results& results, HWND parent);
// The same for the module's serviceability results dialog.
HWND ShowServiceDialog(RTF_Results& results, HWND parent);
// Whether the results' module context holds a language library, the module's loaded when it held
// none; false without a context.
bool HoldsResultsLanguage(RTF_Results& results);

// A report key as a template argument.
template <std::size_t N>
struct LineKey {
    constexpr LineKey(const char (&key)[N]) { std::copy_n(key, N, text); }  // NOLINT: implicit from a literal
    char text[N];
};

// The value line of a report key through the module's class of lines (its GetValueLine), as a
// page's line table takes it.
template <class Lines, LineKey Key>
void ValueLineOf(RTF_Results& results, std::string& line)
{
    static_cast<Lines&>(results).GetValueLine(Key.text, line);
}

// A module's results dialog over its class of result lines (derived from RTF_Results).
template <class ResultLines>
class ResultsDialogOf : public ResultsDialog {
public:
    using ResultsDialog::ResultsDialog;

    // The dialog's own copy of the lines.
    ResultLines& Lines() { return static_cast<ResultLines&>(Results()); }
};

}  // namespace codefw
