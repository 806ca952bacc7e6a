// steelno's buckling types from adjoining members: the framework's numbers one lower.
#include "common/codefw/adjoin/adjoin_service.h"
#include "modules/steelno/adjoin/ns_adjoin.h"

namespace steelno {
namespace {

constexpr SHORT kAdjoining[] = {4, 5, 6, 7, 8, 12};
// Pairs of type and diagram kind. Types 8 and 12 have no row, so they get otherDiagramKind, 10.
constexpr codefw::DiagramKindRow kDiagramKinds[] = {{4, 3}, {5, 3}, {6, 6}, {7, 6}};
constexpr SHORT kPinnedFarEnd[] = {4, 6};
constexpr SHORT kFixedFarEnd[] = {5, 7};

}  // namespace

// constinit makes the compiler refuse an initialiser that needs run time, so the table is complete
// before any dynamic initialisation in another source file can read it.
constinit const codefw::AdjoiningTypes kAdjoiningTypes{
    .types = kAdjoining,
    .fromModel = 12,
    .diagramKinds = kDiagramKinds,
    .otherDiagramKind = 10,
    .pinnedFarEnd = kPinnedFarEnd,
    .fixedFarEnd = kFixedFarEnd,
    .editCallFlag = codefw::AdjoinInputFlag::factorGivenAtRead,
};

std::unique_ptr<codefw::AdjoinComputation> CreateAdjoinService()
{
    return std::make_unique<codefw::ADJOIN_Service>(kAdjoiningTypes);
}

}  // namespace steelno
