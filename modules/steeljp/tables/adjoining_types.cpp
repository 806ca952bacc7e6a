// steeljp's buckling types from adjoining members: 5 to 9 from the buckling-axis block, 13 from
// the host's model of the frame; charts 3 and 6 for the pinned and fixed far ends, else 10.
// Types 5 and 7 pin the column's far end, 6 and 8 fix it, 9 takes it from the items.
#include "common/codefw/adjoin/adjoin_service.h"
#include "modules/steeljp/tables/steeljp_tables.h"

namespace steeljp {
namespace {

constexpr SHORT kAdjoining[] = {5, 6, 7, 8, 9, 13};
constexpr codefw::DiagramKindRow kDiagramKinds[] = {{5, 3}, {6, 3}, {7, 6}, {8, 6}};
constexpr SHORT kPinnedFarEnd[] = {5, 7};
constexpr SHORT kFixedFarEnd[] = {6, 8};

}  // namespace

constinit const codefw::AdjoiningTypes kAdjoiningTypes{
    .types = kAdjoining,
    .fromModel = 13,
    .diagramKinds = kDiagramKinds,
    .otherDiagramKind = 10,
    .pinnedFarEnd = kPinnedFarEnd,
    .fixedFarEnd = kFixedFarEnd,
};

std::unique_ptr<codefw::AdjoinComputation> CreateAdjoinService()
{
    return std::make_unique<codefw::ADJOIN_Service>(kAdjoiningTypes);
}

}  // namespace steeljp
