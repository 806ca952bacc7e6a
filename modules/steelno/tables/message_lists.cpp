// The warnings of steelno's checks: the results record's flag bit and the language string of
// each list. The host's index counts the lists that hold a member; one beyond them finds none.
#include "modules/steelno/calc/code_result.h"
#include "modules/steelno/tables/host_tables.h"

namespace steelno {
namespace {

constexpr modulecore::MessageListKind kNsLists[] = {
    {kFlagNoEffectiveSection, 507},
    {kFlagNoLateralBuckling, 508},
    {kFlagUnsupportedShape, 509},
    {kFlagElasticModulusY, 512},
    {kFlagElasticModulusZ, 513},
};

}  // namespace

constinit const codefw::MessageListTable kMessageLists{
    .lists = kNsLists,
    .walk = {.compareAfterEmptyLists = false, .fallback = modulecore::kNoMessageList},
};

}  // namespace steelno
