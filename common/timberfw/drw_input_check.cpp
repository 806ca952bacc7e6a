// The comparisons are strict as the dialog has always made them: an opening whose edge touches
// the member start fails, and the slope length must stay below L also for a right-angled notch,
// which does not use it. Every condition refuses with the one text of a bad input and names the
// fields it reads.
#include "common/timberfw/drw_input_check.h"

#include <cstddef>

#include "common/timbercommon/match_sign.h"
#include "common/timberfw/drw_ids.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_notch_support.h"
#include "common/timberfw/ec5_section_block.h"

namespace timberfw {
namespace {

using timbercommon::InputRefusal;
using timbercommon::IsInputLength;

constexpr int kBad = static_cast<int>(drw::kBadInputText);

double DepthAt(EC5_HostData* host, double relative)
{
    return host ? host->GetTaperedProperty(relative, kPropDepth) : 0.0;
}

// What the conditions read besides the input: the member length, the depth at the notch's
// support and the host that gives the depth at an opening.
struct Against {
    double length = 0.0;
    double notchDepth = 0.0;
    EC5_HostData* host = nullptr;
};

template <class Part>
using Rule = timbercommon::InputRule<Part, Against>;

// One opening: its size and its centre from the member start, m.
struct Opening {
    double d = 0.0;
    double x = 0.0;
};

constexpr Rule<EC5_TransCompInput> kTransCompRules[] = {
    {kBad, "compression.l", [](const EC5_TransCompInput& c, const Against&) { return IsInputLength(c.L); }},
    {kBad, "compression.l, memberLength", [](const EC5_TransCompInput& c, const Against& v) { return c.L < v.length; }},
    {kBad, "compression.l1", [](const EC5_TransCompInput& c, const Against&) { return IsInputLength(c.L1); }},
    {kBad, "compression.l1, compression.l, memberLength",
     [](const EC5_TransCompInput& c, const Against& v) { return v.length - c.L > c.L1; }},
    {kBad, "compression.a", [](const EC5_TransCompInput& c, const Against&) { return IsInputLength(c.A); }},
    {kBad, "compression.a, compression.l, compression.l1, memberLength",
     [](const EC5_TransCompInput& c, const Against& v) { return v.length - c.L - c.L1 > c.A; }},
};

constexpr Rule<timbercommon::DTR_Openings> kOpeningListRules[] = {
    {kBad, "openings.positions",
     [](const timbercommon::DTR_Openings& o, const Against&) { return !o.Positions.empty(); }},
    {kBad, "openings.sizes, openings.positions",
     [](const timbercommon::DTR_Openings& o, const Against&) { return o.Positions.size() == o.Sizes.size(); }},
};

constexpr Rule<Opening> kOpeningRules[] = {
    {kBad, "openings.sizes", [](const Opening& o, const Against&) { return IsInputLength(o.d); }},
    {kBad, "openings.positions, openings.sizes, memberLength",
     [](const Opening& o, const Against& v) { return o.x - o.d / 2.0 > 0.0 && o.x + o.d / 2.0 < v.length; }},
    {kBad, "openings.sizes, sectionDepth",
     [](const Opening& o, const Against& v) { return DepthAt(v.host, o.x / v.length) > o.d; }},
};

constexpr Rule<EC5_NotchInput> kNotchRules[] = {
    {kBad, "notch.he", [](const EC5_NotchInput& n, const Against&) { return IsInputLength(n.He); }},
    {kBad, "notch.he, sectionDepth", [](const EC5_NotchInput& n, const Against& v) { return n.He < v.notchDepth; }},
    {kBad, "notch.x", [](const EC5_NotchInput& n, const Against&) { return IsInputLength(n.X); }},
    {kBad, "notch.x, memberLength", [](const EC5_NotchInput& n, const Against& v) { return n.X < v.length; }},
    {kBad, "notch.slopeLength",
     [](const EC5_NotchInput& n, const Against&) { return n.Case != kNotchInclined || IsInputLength(n.SlopeLength); }},
    {kBad, "notch.slopeLength, memberLength",
     [](const EC5_NotchInput& n, const Against& v) { return n.SlopeLength < v.length; }},
};

InputRefusal OpeningsRefusal(const timbercommon::DTR_Openings& in, const Against& v)
{
    if (const InputRefusal list = FirstRefusal(kOpeningListRules, in, v); list.Refused()) return list;
    for (std::size_t i = 0; i < in.Positions.size(); ++i) {
        const Opening opening{in.Sizes[i], in.PositionMode == 0 ? in.Positions[i] * v.length : in.Positions[i]};
        if (const InputRefusal refusal = FirstRefusal(kOpeningRules, opening, v); refusal.Refused()) return refusal;
    }
    return {};
}

}  // namespace

InputRefusal DetailInputRefusal(const EC5_DetailInput& input, EC5_HostData* host)
{
    Against v{input.Openings.MemberLength, 0.0, host};
    if (input.TransComp.Enabled)
        if (const InputRefusal refusal = FirstRefusal(kTransCompRules, input.TransComp, v); refusal.Refused())
            return refusal;
    if (input.OpeningsOn())
        if (const InputRefusal refusal = OpeningsRefusal(input.Openings, v); refusal.Refused()) return refusal;
    // The support is found whether or not the notch is checked.
    v.notchDepth = host ? DepthAt(host, GoverningNotchSupport(*host).End) : 0.0;
    if (input.Notch.Enabled) return FirstRefusal(kNotchRules, input.Notch, v);
    return {};
}

int ValidateDetailInput(const EC5_DetailInput& input, EC5_HostData* host)
{
    return DetailInputRefusal(input, host).Refused() ? 0 : 1;
}

int DetailInputMessage(const EC5_DetailInput& input, EC5_HostData* host)
{
    return DetailInputRefusal(input, host).code;
}

std::vector<InputRefusal> DetailInputRefusals()
{
    return timbercommon::RefusalsOf(kTransCompRules, kOpeningListRules, kOpeningRules, kNotchRules);
}

}  // namespace timberfw
