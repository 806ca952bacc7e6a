// The results of woodfr's detailed checks, in base units (m, N, Pa): compression perpendicular to
// the grain with kc,90 by the French annex, each opening checked as two half-depth notches with
// kv, and the notch (the framework's notch result). A check that was not made or could not be
// evaluated keeps its reason and never reads as satisfied (timberfw::Passes).
#pragma once

#include <string>

#include "common/timberfw/ec5_detail_results.h"
#include "platform/com/types.h"

namespace woodfr {

struct FR_TransCompResult {
    double L1 = 0.0, L = 0.0, Load = 0.0, A = 0.0;  // from the input; Load as |F|
    double Lef = 0.0;                               // effective contact length; 0 when not computed
    double B = 0.0;                                 // member width
    std::string Formula;                            // the kc,90 formula applied
    double Kc90 = 0.0;
    double SigC90d = 0.0;
    double Ratio = 0.0;  // SigC90d / (Kc90 * fc,90,d)
    timberfw::EC5_DetailReason NotCheckable = timberfw::EC5_DetailReason::kNotMade;

    bool operator==(const FR_TransCompResult&) const = default;
};

struct FR_OpeningResult {
    SHORT Shape = 0;             // 0 round, 1 rectangular
    double MemberWidth = 0.0;    // at the opening
    double MemberDepth = 0.0;
    double HalfVz = 0.0;         // half the shear-force magnitude there
    double OpeningSize = 0.0;    // diameter, or length along the member
    double OpeningHeight = 0.0;  // height of a rectangular opening (0 when the input has none)
    double Kv = 0.0;
    double Tau = 0.0;
    double Ratio = 0.0;  // Tau / (Kv * fv,d)

    void Clear() { *this = FR_OpeningResult{}; }
    bool operator==(const FR_OpeningResult&) const = default;
};

struct FR_OpeningCheck {
    FR_OpeningResult Values;
    timberfw::EC5_DetailReason NotCheckable = timberfw::EC5_DetailReason::kNone;

    bool operator==(const FR_OpeningCheck&) const = default;
};

}  // namespace woodfr
