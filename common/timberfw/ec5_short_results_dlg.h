// The short results of a checked timber member at the host's current point and case, as a
// modeless page: stresses with the forces and section values they come from, design strengths,
// factors, buckling and lateral-buckling values with a picture of each system, the rows of the
// results table for tapered and curved beams and fire design, and the verification lines. It
// only displays: every data exchange toward the controls refills them from the holder.
#pragma once

#include <string>
#include <vector>

#include "common/timberfw/results_dlg_picture.h"
#include "common/timberfw/results_page.h"

namespace timberfw {

class EC5_Context;
class EC5_Results;

class WOODEU_ShortResultsDlg : public ResultsPage {
public:
    static constexpr int kTemplateId = 12063;
    static constexpr int kLateralBucklingPicture = 1006;
    static constexpr int kSecondPicture = 1008;
    static constexpr int kBucklingPictureY = 1005;
    static constexpr int kBucklingPictureZ = 1007;

    // holder is owned by owner, on which the dialog holds a reference (see ResultsPage).
    WOODEU_ShortResultsDlg(EC5_Results* holder, IQDsnMembRes* owner) : ResultsPage(holder, owner) {}
    ~WOODEU_ShortResultsDlg() override = default;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    void FillLines(const EC5_Context& context);
    void ShowPictures(const EC5_Context& context);

    ResultsPicture lateralBuckling_;  // 1006
    CStatic secondPicture_;           // 1008: keeps the template's own content
    ResultsPicture bucklingY_;        // 1005
    ResultsPicture bucklingZ_;        // 1007
};

// The text of one control the dialog fills; the module's catalogue gives them by control id.
struct ShortResultsLine {
    int control;
    std::string text;
};

}  // namespace timberfw
