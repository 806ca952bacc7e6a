// The deflection and displacement results of a checked timber member, as a modeless page: the
// line, verdict and governing case of each check, grouped by check with the group shown only
// for an active check, the "not analysed" text of a family without an active check, and two
// fixed sketches. It only displays: every data exchange toward the controls refills it.
#pragma once

#include <string>
#include <vector>

#include "common/timberfw/results_dlg_picture.h"
#include "common/timberfw/results_page.h"

namespace timberfw {

class EC5_Context;
class EC5_Results;

class WOODEU_DispResultsDlg : public ResultsPage {
public:
    static constexpr int kTemplateId = 12065;
    static constexpr int kDeflectionSketch = 2047;
    static constexpr int kDisplacementSketch = 2049;
    static constexpr UINT kDeflectionBitmap = 1003;
    static constexpr UINT kDisplacementBitmap = 1004;

    // holder is owned by owner, on which the dialog holds a reference (see ResultsPage).
    WOODEU_DispResultsDlg(EC5_Results* holder, IQDsnMembRes* owner) : ResultsPage(holder, owner) {}
    ~WOODEU_DispResultsDlg() override = default;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    void Fill(const EC5_Context& context);

    ResultsPicture deflection_;    // 2047
    ResultsPicture displacement_;  // 2049
};

// A group control of one check and whether it is shown.
struct DispGroupState {
    int control;
    bool shown;
};
// The texts of the line controls by control id, and the group controls with their state.
struct DispResultsContent {
    std::vector<std::pair<int, std::string>> lines;
    std::vector<DispGroupState> groups;
};
DispResultsContent DispResultsLines(const EC5_Context& context);

}  // namespace timberfw
