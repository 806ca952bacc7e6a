#include "modules/steelru/results/resdlg_ultimate_dlg.h"

#include <iterator>
#include <optional>

#include "common/codefw/results/result_picture.h"
#include "modules/steelru/tables/picture_kind.h"

namespace steelru {
namespace {

using codefw::ResultPicture;
using codefw::StateOf;
using Choice = std::optional<ResultPicture>;

// A buckling type of the no-choice index or more shows the no-choice picture.
template <auto Getter>
constexpr auto SnipBucklingPicture = &codefw::ChoicePictureOf<Getter, kPictureBuckling, kPictureNoChoice, RES_Results>;

// A moment diagram of -1 plays no part: no picture.
template <auto Getter>
Choice SnipMomentDiagram(RES_Results& r)
{
    const SHORT code = StateOf<Getter>(r);
    if (code == -1) return std::nullopt;
    return ResultPicture{kPictureLatBuckParams, code};
}

Choice ShownLatBuckState(RES_Results& r)
{
    return ResultPicture{kPictureLatBuckResult, StateOf<&RES_Results::GetLatBuckState>(r)};
}

// The load level shows only while lateral buckling was checked.
Choice ShownLoadLevel(RES_Results& r)
{
    if (StateOf<&RES_Results::GetLatBuckState>(r) <= 0) return std::nullopt;
    return ResultPicture{kPictureLoadLevel, r.GetMembDef().LoadLevel};
}

// In the order they are set up.
constexpr codefw::ResultPictureRow<RES_Results> kSnipResultPictures[] = {
    {1005, SnipBucklingPicture<&RES_Results::GetBuckTypeY>, 1, false},
    {1009, &SnipMomentDiagram<&RES_Results::GetLoadTypeY>, 1, true},
    {1007, SnipBucklingPicture<&RES_Results::GetBuckTypeZ>, 0, false},
    {1010, &SnipMomentDiagram<&RES_Results::GetLoadTypeZ>, 1, true},
    {1006, &ShownLatBuckState, 1, false},
    {1008, &ShownLoadLevel, 1, true},
};
static_assert(std::size(kSnipResultPictures) == kUltimatePictureCount);

}  // namespace

std::span<const codefw::ResultPictureRow<RES_Results>, kUltimatePictureCount> UltimateDialogPictures()
{
    return kSnipResultPictures;
}

}  // namespace steelru
