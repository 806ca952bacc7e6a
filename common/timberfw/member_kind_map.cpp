/*
 * Translates member type numbers by a table that is its own inverse: 3 gives 4, and 4 gives 3
 * back.
 */
#include "common/timberfw/member_kind_map.h"

namespace timberfw {
namespace {

struct KindPair {
    LONG from;
    LONG to;
};

constexpr KindPair kKindMap[] = {{2, 2}, {3, 4}, {4, 3}};
constexpr LONG kOtherKind = 1;

}  // namespace

LONG MapMemberKind(LONG value)
{
    for (const KindPair& pair : kKindMap)
        if (pair.from == value) return pair.to;
    return kOtherKind;
}

}  // namespace timberfw
