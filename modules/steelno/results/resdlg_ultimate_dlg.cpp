#include "modules/steelno/results/resdlg_ultimate_dlg.h"

#include <iterator>
#include <optional>

#include "common/codefw/results/result_picture.h"
#include "modules/steelno/tables/picture_kind.h"

namespace steelno {
namespace {

using codefw::ResultPicture;
using codefw::StateOf;
using Choice = std::optional<ResultPicture>;

// A buckling type of the no-choice index or more shows the single picture of kind 7.
template <auto Getter>
constexpr auto NsBucklingPicture = &codefw::ChoicePictureOf<Getter, kPictureBuckling, kPictureNoChoice, RES_Results>;

// A load type below 0 plays no part (kLoadTypeNotShown): no picture, the control is hidden.
template <auto Getter>
Choice NsLoadTypePicture(RES_Results& r)
{
    const SHORT type = StateOf<Getter>(r);
    if (type < 0) return std::nullopt;
    return ResultPicture{kPictureLoadType, type};
}

Choice NsLatBuckPicture(RES_Results& r)
{
    return ResultPicture{kPictureLatBuckType, StateOf<&RES_Results::IsLatBuckOn>(r)};
}

// In the order they are set up; the template's 1008 never shows a picture.
constexpr codefw::ResultPictureRow<RES_Results> kNsResultPictures[] = {
    {1005, NsBucklingPicture<&RES_Results::GetBuckTypeY>, 1, false},
    {1007, NsBucklingPicture<&RES_Results::GetBuckTypeZ>, 0, false},
    {1009, &NsLoadTypePicture<&RES_Results::GetLoadTypeY>, 1, false},
    {1010, &NsLoadTypePicture<&RES_Results::GetLoadTypeZ>, 0, false},
    {1006, &NsLatBuckPicture, 1, false},
};
static_assert(std::size(kNsResultPictures) == kUltimatePictureCount);

}  // namespace

std::span<const codefw::ResultPictureRow<RES_Results>, kUltimatePictureCount> UltimateDialogPictures()
{
    return kNsResultPictures;
}

}  // namespace steelno
