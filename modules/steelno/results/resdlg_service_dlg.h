// The serviceability results page: it shows only what its template holds and sets no text of
// its own.
#pragma once

#include "common/codefw/results/results_dialog.h"

namespace steelno {

using RESDLG_ServiceDlg = codefw::TemplateOnlyResultsDialog;

}  // namespace steelno
