// The variant module's own tables. Made up for the tests, each value unlike the first module's.
#include "common/codefw/testing/variant_module/variant_tables.h"

namespace variantmodule {
namespace {

constexpr modulecore::MessageListKind kLists[] = {
    {0x1, 31001},
    {0x8, 31002},
    {0x10000, 31003},
};

// Types 4 and 6 pin the column's far end, 5 and 7 fix it, 8 takes it from the items.
constexpr SHORT kAdjoining[] = {4, 5, 6, 7, 8, 12};
constexpr codefw::DiagramKindRow kDiagramKinds[] = {{4, 2}, {5, 5}, {6, 2}, {7, 5}};
constexpr SHORT kPinnedFarEnd[] = {4, 6};
constexpr SHORT kFixedFarEnd[] = {5, 7};
// Slot 14: 6 for types 4 and 6, 8 for 12, 7 for any other.
constexpr codefw::DiagramKindRow kComputeKinds[] = {{4, 6}, {6, 6}, {12, 8}};
constexpr codefw::HostComputeDescription kHostCompute{.first = 5, .kinds = kComputeKinds, .otherKind = 7};

}  // namespace

const codefw::MessageListTable kVariantMessageLists{
    .lists = kLists,
    .walk = {.compareAfterEmptyLists = false, .fallback = modulecore::kNoMessageList},
};

constinit const codefw::AdjoiningTypes kVariantAdjoiningTypes{
    .types = kAdjoining,
    .fromModel = 12,
    .diagramKinds = kDiagramKinds,
    .otherDiagramKind = 9,
    .pinnedFarEnd = kPinnedFarEnd,
    .fixedFarEnd = kFixedFarEnd,
    .hostCompute = &kHostCompute,
};

// The record has no pipe flag (option 2) and the flanges no axis of their own.
constinit const codefw::ObjectAnswers kVariantAnswers{
    .nonDefaultLoad = std::nullopt,  // from the record's lateral-load types
    .defaultPointPositions = {0.25, 0.75},
    .option2InRecord = false,
    .reserved44 = 0,
    .materialKind = 1,  // steel
    .flangeAxisApplies = 0,
    .supportsLoadLevel = 1,
    .flangeUsesAdjoining = 0,
    .canReport = 1,
    .specialFlag = 1,
};

// Deflection values 1 to 4 pair with the limits of subjects 3, 4, 1 and 2.
constinit const codefw::DeflectionSlots kVariantDeflectionSlots{.subjectOfValue = {3, 4, 1, 2}};

namespace {
constexpr SHORT kHostFactorTypes[] = {4, 5, 6, 10};
}  // namespace

constinit const codefw::HostAdjoiningFactors kVariantHostFactors{.types = kHostFactorTypes, .caseReals = {3, 4}};

}  // namespace variantmodule
