// steelru's defaults by member type: the name's text and the fields that differ from the struct.
#include <algorithm>
#include <iterator>
#include <utility>

#include "modules/steelru/definition/memb_def_record.h"

namespace steelru {
namespace {

struct MemberTypeDefaults {
    LONG memberType;
    UINT nameId;
    void (*apply)(MembDefRecord&);
};

constexpr UINT kNameOfOtherMemberTypes = 21026;

// Member type 3 keeps the struct's buckling types 13 and lateral buckling 1.
constexpr MemberTypeDefaults kMemberTypeDefaults[] = {
    {3, 21028,
     [](MembDefRecord& r) {
         r.LoadLevel = 0;
         r.LimitSwitches[2] = r.LimitSwitches[3] = 1;
     }},
    {4, 21027,
     [](MembDefRecord& r) {
         r.BuckTypeY = r.BuckTypeZ = 0;
         r.LaterBuck = 0;
         r.LoadLevel = 0;
         r.LimitSwitches[0] = r.LimitSwitches[1] = 1;
     }},
};

void ApplyOtherMemberType(MembDefRecord& r)
{
    r.LaterBuck = 0;
    r.LoadLevel = 0;
    r.LoadY = 0;
}

}  // namespace

void InitMembDefRecord(LONG memberType, MembDefRecord& record, const TextSource& texts)
{
    MembDefRecord built;
    const auto* row = std::find_if(std::begin(kMemberTypeDefaults), std::end(kMemberTypeDefaults),
                                   [&](const MemberTypeDefaults& d) { return d.memberType == memberType; });
    if (row == std::end(kMemberTypeDefaults)) {
        built.Name = modulecore::TextOf(texts, kNameOfOtherMemberTypes);
        ApplyOtherMemberType(built);
    } else {
        built.Name = modulecore::TextOf(texts, row->nameId);
        row->apply(built);
    }
    record = std::move(built);
}

}  // namespace steelru
