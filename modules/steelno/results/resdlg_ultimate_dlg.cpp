#include "modules/steelno/results/resdlg_ultimate_dlg.h"

#include <optional>

#include "common/codefw/picture_coefficients.h"
#include "common/codefw/results/result_picture.h"
#include "modules/steelno/tables/picture_kind.h"

namespace steelno {
namespace {

using codefw::ResultPicture;
using Choice = std::optional<ResultPicture>;

// A buckling type of the no-choice index or more shows the single picture of kind 7.
ResultPicture BucklingPicture(SHORT type)
{
    if (type >= codefw::kNoChoiceIndex) return {kPictureNoChoice, 0};
    return {kPictureBuckling, type};
}

// A load type below 0 plays no part: no picture, the control is hidden.
Choice LoadTypePicture(SHORT type)
{
    if (type < 0) return std::nullopt;  // kLoadTypeNotShown
    return ResultPicture{kPictureLoadType, type};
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

Choice ShownLoadTypeY(RES_Results& r)
{
    SHORT type = -1;
    r.GetLoadTypeY(type);
    return LoadTypePicture(type);
}

Choice ShownLoadTypeZ(RES_Results& r)
{
    SHORT type = -1;
    r.GetLoadTypeZ(type);
    return LoadTypePicture(type);
}

Choice ShownLatBuckling(RES_Results& r)
{
    SHORT on = 0;
    r.IsLatBuckOn(on);
    return ResultPicture{kPictureLatBuckType, on};
}

}  // namespace

// The pictures in the order they are set up: the control, its choice (none: the control is
// hidden) and the pixels its item grows by.
struct RESDLG_UltimateDlg::PictureRow {
    int control;
    Choice (*choice)(RES_Results& results);
    int grow;
};

const RESDLG_UltimateDlg::PictureRow RESDLG_UltimateDlg::kPictures[] = {
    {1005, &ShownBuckTypeY, 1}, {1007, &ShownBuckTypeZ, 0},  {1009, &ShownLoadTypeY, 1},
    {1010, &ShownLoadTypeZ, 0}, {1006, &ShownLatBuckling, 1},
};

// The pictures only show the state: every one that loads is disabled; one that does not load
// leaves its control as the template made it.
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
        if (codefw::ShowResultPicture(pictures_[i], *this, row.control, *choice, row.grow) && item)
            item->EnableWindow(FALSE);
    }
    UpdateData(FALSE);
    return TRUE;
}

std::unique_ptr<codefw::ResultsDialog> CreateUltimateDialog(const codefw::RTF_Results& results)
{
    return std::make_unique<RESDLG_UltimateDlg>(results);
}

}  // namespace steelno
