// woodpol's defaults by member type: the name's text and the fields that differ from the struct.
#include <algorithm>
#include <iterator>
#include <utility>

#include "modules/woodpol/definition/pn_memb_def_stream.h"

namespace woodpol {
namespace {

struct PnMemberTypeDefaults {
    LONG memberType;
    UINT nameId;
    void (*apply)(MembDefRecord&);
};

constexpr UINT kPnNameOfOtherMemberTypes = 24581;

// Member type 3 a beam: lateral buckling at the compressed edge, the final deflections checked;
// 4 a column: buckling type 0 about both axes, the displacements checked.
constexpr PnMemberTypeDefaults kPnMemberTypeDefaults[] = {
    {3, 24583,
     [](MembDefRecord& r) {
         r.LaterBuck = 1;
         r.LoadLevel = 0;
         r.DeflYOn = r.DeflZOn = r.DeflYZOn = 1;
     }},
    {4, 24582,
     [](MembDefRecord& r) {
         r.SuppCondY = r.SuppCondZ = 0;
         r.DispXOn = r.DispYOn = 1;
     }},
};

}  // namespace

void InitMembDefRecord(LONG memberType, MembDefRecord& record, const TextSource& texts)
{
    MembDefRecord built;
    const auto* row = std::find_if(std::begin(kPnMemberTypeDefaults), std::end(kPnMemberTypeDefaults),
                                   [&](const PnMemberTypeDefaults& d) { return d.memberType == memberType; });
    if (row == std::end(kPnMemberTypeDefaults)) {
        built.Name = modulecore::TextOf(texts, kPnNameOfOtherMemberTypes);
    } else {
        built.Name = modulecore::TextOf(texts, row->nameId);
        row->apply(built);
    }
    record = std::move(built);
}

}  // namespace woodpol
