#include "modules/steelru/results/resdlg_ultimate_dlg.h"

#include <optional>

#include "common/codefw/picture_coefficients.h"
#include "common/codefw/results/result_picture.h"
#include "modules/steelru/tables/picture_kind.h"

namespace steelru {
namespace {

using codefw::ResultPicture;
using Choice = std::optional<ResultPicture>;

// A buckling type of the no-choice index or more shows the empty-choice picture.
ResultPicture BucklingPicture(SHORT type)
{
    if (type >= codefw::kNoChoiceIndex) return {kPictureNoChoice, 0};
    return {kPictureBuckling, type};
}

// A moment diagram of -1 plays no part: no picture.
Choice MomentDiagram(SHORT code)
{
    if (code == -1) return std::nullopt;
    return ResultPicture{kPictureLatBuckParams, code};
}

Choice ShownBuckTypeY(RES_Results& r)
{
    SHORT type = 0;
    r.GetBuckTypeY(type);
    return BucklingPicture(type);
}

Choice ShownBuckTypeZ(RES_Results& r)
{
    SHORT type = 0;
    r.GetBuckTypeZ(type);
    return BucklingPicture(type);
}

Choice ShownMomentY(RES_Results& r)
{
    SHORT code = -1;
    r.GetLoadTypeY(code);
    return MomentDiagram(code);
}

Choice ShownMomentZ(RES_Results& r)
{
    SHORT code = -1;
    r.GetLoadTypeZ(code);
    return MomentDiagram(code);
}

Choice ShownLatBuckState(RES_Results& r)
{
    SHORT state = 0;
    r.GetLatBuckState(state);
    return ResultPicture{kPictureLatBuckResult, state};
}

// The load level shows only while lateral buckling was checked.
Choice ShownLoadLevel(RES_Results& r)
{
    SHORT state = 0;
    r.GetLatBuckState(state);
    if (state <= 0) return std::nullopt;
    return ResultPicture{kPictureLoadLevel, r.GetMembDef().LoadLevel};
}

}  // namespace

// The pictures in the order they are set up: the control, its choice (none: the control is
// hidden), the pixels its item grows by, and whether it is made visible.
struct RESDLG_UltimateDlg::PictureRow {
    int control;
    Choice (*choice)(RES_Results& results);
    int grow;
    bool shown;
};

const RESDLG_UltimateDlg::PictureRow RESDLG_UltimateDlg::kPictures[] = {
    {1005, &ShownBuckTypeY, 1, false}, {1009, &ShownMomentY, 1, true},    {1007, &ShownBuckTypeZ, 0, false},
    {1010, &ShownMomentZ, 1, true},  {1006, &ShownLatBuckState, 1, false}, {1008, &ShownLoadLevel, 1, true},
};

// The pictures only show the state: every one that loads is disabled.
BOOL RESDLG_UltimateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const PictureRow& row = kPictures[i];
        CWnd* item = GetDlgItem(row.control);
        const Choice choice = row.choice(Lines());
        if (!choice) {
            if (item) item->ShowWindow(SW_HIDE);
            continue;
        }
        if (!codefw::ShowResultPicture(pictures_[i], *this, row.control, *choice, row.grow) || !item) continue;
        if (row.shown) item->ShowWindow(SW_SHOWNORMAL);
        item->EnableWindow(FALSE);
    }
    UpdateData(FALSE);
    return TRUE;
}

std::unique_ptr<codefw::ResultsDialog> CreateUltimateDialog(const codefw::RTF_Results& results)
{
    return std::make_unique<RESDLG_UltimateDlg>(results);
}

}  // namespace steelru
