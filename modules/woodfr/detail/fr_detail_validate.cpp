#include "modules/woodfr/detail/fr_detail_validate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_notch_support.h"
#include "common/timberfw/ec5_section_block.h"
#include "modules/woodfr/detail/fr_detail_messages.h"
#include "modules/woodfr/detail/fr_kc90.h"

namespace woodfr {

namespace {

using timberfw::EC5_HostData;
using timbercommon::InputRefusal;
using timbercommon::IsInputLength;
using FrComp = timberfw::EC5_TransCompInput;
using FrNotch = timberfw::EC5_NotchInput;
using FrOpenings = timbercommon::DTR_Openings;

constexpr double kFrMinOpeningGap = 0.3;  // m: clear gap between openings at least max(h, this)
constexpr double kFrRoundLimit = 0.4;     // a round opening up to 0.4 h

double FrDepthAt(EC5_HostData* host, double relative)
{
    return host ? host->GetTaperedProperty(relative, timberfw::kPropDepth) : 0.0;
}

// What the conditions read besides the input: the member length, the host and the depth at the
// notch's support; whether the section is tall, read from the host once, at the first condition
// that asks.
struct FrAgainst {
    double length = 0.0;
    EC5_HostData* host = nullptr;
    double supportDepth = 0.0;
    mutable std::optional<bool> tallSection;
};

template <class Part>
using FrRule = timbercommon::InputRule<Part, FrAgainst>;

bool HasSpread(const FrComp& c) { return c.Arrangement == 1; }
bool LoadedFaces(const FrComp& c) { return HasSpread(c) && c.TwoSided == 1; }
bool TallLoadedFaces(const FrComp& c, const FrAgainst& v)
{
    if (!LoadedFaces(c)) return false;
    if (!v.tallSection) v.tallSection = FrTallSection(FrMinEndDepth(v.host), FrWidth(v.host));
    return *v.tallSection;
}

constexpr FrRule<FrComp> kFrCompressionRules[] = {
    {kFrTcLengthNotPositive, "compression.l", [](const FrComp& c, const FrAgainst&) { return IsInputLength(c.L); }},
    {kFrTcLengthNotInMember, "compression.l, memberLength",
     [](const FrComp& c, const FrAgainst& v) { return c.L < v.length; }},
    {kFrTcNeighbourNegative, "compression.l1",
     [](const FrComp& c, const FrAgainst&) { return !HasSpread(c) || c.L1 >= 0.0; }},
    {kFrTcNeighbourOffMember, "compression.l1, compression.l, memberLength",
     [](const FrComp& c, const FrAgainst& v) { return !HasSpread(c) || v.length - c.L > c.L1; }},
    {kFrTcEdgeNegative, "compression.a", [](const FrComp& c, const FrAgainst&) { return c.A >= 0.0; }},
    // Also without a spread: l1 is 0 there unless the user left a value in it.
    {kFrTcEdgeOffMember, "compression.a, compression.l, compression.l1, memberLength",
     [](const FrComp& c, const FrAgainst& v) { return v.length - c.L - c.L1 > c.A; }},
    {kFrTcOppositeLengthNotPositive, "compression.ls",
     [](const FrComp& c, const FrAgainst&) { return !LoadedFaces(c) || IsInputLength(c.Ls); }},
    {kFrTcOppositeLengthOffMember, "compression.ls, memberLength",
     [](const FrComp& c, const FrAgainst& v) { return !LoadedFaces(c) || c.Ls <= v.length; }},
    {kFrTcOppositeEdgeNegative, "compression.as",
     [](const FrComp& c, const FrAgainst& v) { return !TallLoadedFaces(c, v) || c.As >= 0.0; }},
    {kFrTcOppositeEdgeOffMember, "compression.as, compression.ls, memberLength",
     [](const FrComp& c, const FrAgainst& v) { return !TallLoadedFaces(c, v) || v.length - c.Ls > c.As; }},
    {kFrTcNoLoad, "compression.F", [](const FrComp& c, const FrAgainst&) { return c.F != 0.0 && std::isfinite(c.F); }},
};

constexpr const char* kFrListFields = "openings.sizes, openings.heights, openings.positions";
constexpr const char* kFrEndDistanceFields = "openings.endDistance, memberLength";
constexpr const char* kFrEdgeFields =
    "openings.positions, openings.sizes, openings.endDistance, sectionDepth, memberLength";
constexpr const char* kFrSizeFields = "openings.sizes, openings.heights, sectionDepth";

constexpr FrRule<FrOpenings> kFrOpeningListRules[] = {
    {kFrOpNone, "openings.positions", [](const FrOpenings& o, const FrAgainst&) { return !o.Positions.empty(); }},
    {kFrOpListLengths, kFrListFields,
     [](const FrOpenings& o, const FrAgainst&) { return o.Sizes.size() == o.Positions.size(); }},
    {kFrOpListLengths, kFrListFields,
     [](const FrOpenings& o, const FrAgainst&) { return o.Shape == 0 || o.Heights.size() == o.Positions.size(); }},
    // Positions relative to a member of no length place nothing.
    {kFrOpEndDistanceOffMember, kFrEndDistanceFields,
     [](const FrOpenings&, const FrAgainst& v) { return v.length > timbercommon::kZeroTolerance; }},
};

struct FrOpeningPlace {
    double p = 0.0;  // centre from the member start, m
    double s = 0.0;  // size along the member
};

// One opening: its place, the member depth h there, its height t (0 for a round one without a
// height entry, whose tests of the height are skipped) and the opening before it.
struct FrOpening {
    FrOpeningPlace at;
    double h = 0.0;
    bool hasHeight = false;
    double t = 0.0;
    double e = 0.0;  // end distance
    bool round = false;
    bool rectangular = false;
    const FrOpeningPlace* previous = nullptr;
};

constexpr FrRule<FrOpening> kFrOpeningRules[] = {
    {kFrOpSizeNotPositive, "openings.sizes",
     [](const FrOpening& o, const FrAgainst&) { return IsInputLength(o.at.s); }},
    {kFrOpNearEnd, "openings.positions, openings.sizes, sectionDepth, memberLength",
     [](const FrOpening& o, const FrAgainst& v) {
         return o.at.p - o.at.s / 2.0 >= o.h && (v.length - o.at.p) - o.at.s / 2.0 >= o.h;
     }},
    {kFrOpGap, "openings.positions, openings.sizes, sectionDepth",
     [](const FrOpening& o, const FrAgainst&) {
         return !o.previous ||
                (o.at.p - o.at.s / 2.0) - (o.previous->p + o.previous->s / 2.0) >= std::max(o.h, kFrMinOpeningGap);
     }},
    {kFrOpRoundTooLarge, kFrSizeFields,
     [](const FrOpening& o, const FrAgainst&) {
         return !o.round || (o.h / 2.0 >= o.at.s && (!o.hasHeight || o.h / 2.0 >= o.t));
     }},
    {kFrOpEdgeDistance, kFrEdgeFields,
     [](const FrOpening& o, const FrAgainst& v) {
         return !o.round || (o.h / 2.0 <= o.at.p - o.e && o.h / 2.0 <= (v.length - o.at.p) - o.e);
     }},
    {kFrOpEdgeDistance, kFrEdgeFields,
     [](const FrOpening& o, const FrAgainst& v) {
         return !o.rectangular || (o.h / 2.0 <= (o.at.p - o.e) - o.at.s / 2.0 &&
                                   o.h / 2.0 <= (v.length - o.at.p - o.e) - o.at.s / 2.0);
     }},
    {kFrOpEndDistanceNegative, "openings.endDistance", [](const FrOpening& o, const FrAgainst&) { return o.e >= 0.0; }},
    {kFrOpEndDistanceOffMember, kFrEndDistanceFields,
     [](const FrOpening& o, const FrAgainst& v) { return v.length > o.e; }},
    {kFrOpRectangleTooLarge, kFrSizeFields,
     [](const FrOpening& o, const FrAgainst&) {
         return !o.rectangular || (o.at.s <= o.h && IsInputLength(o.t) && o.t < o.h);
     }},
    {kFrOpRoundAboveLimit, kFrSizeFields,
     [](const FrOpening& o, const FrAgainst&) {
         return !o.round || (kFrRoundLimit * o.h >= o.at.s && (!o.hasHeight || kFrRoundLimit * o.h >= o.t));
     }},
};

constexpr FrRule<FrNotch> kFrNotchRules[] = {
    {kFrNotchDepthNotPositive, "notch.he", [](const FrNotch& n, const FrAgainst&) { return IsInputLength(n.He); }},
    {kFrNotchDepthNotBelowMember, "notch.he, sectionDepth",
     [](const FrNotch& n, const FrAgainst& v) { return n.He < v.supportDepth; }},
    {kFrNotchCornerNegative, "notch.x, notch.slopeLength",
     [](const FrNotch& n, const FrAgainst&) {
         return n.X >= 0.0 && (IsInputLength(n.X) || IsInputLength(n.SlopeLength));
     }},
    {kFrNotchCornerOffMember, "notch.x, memberLength",
     [](const FrNotch& n, const FrAgainst& v) { return n.X < v.length; }},
    {kFrNotchSlopeNegative, "notch.slopeLength", [](const FrNotch& n, const FrAgainst&) { return n.SlopeLength >= 0.0; }},
    {kFrNotchSlopeOffMember, "notch.slopeLength, memberLength",
     [](const FrNotch& n, const FrAgainst& v) { return n.SlopeLength < v.length; }},
};

FrOpening OpeningOf(const FrOpenings& in, std::size_t i, const FrAgainst& v, const FrOpeningPlace* previous)
{
    FrOpening o;
    o.at.s = in.Sizes[i];
    o.at.p = in.PositionMode == 0 ? in.Positions[i] * v.length : in.Positions[i];
    o.h = FrDepthAt(v.host, o.at.p / v.length);
    o.hasHeight = i < in.Heights.size();
    o.t = o.hasHeight ? in.Heights[i] : 0.0;
    o.e = in.EndDistance;
    o.round = in.Shape == 0;
    o.rectangular = in.Shape == 1;
    o.previous = previous;
    return o;
}

InputRefusal OpeningsRefusal(const FrOpenings& in, const FrAgainst& v)
{
    if (const InputRefusal list = FirstRefusal(kFrOpeningListRules, in, v); list.Refused()) return list;
    FrOpeningPlace previous;
    for (std::size_t i = 0; i < in.Positions.size(); ++i) {
        const FrOpening opening = OpeningOf(in, i, v, i > 0 ? &previous : nullptr);
        if (const InputRefusal refusal = FirstRefusal(kFrOpeningRules, opening, v); refusal.Refused()) return refusal;
        previous = opening.at;
    }
    return {};
}

}  // namespace

// A depth that is no number at either end gives no number.
double FrMinEndDepth(timberfw::EC5_HostData* host)
{
    const double start = FrDepthAt(host, 0.0);
    const double end = FrDepthAt(host, 1.0);
    return std::isnan(start) || std::isnan(end) ? std::nan("") : std::min(start, end);
}

double FrWidth(timberfw::EC5_HostData* host)
{
    return host ? host->GetMemberProperty(timberfw::kDirectionEnd, timberfw::kPropWidth) : 0.0;
}

InputRefusal FrDetailInputRefusal(const timberfw::EC5_DetailInput& input, EC5_HostData* host)
{
    FrAgainst v{input.Openings.MemberLength, host, 0.0, std::nullopt};
    if (input.TransComp.Enabled)
        if (const InputRefusal refusal = FirstRefusal(kFrCompressionRules, input.TransComp, v); refusal.Refused())
            return refusal;
    if (input.OpeningsOn())
        if (const InputRefusal refusal = OpeningsRefusal(input.Openings, v); refusal.Refused()) return refusal;
    if (!input.Notch.Enabled) return {};
    v.supportDepth = host ? FrDepthAt(host, timberfw::GoverningNotchSupport(*host).End) : 0.0;
    return FirstRefusal(kFrNotchRules, input.Notch, v);
}

std::vector<InputRefusal> FrDetailInputRefusals()
{
    return timbercommon::RefusalsOf(kFrCompressionRules, kFrOpeningListRules, kFrOpeningRules, kFrNotchRules);
}

}  // namespace woodfr
