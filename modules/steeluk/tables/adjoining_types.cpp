// steeluk's support conditions whose effective-length factor the host computes from the adjoining
// members, and what its adjoin service tells the host's tool of them: the chart family (4 for the
// conditions 4 and 5, 8 for any other) and slot 14's description of the bound axis (3, the kind
// of the condition: 4 for 5, 5 for 6, 3 for any other, and whether the definition gives the
// factor). The adjoin edit call's flag is whether the axis's factor is given.
#include "common/codefw/adjoining_types.h"
#include "modules/steeluk/tables/steeluk_tables.h"

namespace steeluk {
namespace {

constexpr SHORT kBsAdjoiningConditions[] = {4, 5, 6, 10};
constexpr codefw::DiagramKindRow kBsDiagramKinds[] = {{4, 4}, {5, 4}};
constexpr codefw::DiagramKindRow kBsComputeKinds[] = {{5, 4}, {6, 5}};
constexpr codefw::HostComputeDescription kBsHostCompute{.first = 3, .kinds = kBsComputeKinds, .otherKind = 3};

}  // namespace

constinit const codefw::AdjoiningTypes kAdjoiningTypes{
    .types = kBsAdjoiningConditions,
    .diagramKinds = kBsDiagramKinds,
    .otherDiagramKind = 8,
    .editCallFlag = codefw::AdjoinInputFlag::factorGivenAtRead,
    .hostCompute = &kBsHostCompute,
};

}  // namespace steeluk
