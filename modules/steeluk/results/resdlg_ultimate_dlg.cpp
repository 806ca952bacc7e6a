#include "modules/steeluk/results/resdlg_ultimate_dlg.h"

#include <iterator>
#include <optional>

#include "common/codefw/results/result_picture.h"
#include "modules/steeluk/tables/picture_kind.h"

namespace steeluk {
namespace {

using codefw::ResultPicture;

// A buckling type of the no-choice index or more shows the user picture (kind 8).
template <auto Getter>
constexpr auto UkBucklingPicture = &codefw::ChoicePictureOf<Getter, kPictureBuckling, kPictureNoChoice, RES_Results>;

std::optional<ResultPicture> UkLatBuckPicture(RES_Results& r)
{
    return ResultPicture{kPictureLatBuckType, codefw::StateOf<&RES_Results::GetLatBuckType>(r)};
}

// In the order they are set up, each at the bitmap's size; a picture that loads is disabled.
constexpr codefw::ResultPictureRow<RES_Results> kUkResultPictures[] = {
    {1005, UkBucklingPicture<&RES_Results::GetBuckTypeY>, 0, false},
    {1007, UkBucklingPicture<&RES_Results::GetBuckTypeZ>, 0, false},
    {1006, &UkLatBuckPicture, 0, false},
};
static_assert(std::size(kUkResultPictures) == kUltimatePictureCount);

}  // namespace

std::span<const codefw::ResultPictureRow<RES_Results>, kUltimatePictureCount> UltimateDialogPictures()
{
    return kUkResultPictures;
}

}  // namespace steeluk
