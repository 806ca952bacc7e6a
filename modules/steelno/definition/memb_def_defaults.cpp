// steelno's defaults by member type: the name's text and the fields that differ from the struct.
#include <algorithm>
#include <iterator>
#include <utility>

#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {
namespace {

// apply runs on a fresh record, so whatever it leaves alone keeps its initialiser: type 4 touches
// no load field, and LoadY stays 0.
struct NsMemberTypeDefaults {
    LONG memberType;
    UINT nameId;
    void (*apply)(MembDefRecord&);
};

// Type 2, which ReadMemberDefinition asks for, has no row and so takes this name with the struct's
// plain initialisers.
constexpr UINT kNsNameOfOtherMemberTypes = 202;

constexpr NsMemberTypeDefaults kNsMemberTypeDefaults[] = {
    {3, 204,
     [](MembDefRecord& r) {
         r.params.LoadY = r.params.LoadZ = 1;
         r.params.LaterBuck = 1;
         r.params.LoadLevel = 2;
         r.DeflCheck[2] = r.DeflCheck[3] = 1;
     }},
    {4, 203,
     [](MembDefRecord& r) {
         r.params.SuppCondY = r.params.SuppCondZ = 0;
         r.DeflCheck[0] = r.DeflCheck[1] = 1;
     }},
};

}  // namespace

void SetDefaultDefinition(LONG memberType, MembDefRecord& record, const TextSource& texts)
{
    // Built apart from record and moved in last, so nothing the caller's record held, such as its
    // point lists, survives into the defaults.
    MembDefRecord built;
    const auto* row = std::find_if(std::begin(kNsMemberTypeDefaults), std::end(kNsMemberTypeDefaults),
                                   [&](const NsMemberTypeDefaults& d) { return d.memberType == memberType; });
    if (row == std::end(kNsMemberTypeDefaults)) {
        built.Name = modulecore::TextOf(texts, kNsNameOfOtherMemberTypes);
    } else {
        built.Name = modulecore::TextOf(texts, row->nameId);
        row->apply(built);
    }
    record = std::move(built);
}

}  // namespace steelno
