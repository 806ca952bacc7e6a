// The serviceability results page: it shows only what its template holds and sets no text of
// its own.
#pragma once

#include <memory>

#include "common/codefw/results/results_dialog.h"

namespace steelno {

class RESDLG_ServiceDlg final : public codefw::ResultsDialog {
public:
    explicit RESDLG_ServiceDlg(const codefw::RTF_Results& results) : ResultsDialog(results, {}) {}
    ~RESDLG_ServiceDlg() override = default;
};

// The module's serviceability results dialog over a copy of results.
std::unique_ptr<codefw::ResultsDialog> CreateServiceDialog(const codefw::RTF_Results& results);

}  // namespace steelno
