// steeluk's defaults by member type: the name's text and the fields that differ from the struct.
#include <algorithm>
#include <iterator>
#include <utility>

#include "modules/steeluk/definition/memb_def_record.h"

namespace steeluk {
namespace {

struct BsMemberTypeDefaults {
    LONG memberType;  // 0: any type without a row of its own
    UINT nameId;
    void (*apply)(MembDefRecord&);
};

// The moment factors of beams and of members of no type follow from the moments at the quarter
// points; their user values stay "computed" (-1.0).
constexpr SHORT kBsQuarterPointCase = 5;
// Flange cases: 2 of the beam table; 33 (the user's factor) of the cantilever table.
constexpr SHORT kBsBeamFlangeCase = 2;
constexpr SHORT kBsOtherFlangeCase = 33;

void SetMomentCases(BS59_MembParams& p, SHORT choice)
{
    p.TypCoefmLT = p.TypCoefmY = p.TypCoefmZ = choice;
    p.CoefmLT = p.CoefmY = p.CoefmZ = -1.0;
}

constexpr BsMemberTypeDefaults kBsMemberTypeDefaults[] = {
    {3, 32,
     [](MembDefRecord& r) {
         r.params.LaterBuck = 0;
         SetMomentCases(r.params, kBsQuarterPointCase);
         r.params.UppFlange = r.params.LowFlange = kBsBeamFlangeCase;
         r.ServiceOn[kDeflY] = r.ServiceOn[kDeflZ] = 1;
     }},
    {4, 31,
     [](MembDefRecord& r) {
         r.params.SuppCondY = r.params.SuppCondZ = 0;
         r.params.CoefY = r.params.CoefZ = 1.0;
         r.params.LaterBuck = 0;
         SetMomentCases(r.params, 0);
         r.params.UppFlange = r.params.LowFlange = kBsBeamFlangeCase;
         r.ServiceOn[kDispX] = r.ServiceOn[kDispY] = 1;
     }},
};

constexpr BsMemberTypeDefaults kBsOtherMemberTypes{0, 30, [](MembDefRecord& r) {
                                                       r.params.LaterBuck = kLaterBuckNotChecked;
                                                       SetMomentCases(r.params, kBsQuarterPointCase);
                                                       r.params.UppFlange = r.params.LowFlange = kBsOtherFlangeCase;
                                                   }};

}  // namespace

void InitMembDefRecord(LONG memberType, MembDefRecord& record, const TextSource& texts)
{
    const auto* row = std::find_if(std::begin(kBsMemberTypeDefaults), std::end(kBsMemberTypeDefaults),
                                   [&](const BsMemberTypeDefaults& d) { return d.memberType == memberType; });
    const BsMemberTypeDefaults& defaults = row == std::end(kBsMemberTypeDefaults) ? kBsOtherMemberTypes : *row;
    MembDefRecord built;
    built.Name = modulecore::TextOf(texts, defaults.nameId);
    defaults.apply(built);
    record = std::move(built);
}

}  // namespace steeluk
