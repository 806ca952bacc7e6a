// The equivalent slenderness lambdaLT of the lateral-torsional check by section family: u, x
// and v of the I, channel, tee and monosymmetric I families, the rules of the angles and the
// hollow sections, and the families without a rule.
#pragma once

#include "common/steelsect/section_data.h"
#include "platform/com/types.h"

namespace steeluk {

struct LateralSection {
    SHORT family = 0;
    SHORT shape = 0;
    SHORT compressedFlange = 1;  // 1 upper, 2 lower
    const steelsect::SectionData* s = nullptr;
    double lambda = 0.0;  // LE / rz
    double betaW = 1.0;
    double ZelY = 0.0;
    double SplY = 0.0;
    double J = 0.0;
    double H = 0.0;
};

enum class LateralRule {
    Slenderness,        // lambdaLT below lambdaL0 keeps Mb = py S
    SlendernessAlways,  // the bending strength is formed whatever lambdaLT
    NoCheck,            // no lateral-torsional check for the section
    NoCheckShape,       // ... for the shape of its family
    NoFamilyRule,       // no rule for the family
};

struct LateralSlenderness {
    LateralRule rule = LateralRule::NoFamilyRule;
    double u = 0.0;
    double x = 0.0;
    double v = 0.0;
    double lambdaLT = 0.0;
};

// A section value a rule divides by that is not above 0 gives a lambdaLT that is no number; the
// caller refuses it.
LateralSlenderness LateralTorsionalSlenderness(const LateralSection& in);

}  // namespace steeluk
