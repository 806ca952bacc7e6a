// The normal stresses of a point from its forces, compression positive: in MPa for the
// classification (ComputeStresses) and in Pa for the results record (ComputeFibreStresses).
#pragma once

#include <array>

#include "common/steelsect/section_data.h"
#include "platform/com/types.h"

namespace steelsect {

struct PointForces {
    double N = 0.0;  // positive in compression
    double My = 0.0;
    double Mz = 0.0;
};

// MPa. zPlus and zMinus at the fibres 18 and 19 (My), yMinus and yPlus at the fibres 16 and 17 (Mz).
struct PointStresses {
    double sigmaN = 0.0;
    double zPlus = 0.0;
    double zMinus = 0.0;
    double yMinus = 0.0;
    double yPlus = 0.0;
};

// The five stresses; a stress whose divisor vanishes, and any below 0.001 MPa, is 0.
PointStresses ComputeStresses(const PointForces& f, const SectionData& s);

// Pa, as the results records keep them; the B values scale the bending stresses of round
// sections by the share of each moment in the resultant.
struct FibreStresses {
    double SigmaN = 0.0;         // N/A in force cases 4..7
    double SigmaNTension = 0.0;  // N/A in force case 0
    double SigmaMyTop = 0.0;
    double SigmaMzLeft = 0.0;
    double SigmaMyBottom = 0.0;
    double SigmaMzRight = 0.0;
    double SigmaMyTopB = 0.0;
    double SigmaMzLeftB = 0.0;
    double SigmaMyBottomB = 0.0;
    double SigmaMzRightB = 0.0;
};

// Round sections whose bending stresses are also kept scaled (the B values).
bool IsRoundShape(SHORT shape);

// The force case 0..8 of the forces, with the stresses of that case written into out (which
// should start cleared); case 8 writes nothing.
SHORT ComputeFibreStresses(const PointForces& f, const SectionData& s, SHORT shape, FibreStresses& out);

// The point-stress fields of a results record in record order: two spare fields that the stress
// state only clears, then those of FibreStresses from SigmaN to SigmaMzRightB.
using FibreStressFields = std::array<double*, 12>;

// Clears the fields, then writes the stresses of the forces' case into them; answers the force
// case 0..8.
SHORT DetermineFibreStressState(const PointForces& f, const SectionData& s, SHORT shape,
                                const FibreStressFields& fields);

}  // namespace steelsect
