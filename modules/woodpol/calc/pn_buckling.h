// Flexural buckling of one PN-B-03150 member point: the slenderness about y and z with the
// effective slenderness of two-piece built-up members, and the buckling factors kc.
#pragma once

#include <vector>

#include "modules/woodpol/calc/pn_check_outcome.h"

namespace woodpol {

// The connectors of a built-up member and the point's place among them.
struct PnConnectors {
    std::vector<double> IntBracesY;  // positions, relative or in length units
    std::vector<double> IntBracesZ;
    short IntBracesFlags = 3;        // bit 1: y positions relative, bit 2: z
    double SystemLengthY = 0.0;      // the multipliers of the connector spacing (m)
    double SystemLengthZ = 0.0;
    double MemberLength = 0.0;       // L (m)
    double Position = 0.0;           // value 37: relative position of the point
};

// The slenderness inputs: lengths and coefficients (values 29, 30, 33, 34), the section with end
// flag 1, and the member definition's built-up settings.
struct PnSlendernessInput {
    double LengthY = 0.0;
    double LengthZ = 0.0;
    double CoefY = 1.0;
    double CoefZ = 1.0;
    double A = 0.0;
    double Iy = 0.0;
    double Iz = 0.0;
    double b = 0.0;
    double h = 0.0;
    LONG Shape = 0;
    bool ComposeY = false;
    bool ComposeZ = false;
    bool FourrTypeZ = false;      // packed built-up member in z
    short LEffectZ = 0;           // connector kind in z: 1 or 2, else none
    double LoadDuration = 0.0;    // value 38
    bool FireCase = false;
    double ResPiece1Member = 0.0; // residual piece widths in the fire situation
    double ResPiece2Member = 0.0;
};

struct PnSlenderness {
    double LambdaY = 0.0;
    double LambdaZ = 0.0;
    double ConnectorSpacingY = 0.0;
    double ConnectorSpacingZ = 0.0;
    LONG Flags = 0;
    PnFault Fault = PnFault::kNone;  // a built-up piece without width
};

struct PnBucklingInput {
    double LambdaY = 0.0;
    double LambdaZ = 0.0;
    double E = 0.0;     // design stiffness E0,05 (in fire, the fire value)
    double fc0k = 0.0;
    short TimberKind = 0;
    short BucklingY = 1;
    short BucklingZ = 1;
};

// The record's buckling fields (reset values where a slenderness is 0).
struct PnBuckling {
    double SigmaCritY = 1.0;
    double SigmaCritZ = 1.0;
    double LambdaRelY = 0.0;
    double LambdaRelZ = 0.0;
    double BetaC = 1.0;
    double KY = 1.0;
    double KZ = 1.0;
    double KcY = 1.0;
    double KcZ = 1.0;
    double Kc = 1.0;
    PnFault Fault = PnFault::kNone;  // no positive E or fc,0,k: nothing computed
};

// The connector spacing of the segment that holds the point: the multiplier m split by the
// positions; m itself without the built-up flag or positions.
double SegmentLength(const std::vector<double>& positions, double m, bool builtUp, bool relative,
                     const PnConnectors& c);
double ConnectorSpacingY(const PnConnectors& c, bool composeY);
double ConnectorSpacingZ(const PnConnectors& c, bool composeZ);

// The factor eta of the built-up member about z by its connectors, packing and load-duration
// class.
double BuiltUpEtaZ(short lEffectZ, bool packed, int loadDurationClass);

PnSlenderness Slenderness(const PnSlendernessInput& in, const PnConnectors& c);

PnBuckling CheckBuckling(const PnBucklingInput& in);

}  // namespace woodpol
