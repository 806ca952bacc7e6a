// What the eccentric-compression factors of one calculation point read, and what they answer.
// Besides this input they read from the results record: StressState, SectionFamily,
// LambdaBarY/Z, LambdaZ, PhiY/Z, ModulusY/Z, LtbValues[4] (phi_b) and TorsionConstant.
#pragma once

#include <array>

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/formulas/flange_pair.h"
#include "modules/steelru/formulas/table_section.h"

namespace steelru {

// Value ids 0..28 of the point's values: the moments along the member that the design moments,
// the end moments and the out-of-plane moment are taken from (ids 5 to 28 are read).
inline constexpr int kEccentricValueCount = 29;

struct EccentricSection {
    double area = 0.0;        // 23
    double iy = 0.0;          // 21
    double iz = 0.0;          // 22
    double height = 0.0;      // 2
    double webHeight = 0.0;   // 4, the distance between the flanges' centres of I-sections
    formulas::FlangePair flanges;  // 5, 11, 7, 13, 18, 19, by fibre (formulas::FlangesByFibre)
};

struct EccentricInput {
    double n = 0.0;                // value 0, compression positive
    double my = 0.0;               // value 1
    int group = 0;                 // section group 1..10
    int shape = 0;                 // host shape code
    int momentCodeY = 0;           // the definition's "CoeffNoY", 0..4
    int momentCodeZ = 0;           // "CoeffNoZ"
    bool singleMoment = false;     // IsCaseKind1: ids 15 and 16 stand for every moment of an axis
    std::array<double, kEccentricValueCount> values{};  // by value id
    double ryOverE = 0.0;
    formulas::TableSection table;  // what the shape factor eta reads
    EccentricSection section;
};

enum class EccentricFault {
    kNone,
    kMomentCode,    // a moment-diagram code outside 0..4 (a stored value that still arrived)
    kZeroDivisor,   // |N|·W, A·h² or another divisor at or below 1e-12 where a factor needs it
    // c or phi_exy met such a divisor: every other factor stands, and c and phi_exy are 0, so a
    // check that divides by them with a demand makes the point not checkable and no other does.
    kOutOfPlaneFactor,
};

// EccentricityY and EccentricityZ (m, m_ef, M, eta, phi_e; c and phi_exy) of states 5 to 7
// under compression; nothing otherwise.
EccentricFault EccentricCompressionFactors(const EccentricInput& in, CODE_Result& result);

}  // namespace steelru
