// The comparisons are strict as the dialog has always made them: an opening whose edge touches
// the member start fails, and the slope length must stay below L also for a right-angled notch,
// which does not use it.
#include "common/timberfw/drw_input_check.h"

#include <cstddef>

#include "common/timberfw/drw_ids.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_notch_support.h"
#include "common/timberfw/ec5_section_block.h"

namespace timberfw {
namespace {

double DepthAt(EC5_HostData* host, double relative)
{
    return host ? host->GetTaperedProperty(relative, kPropDepth) : 0.0;
}

bool TransCompFits(const EC5_TransCompInput& in, double length)
{
    return in.L > 0.0 && in.L < length && in.L1 > 0.0 && length - in.L > in.L1 && in.A > 0.0 &&
           length - in.L - in.L1 > in.A;
}

bool OpeningsFit(const timbercommon::DTR_Openings& in, EC5_HostData* host)
{
    const double length = in.MemberLength;
    if (in.Positions.empty() || in.Positions.size() != in.Sizes.size()) return false;
    for (std::size_t i = 0; i < in.Positions.size(); ++i) {
        const double d = in.Sizes[i];
        const double x = in.PositionMode == 0 ? in.Positions[i] * length : in.Positions[i];
        if (!(d > 0.0) || !(x - d / 2.0 > 0.0) || !(x + d / 2.0 < length)) return false;
        if (!(DepthAt(host, x / length) > d)) return false;
    }
    return true;
}

bool NotchFits(const EC5_NotchInput& in, double length, double depth)
{
    if (!(in.He > 0.0 && in.He < depth && in.X > 0.0 && in.X < length)) return false;
    if (in.Case == kNotchInclined && !(in.SlopeLength > 0.0)) return false;
    return in.SlopeLength < length;
}

}  // namespace

int ValidateDetailInput(const EC5_DetailInput& input, EC5_HostData* host)
{
    const double length = input.Openings.MemberLength;
    if (input.TransComp.Enabled && !TransCompFits(input.TransComp, length)) return 0;
    if (input.OpeningsOn() && !OpeningsFit(input.Openings, host)) return 0;
    // The support is found whether or not the notch is checked.
    const double depth = host ? DepthAt(host, GoverningNotchSupport(*host).End) : 0.0;
    if (input.Notch.Enabled && !NotchFits(input.Notch, length, depth)) return 0;
    return 1;
}

int DetailInputMessage(const EC5_DetailInput& input, EC5_HostData* host)
{
    return ValidateDetailInput(input, host) != 0 ? 0 : static_cast<int>(drw::kBadInputText);
}

}  // namespace timberfw
