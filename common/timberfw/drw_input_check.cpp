// The comparisons are strict as the dialog has always made them: an opening whose edge touches
// the member start fails, and the slope length must stay below L also for a right-angled notch,
// which does not use it. Each condition is written as what the input must meet, so that a value
// that is no number fails it, with the fields it is about.
#include "common/timberfw/drw_input_check.h"

#include <cstddef>
#include <span>

#include "common/timbercommon/match_sign.h"
#include "common/timberfw/drw_ids.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_notch_support.h"
#include "common/timberfw/ec5_section_block.h"

namespace timberfw {
namespace {

using timbercommon::IsInputLength;

double DepthAt(EC5_HostData* host, double relative)
{
    return host ? host->GetTaperedProperty(relative, kPropDepth) : 0.0;
}

// What the conditions read besides the input: the member length and the depth at the notch's
// support.
struct Against {
    double length = 0.0;
    double notchDepth = 0.0;
};

template <class Part>
struct Condition {
    const char* fields;
    bool (*holds)(const Part& in, const Against& v);
};

template <class Part>
const char* FirstFailure(std::span<const Condition<Part>> conditions, const Part& in, const Against& v)
{
    for (const Condition<Part>& condition : conditions)
        if (!condition.holds(in, v)) return condition.fields;
    return nullptr;
}

constexpr Condition<EC5_TransCompInput> kTransCompConditions[] = {
    {"compression.l", [](const EC5_TransCompInput& c, const Against&) { return IsInputLength(c.L); }},
    {"compression.l, memberLength", [](const EC5_TransCompInput& c, const Against& v) { return c.L < v.length; }},
    {"compression.l1", [](const EC5_TransCompInput& c, const Against&) { return IsInputLength(c.L1); }},
    {"compression.l1, compression.l, memberLength",
     [](const EC5_TransCompInput& c, const Against& v) { return v.length - c.L > c.L1; }},
    {"compression.a", [](const EC5_TransCompInput& c, const Against&) { return IsInputLength(c.A); }},
    {"compression.a, compression.l, compression.l1, memberLength",
     [](const EC5_TransCompInput& c, const Against& v) { return v.length - c.L - c.L1 > c.A; }},
};

constexpr Condition<EC5_NotchInput> kNotchConditions[] = {
    {"notch.he", [](const EC5_NotchInput& n, const Against&) { return IsInputLength(n.He); }},
    {"notch.he, sectionDepth", [](const EC5_NotchInput& n, const Against& v) { return n.He < v.notchDepth; }},
    {"notch.x", [](const EC5_NotchInput& n, const Against&) { return IsInputLength(n.X); }},
    {"notch.x, memberLength", [](const EC5_NotchInput& n, const Against& v) { return n.X < v.length; }},
    {"notch.slopeLength",
     [](const EC5_NotchInput& n, const Against&) { return n.Case != kNotchInclined || IsInputLength(n.SlopeLength); }},
    {"notch.slopeLength, memberLength", [](const EC5_NotchInput& n, const Against& v) { return n.SlopeLength < v.length; }},
};

const char* OpeningsFailure(const timbercommon::DTR_Openings& in, EC5_HostData* host)
{
    const double length = in.MemberLength;
    if (in.Positions.empty()) return "openings.positions";
    if (in.Positions.size() != in.Sizes.size()) return "openings.sizes, openings.positions";
    for (std::size_t i = 0; i < in.Positions.size(); ++i) {
        const double d = in.Sizes[i];
        const double x = in.PositionMode == 0 ? in.Positions[i] * length : in.Positions[i];
        if (!IsInputLength(d)) return "openings.sizes";
        if (!(x - d / 2.0 > 0.0) || !(x + d / 2.0 < length)) return "openings.positions, openings.sizes, memberLength";
        if (!(DepthAt(host, x / length) > d)) return "openings.sizes, sectionDepth";
    }
    return nullptr;
}

}  // namespace

const char* DetailInputRefusedFields(const EC5_DetailInput& input, EC5_HostData* host)
{
    Against v{input.Openings.MemberLength, 0.0};
    if (input.TransComp.Enabled)
        if (const char* fields = FirstFailure<EC5_TransCompInput>(kTransCompConditions, input.TransComp, v)) return fields;
    if (input.OpeningsOn())
        if (const char* fields = OpeningsFailure(input.Openings, host)) return fields;
    // The support is found whether or not the notch is checked.
    v.notchDepth = host ? DepthAt(host, GoverningNotchSupport(*host).End) : 0.0;
    if (input.Notch.Enabled) return FirstFailure<EC5_NotchInput>(kNotchConditions, input.Notch, v);
    return nullptr;
}

int ValidateDetailInput(const EC5_DetailInput& input, EC5_HostData* host)
{
    return DetailInputRefusedFields(input, host) == nullptr ? 1 : 0;
}

int DetailInputMessage(const EC5_DetailInput& input, EC5_HostData* host)
{
    return ValidateDetailInput(input, host) != 0 ? 0 : static_cast<int>(drw::kBadInputText);
}

}  // namespace timberfw
