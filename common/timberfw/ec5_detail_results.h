// The results of the detailed checks of one timber member, in base units (m, N, Pa). A ratio
// above 1.0 is not satisfied. A check that could not be evaluated keeps its reason and a ratio of
// 0: it is not checkable, which never reads as a pass (Passes below).
#pragma once

#include "common/timbercommon/dtr_openings.h"
#include "platform/com/types.h"

namespace timberfw {

// Why a switched-on detailed check could not be evaluated; kNone for a check that was made (or
// is off).
enum class EC5_DetailReason : int {
    kNone = 0,
    kHostData,        // a host value (section, shear force, material kind) could not be read
    kZeroArea,        // a stressed area (b*l, b*(h - d), b*he) not above zero under a load
    kZeroDepth,       // a factor's divisor (h, he, h - he) not above zero under a load
    kNoCapacity,      // the factor times the design strength not above zero under a load
    kOutsideMember,   // an opening not on the member, or positions in m on a member of no length
    kBadGeometry,     // a negative size or distance, or a notch depth above the member depth
    kUnknownNotchCase,
    kUnknownCode,         // a loaded area's arrangement or faces, or an opening's shape, outside their codes
    kNotMade,             // switched on, but not made: the run stopped at a refusal, or none ran since
    kBadSection,          // a width or depth of the section beyond the physical range
};

struct EC5_TransCompResult {
    double L1 = 0.0, L = 0.0, F = 0.0, A = 0.0, Angle = 0.0;  // from the input; F as |F|
    double B = 0.0;                                            // width under the load
    double Kc90 = 0.0;
    double SigC90d = 0.0;
    double Ratio = 0.0;  // SigC90d / (Kc90 * fc,90,d)
    EC5_DetailReason NotCheckable = EC5_DetailReason::kNone;

    bool operator==(const EC5_TransCompResult&) const = default;
};

struct EC5_OpeningCheck {
    timbercommon::DTR_OpeningResult Values;
    EC5_DetailReason NotCheckable = EC5_DetailReason::kNone;

    bool operator==(const EC5_OpeningCheck&) const = default;
};

struct EC5_NotchResult {
    double X = 0.0, SlopeLength = 0.0, He = 0.0;  // from the input
    SHORT Case = 0;
    double B = 0.0, H = 0.0;  // section at the governing end
    double V = 0.0;           // shear-force magnitude at the governing end
    double Kv = 0.0;
    double Tau = 0.0;
    double Ratio = 0.0;  // Tau / (Kv * fv,d)
    EC5_DetailReason NotCheckable = EC5_DetailReason::kNone;

    bool operator==(const EC5_NotchResult&) const = default;
};

// A detailed check passes when it was evaluated and its ratio is at most 1.0.
inline bool Passes(double ratio, EC5_DetailReason reason) { return reason == EC5_DetailReason::kNone && ratio <= 1.0; }

}  // namespace timberfw
