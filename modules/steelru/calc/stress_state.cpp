/*
 * Fills the record's stress slots for one point from its forces and section values. The state and
 * the fibre stresses come from a single call to the steel section kit, while the mean shear
 * stresses are worked out here.
 */
#include "modules/steelru/calc/stress_state.h"

#include "common/steelsect/point_stresses.h"

namespace steelru {

steelsect::SectionData StressSection(const SectionValues& s)
{
    steelsect::SectionData d;
    d.A = s[kSecArea];
    d.Iy = s[kSecIy];
    d.Iz = s[kSecIz];
    d.d16 = s[kSecFibreZ1];
    d.d17 = s[kSecFibreZ2];
    d.d18 = s[kSecFibreY1];
    d.d19 = s[kSecFibreY2];
    return d;
}

int ClassifyStresses(const PointForces& f, const SectionValues& s, int shape, CODE_Result& r)
{
    // The mid-height shear stresses [2] and [3] are not this split's.
    const double midY = r.Stresses[2];
    const double midZ = r.Stresses[3];
    // Clearing everything first keeps values of an earlier point out of [0] and [1], which are
    // written below only for a positive shear area.
    r.Stresses = {};
    r.Stresses[2] = midY;
    r.Stresses[3] = midZ;
    steelsect::FibreStresses fibres;
    const SHORT state = steelsect::ComputeFibreStresses({f.n, f.my, f.mz}, StressSection(s), static_cast<SHORT>(shape), fibres);
    r.Stresses[4] = fibres.SigmaN;
    r.Stresses[5] = fibres.SigmaNTension;
    // The slots alternate between the axes: [6] and [8] hold bending about y, [7] and [9] bending
    // about z.
    r.Stresses[6] = fibres.SigmaMyTop;
    r.Stresses[7] = fibres.SigmaMzLeft;
    r.Stresses[8] = fibres.SigmaMyBottom;
    r.Stresses[9] = fibres.SigmaMzRight;
    r.Stresses[10] = fibres.SigmaMyTopB;
    r.Stresses[11] = fibres.SigmaMzLeftB;
    r.Stresses[12] = fibres.SigmaMyBottomB;
    r.Stresses[13] = fibres.SigmaMzRightB;
    // Forces keep their sign: Qy = -100 kN over 2.0e-3 gives -50 MPa.
    if (s[kSecShearAreaY] > 0.0) r.Stresses[0] = f.qy / s[kSecShearAreaY];
    if (s[kSecShearAreaZ] > 0.0) r.Stresses[1] = f.qz / s[kSecShearAreaZ];
    return state;
}

}  // namespace steelru
