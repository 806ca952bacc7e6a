#include "modules/woodpol/results/resdlg_ultimate_dlg.h"

#include <iterator>
#include <optional>

#include "common/codefw/picture_coefficients.h"
#include "common/codefw/results/result_picture.h"
#include "modules/woodpol/results/pn_items_rules.h"
#include "modules/woodpol/results/pn_report_keys.h"
#include "modules/woodpol/results/pn_value_lines.h"
#include "modules/woodpol/tables/pn_picture_kinds.h"

namespace woodpol {
namespace {

using codefw::ResultPicture;
using codefw::RTF_Results;

// A buckling type of the no-choice index or more shows the user's picture.
template <SHORT (*Type)(codefw::TAB_Record&)>
std::optional<ResultPicture> PnBucklingPicture(RTF_Results& r)
{
    const SHORT type = Type(r);
    if (type >= codefw::kNoChoiceIndex) return ResultPicture{kPnPictureUser, 0};
    return ResultPicture{kPnPictureBuckling, type};
}

// Position 0 without lateral buckling; else the type of the compressed edge (the upper one when
// its bending stress is a compression) one on.
std::optional<ResultPicture> PnLateralTypePicture(RTF_Results& r)
{
    if (PnLatBuckChecked(r) == 0) return ResultPicture{kPnPictureLateralType, 0};
    return ResultPicture{kPnPictureLateralType, static_cast<SHORT>(PnLatBuckType(r) + 1)};
}

// Only with lateral buckling; the control is hidden without.
std::optional<ResultPicture> PnLoadLevelPicture(RTF_Results& r)
{
    if (PnLatBuckChecked(r) == 0) return std::nullopt;
    return ResultPicture{kPnPictureLoadLevel, items::Def(r).LoadLevel};
}

// In the order they are set up; each item one pixel larger than its bitmap but that of 1007.
constexpr codefw::ResultPictureRow<RTF_Results> kPnResultPictures[] = {
    {1005, &PnBucklingPicture<&PnBuckTypeY>, 1, false},
    {1007, &PnBucklingPicture<&PnBuckTypeZ>, 0, false},
    {1006, &PnLateralTypePicture, 1, false},
    {1008, &PnLoadLevelPicture, 1, true},
};
static_assert(std::size(kPnResultPictures) == kUltimatePictureCount);

}  // namespace

std::span<const codefw::ResultPictureRow<RTF_Results>, kUltimatePictureCount> UltimateDialogPictures()
{
    return kPnResultPictures;
}

}  // namespace woodpol
