#include "modules/steeljp/calc/lateral_buckling_length.h"

#include <algorithm>

#include "common/codefw/picture_coefficients.h"
#include "modules/steeljp/tables/picture_kind.h"
#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"
#include "modules/steeljp/tables/steeljp_tables.h"
#include "modules/steeljp/tables/value_ids.h"

namespace steeljp {
namespace {

constexpr double kCompressedCorner = 0.1;  // N/m²
constexpr SHORT kFlangeTypeFree = 5;
constexpr SHORT kUpperFlange = 1;
constexpr SHORT kLowerFlange = 2;

double LargestCornerStress(const CODE_Result& res)
{
    const double s0 = res.stressState == 0 ? res.sigNt : res.sigN;
    return std::max({s0 + res.sigBy1 + res.sigBz1, s0 + res.sigBy1 + res.sigBz2, s0 + res.sigBy2 + res.sigBz2,
                     s0 + res.sigBy2 + res.sigBz1});
}

// lb of the compressed flange by its length type: a multiple of the member length, the
// flange's own factor, or the host's internal points.
double LengthOfFlange(CheckState& state, SHORT flange)
{
    const MembDefRecord& def = state.def;
    const bool upper = flange == kUpperFlange;
    const SHORT type = upper ? def.uppFlangeType : def.lowFlangeType;
    const double factor = upper ? def.uppFlangeFactor : def.lowFlangeFactor;
    const double c = codefw::PictureCoefficient(kPictureCoefficients, steeljp::kPictureLatBuckLength, type, false);
    if (c == codefw::kCoefficientUserFactor) return factor * state.memberLength;
    if (c == codefw::kCoefficientInternalPoints)
        return upper ? state.in.GetValue(kValueUpperSegment) * state.in.GetValue(kValueUpperLengthFactor)
                     : state.in.GetValue(kValueLowerSegment) * state.in.GetValue(kValueLowerLengthFactor);
    return c * state.memberLength;
}

}  // namespace

void LatBuckLength(CheckState& state)
{
    CODE_Result& res = state.res;
    if (LargestCornerStress(res) > kCompressedCorner) res.compCorner = 1;
    if (state.def.uppFlangeType == kFlangeTypeFree && state.def.lowFlangeType == kFlangeTypeFree) {
        res.flags |= kFlagNoLateralBuckling;
        return;
    }
    res.compFlange = res.sigBy1 > kPresent ? kUpperFlange : kLowerFlange;
    double lb = LengthOfFlange(state, res.compFlange);
    if (lb < kPresent) lb = state.memberLength;
    res.lb = lb;
}

}  // namespace steeljp
