#include "modules/woodfr/detail/fr_detail_validate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_notch_support.h"
#include "common/timberfw/ec5_section_block.h"
#include "modules/woodfr/detail/fr_detail_messages.h"
#include "modules/woodfr/detail/fr_kc90.h"

namespace woodfr {

namespace {

using timberfw::EC5_HostData;

constexpr double kFrMinOpeningGap = 0.3;  // m: clear gap between openings at least max(h, this)
constexpr double kFrRoundLimit = 0.4;     // a round opening up to 0.4 h

using timbercommon::IsInputLength;

double FrDepthAt(EC5_HostData* host, double relative)
{
    return host ? host->GetTaperedProperty(relative, timberfw::kPropDepth) : 0.0;
}

int TransCompInput(const timberfw::EC5_TransCompInput& in, double length, EC5_HostData* host)
{
    const bool spread = in.Arrangement == 1;
    const bool bothFaces = spread && in.TwoSided == 1;
    if (!IsInputLength(in.L)) return kFrTcLengthNotPositive;
    if (!(in.L < length)) return kFrTcLengthNotInMember;
    if (spread && !(in.L1 >= 0.0)) return kFrTcNeighbourNegative;
    if (spread && !(length - in.L > in.L1)) return kFrTcNeighbourOffMember;
    if (!(in.A >= 0.0)) return kFrTcEdgeNegative;
    // Also without a spread: l1 is 0 there unless the user left a value in it.
    if (!(length - in.L - in.L1 > in.A)) return kFrTcEdgeOffMember;
    if (bothFaces && !IsInputLength(in.Ls)) return kFrTcOppositeLengthNotPositive;
    if (bothFaces && !(in.Ls <= length)) return kFrTcOppositeLengthOffMember;
    const bool tallBothFaces = bothFaces && FrTallSection(FrMinEndDepth(host), FrWidth(host));
    if (tallBothFaces && !(in.As >= 0.0)) return kFrTcOppositeEdgeNegative;
    if (tallBothFaces && !(length - in.Ls > in.As)) return kFrTcOppositeEdgeOffMember;
    if (!(in.F != 0.0 && std::isfinite(in.F))) return kFrTcNoLoad;
    return kFrDetailValid;
}

struct FrOpeningPlace {
    double p = 0.0;  // centre from the member start, m
    double s = 0.0;  // size along the member
};

// The shape tests of one opening; a round one without a height entry skips those of its height.
int OpeningShape(const timbercommon::DTR_Openings& in, std::size_t i, double h, double p)
{
    const double length = in.MemberLength, e = in.EndDistance, s = in.Sizes[i];
    const bool round = in.Shape == 0, rectangular = in.Shape == 1;
    const bool hasHeight = i < in.Heights.size();
    const double t = hasHeight ? in.Heights[i] : 0.0;
    if (round && (!(h / 2.0 >= s) || (hasHeight && !(h / 2.0 >= t)))) return kFrOpRoundTooLarge;
    if (round && (!(h / 2.0 <= p - e) || !(h / 2.0 <= (length - p) - e))) return kFrOpEdgeDistance;
    if (rectangular && (!(h / 2.0 <= (p - e) - s / 2.0) || !(h / 2.0 <= (length - p - e) - s / 2.0)))
        return kFrOpEdgeDistance;
    if (!(e >= 0.0)) return kFrOpEndDistanceNegative;
    if (!(length > e)) return kFrOpEndDistanceOffMember;
    if (rectangular && (!(s <= h) || !IsInputLength(t) || !(t < h))) return kFrOpRectangleTooLarge;
    if (round && (!(kFrRoundLimit * h >= s) || (hasHeight && !(kFrRoundLimit * h >= t)))) return kFrOpRoundAboveLimit;
    return kFrDetailValid;
}

int OpeningsInput(const timbercommon::DTR_Openings& in, EC5_HostData* host)
{
    const double length = in.MemberLength;
    if (in.Positions.empty()) return kFrOpNone;
    if (in.Sizes.size() != in.Positions.size()) return kFrOpListLengths;
    if (in.Shape != 0 && in.Heights.size() != in.Positions.size()) return kFrOpListLengths;
    // Positions relative to a member of no length place nothing.
    if (!(length > timbercommon::kZeroTolerance)) return kFrOpEndDistanceOffMember;
    FrOpeningPlace previous;
    for (std::size_t i = 0; i < in.Positions.size(); ++i) {
        const double s = in.Sizes[i];
        if (!IsInputLength(s)) return kFrOpSizeNotPositive;
        const double p = in.PositionMode == 0 ? in.Positions[i] * length : in.Positions[i];
        const double h = FrDepthAt(host, p / length);
        if (!(p - s / 2.0 >= h) || !((length - p) - s / 2.0 >= h)) return kFrOpNearEnd;
        if (i > 0 && !((p - s / 2.0) - (previous.p + previous.s / 2.0) >= std::max(h, kFrMinOpeningGap)))
            return kFrOpGap;
        if (const int shape = OpeningShape(in, i, h, p); shape != kFrDetailValid) return shape;
        previous = {p, s};
    }
    return kFrDetailValid;
}

int NotchInput(const timberfw::EC5_NotchInput& in, double length, EC5_HostData* host)
{
    const double supportDepth = host ? FrDepthAt(host, timberfw::GoverningNotchSupport(*host).End) : 0.0;
    if (!IsInputLength(in.He)) return kFrNotchDepthNotPositive;
    if (!(in.He < supportDepth)) return kFrNotchDepthNotBelowMember;
    if (!(in.X >= 0.0) || (!IsInputLength(in.X) && !IsInputLength(in.SlopeLength))) return kFrNotchCornerNegative;
    if (!(in.X < length)) return kFrNotchCornerOffMember;
    if (!(in.SlopeLength >= 0.0)) return kFrNotchSlopeNegative;
    if (!(in.SlopeLength < length)) return kFrNotchSlopeOffMember;
    return kFrDetailValid;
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

int FrValidateDetailInput(const timberfw::EC5_DetailInput& input, EC5_HostData* host)
{
    const double length = input.Openings.MemberLength;
    if (input.TransComp.Enabled)
        if (const int message = TransCompInput(input.TransComp, length, host); message != kFrDetailValid) return message;
    if (input.OpeningsOn())
        if (const int message = OpeningsInput(input.Openings, host); message != kFrDetailValid) return message;
    if (input.Notch.Enabled) return NotchInput(input.Notch, length, host);
    return kFrDetailValid;
}

}  // namespace woodfr
