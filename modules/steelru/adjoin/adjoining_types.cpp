// steelru's buckling types from adjoining members. The model of the frame is asked for its span
// count, and the buckling dialog hands the service the flag "the axis's factor is given".
#include "common/codefw/adjoin_data.h"
#include "modules/steelru/adjoin/snip_adjoin.h"

namespace steelru {
namespace {

constexpr SHORT kAdjoining[] = {8, 9, 10, 14};
constexpr codefw::DiagramKindRow kDiagramKinds[] = {{8, 7}, {9, 7}};
constexpr SHORT kPinnedFarEnd[] = {8};
constexpr SHORT kFixedFarEnd[] = {9};

}  // namespace

constinit const codefw::AdjoiningTypes kAdjoiningTypes{
    .types = kAdjoining,
    .fromModel = 14,
    .diagramKinds = kDiagramKinds,
    .otherDiagramKind = 11,
    .pinnedFarEnd = kPinnedFarEnd,
    .fixedFarEnd = kFixedFarEnd,
    .readsSpanCount = true,
    .editCallFlag = codefw::AdjoinInputFlag::factorGivenAtRead,
};

}  // namespace steelru
