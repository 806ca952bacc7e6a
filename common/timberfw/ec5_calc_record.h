// The results record of one Eurocode 5 member check: everything the results side shows, as the
// engine computed it, in base units (m, Pa, N; angles in degrees). The initial value of a field
// is its value after Reset. Its stream form is ec5_calc_record_stream.h.
#pragma once

#include "common/timberfw/ec5_messages.h"
#include "platform/com/types.h"

namespace timberfw {

struct EC5_CalcRecord {
    SHORT FinalResults = 0;         // 1 once the host asked for the final results; each run sets 0
    SHORT SlendernessExceeded = 0;  // compressed and a slenderness reached the host's limit
    SHORT BuckYActive = 1;          // flexural buckling about y checked
    SHORT BuckZActive = 1;
    SHORT GovernIndex = 0;  // 0-based index of the largest ratio of the last interaction search
    SHORT ForceCase = 0;    // sign pattern 0 to 8 of My, Mz and N
    double TauYd = 0.0;
    double TauZd = 0.0;
    double ReservedD3 = 0.0;  // set by no check
    double Codes = 0.0;       // why a stopped run stopped and the states of the deflection checks (ec5_record_codes.h)
    double SigT0d = 0.0;      // N/A in the pure-tension case
    double SigN0d = 0.0;      // N/A, positive in compression
    double SigMyd1 = 0.0;     // first extreme fibre
    double SigMzd1 = 0.0;
    double SigMyd2 = 0.0;  // second extreme fibre
    double SigMzd2 = 0.0;
    double LatMcrit = 0.0;     // critical moment of lateral buckling
    double LatSigMcrit = 0.0;  // sigma_m,crit
    double ReservedD13 = 0.0;  // set by no check
    double BetaC = 1.0;
    double Ky = 1.0;
    double Kz = 1.0;
    double Kc = 1.0;  // smaller of Kcy and Kcz
    double Kcy = 1.0;
    double Kcz = 1.0;
    double BuckLy = 1.0;  // system lengths
    double BuckLz = 1.0;
    double BuckLefy = 0.0;  // effective buckling lengths
    double BuckLefz = 0.0;
    double BuckLay = 0.0;  // built-up column: single-part lengths
    double BuckLaz = 0.0;
    double LambdaY = 1.0;
    double LambdaZ = 1.0;
    double LatLambdaRel = 1.0;  // lambda_rel,m
    double LatLef = 1.0;        // effective length for lateral buckling
    double SigCrY = 1.0;
    double SigCrZ = 1.0;
    double LamRelY = 1.0;
    double LamRelZ = 1.0;
    double KCrit = 1.0;
    double Kmod = 1.0;
    double KhY = 1.0;  // size factors: depth about y, about z, smaller dimension in tension
    double KhZ = 1.0;
    double KhT = 1.0;
    double Km = 0.0;
    double Ft0d = 1.0;  // design strengths
    double Fc0d = 1.0;
    double FmYd = 1.0;
    double FmZd = 1.0;
    double Fvd = 1.0;
    double SigMyGov = 0.0;  // bending stresses of the governing formula or fibre
    double SigMzGov = 0.0;
    double MaxRatio = 0.0;  // governing ratio: the member passes up to RatioLimit
    double RatioAxial = 0.0;
    double RatioCombined = 0.0;
    double RatioCombinedBuck = 0.0;
    double RatioLatBuck = 0.0;
    double RatioShearZ = 0.0;
    double RatioShearY = 0.0;
    SHORT CombinedIndex = 0;
    SHORT CombinedBuckIndex = 0;
    double Wy = 0.0;
    double Wz = 0.0;
    double RatioLimit = 1.0;  // the host's allowed ratio, set at each run
    SHORT CheckFlags = 0;     // condition and message bits
    double RatioTaperAlpha = 0.0;  // single-tapered beam
    double RatioTaper0 = 0.0;
    double RatioTaper = 0.0;
    double RatioApexBend = 0.0;  // curved or pitched beam
    double RatioApexT90 = 0.0;
    double SigM0d = 0.0;
    double SigMAlphad = 0.0;
    double SigMApexd = 0.0;
    double SigT90d = 0.0;
    double FmAlphad = 0.0;
    double Fc90d = 0.0;
    double Ft90d = 0.0;
    double Kls = 1.0;
    double Kvol = 0.0;
    double Kr = 1.0;
    double Kl = 1.0;
    double Kp = 1.0;
    double Kdis = 1.0;
    double Alpha = 0.0;  // taper or pitch angle, degrees
    double Hap = 0.0;
    double Rin = 0.0;
    double LamT = 0.0;
    SHORT IsFire = 0;
    SHORT FireSideProt2 = 0;  // bits of the definition's side-protection flags
    SHORT FireSideProt0 = 0;
    SHORT FireSideProt1 = 0;
    SHORT FireSideProt3 = 0;
    SHORT FireReducedProps = 0;  // 1: reduced properties, 0: reduced cross-section
    SHORT FireRoundCorners = 0;
    SHORT FireUserRate = 0;
    SHORT MoisFull = 0;
    double FireRateInput = 0.0;  // mm/min, from the definition
    double FireTime = 0.0;       // hours, from the definition
    double FireCornerR = 0.0;
    double FireDef = 0.0;
    double FirePerimeter = 0.0;
    double FireBetaN = 0.0;
    double FireBeta0 = 0.0;
    double FireDchar = 0.0;
    double FireB1 = 0.0;  // section 1
    double FireH1 = 0.0;
    double FireA1 = 0.0;
    double FireAv1a = 0.0;
    double FireAv1b = 0.0;
    double FireGap1 = 0.0;
    double FirePartB1a = 0.0;
    double FirePartB1b = 0.0;
    double FireB2 = 0.0;  // section 2
    double FireH2 = 0.0;
    double FireA2 = 0.0;
    double FireGap2 = 0.0;
    double FirePartB2a = 0.0;
    double FirePartB2b = 0.0;
    double FireIy1 = 0.0;
    double FireIz1 = 0.0;
    double FireEz1a = 0.0;
    double FireEz1b = 0.0;
    double FireEy1a = 0.0;
    double FireEy1b = 0.0;
    double FireIy2 = 0.0;
    double FireIz2 = 0.0;
    double FireEz2a = 0.0;
    double FireEz2b = 0.0;
    double FireEy2a = 0.0;
    double FireEy2b = 0.0;
    double KmodFiC = 1.0;
    double KmodFiT = 1.0;
    double KmodFiM = 1.0;
    double Kfi = 1.0;
    double Itor = 0.0;
    // Fields of the modules whose checks set them; a layout without them does not stream them.
    double TauTorYd = 0.0;  // torsion shear stresses paired with TauYd and TauZd
    double TauTorZd = 0.0;
    double KlLength = 1.0;          // length factor of LVL
    double KShape = 1.0;            // k_shape of torsion
    double KmAlf = 1.0;             // k_m,alpha of a tapered edge
    double RatioLatBuckComp = 0.0;  // lateral buckling with compression
    EC5_Messages Messages;

    // Every field to its initial value, the deflection part cleared.
    void Reset() { *this = EC5_CalcRecord{}; }
};

}  // namespace timberfw
