// Resistances of the cross-section at a calculation point (N, N·mm), by the point's class and
// yield strengths. Every routine takes a 1-based point number.
//
// Pairs: moments are (about y, about z). Shear resistances are (direction y, direction z): the
// y member resists Fy, the z member Fz. The shear-reduced and interaction pairs are (y, z) in the
// sense of bending: the first belongs to bending about y, reduced by Fz; the second to bending
// about z, reduced by Fy.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// Fy × A.
float PlasticAxialResistance(const NLIB_Context* context, const NLIB_Section* sections,
                             const NLIB_Material* materials, const NLIB_Geometry* geometry, int16_t point);

// Nu: FyReduced × A at a class-4 point, Fy × A otherwise.
float AxialResistance(const NLIB_Context* context, const NLIB_Section* sections, const NLIB_Material* materials,
                      const NLIB_Geometry* geometry, int16_t point);

// Moment resistances about y and z: plastic for class 1 and 2, elastic for class 3, elastic at
// FyReduced for class 4, 0.001 for any other class.
void BendingResistances(const NLIB_Context* context, const NLIB_Section* sections, const NLIB_Material* materials,
                        const NLIB_Geometry* geometry, int16_t point, float moment[2]);

// Elastic and plastic shear resistances (direction y, direction z) and the rolled shear area
// (left as it was for the shapes without one). A class-4 point's plastic pair is its elastic one.
void ShearResistances(const NLIB_Context* context, const NLIB_Section* sections, const NLIB_Material* materials,
                      const NLIB_Geometry* geometry, int16_t point, float elastic[2], float plastic[2],
                      float* shearArea);

// The St Venant share and the three torsion resistances, written to the member results.
void TorsionResistances(const NLIB_Context* context, const NLIB_Section* sections, const NLIB_Material* materials,
                        const NLIB_Geometry* geometry, const NLIB_MemberData* member, NLIB_MemberResults* results,
                        int16_t point);

// min(1, 1.03 sqrt(1 - (V / Vpl)^2)) and flag 0; 1e-10 and flag 1 when |V| reaches Vpl.
float ShearReductionFactor(float shear, float plasticShear, int16_t* flag);

// The moment and axial resistances reduced for shear, the web ratios aw and ared; status 5 for a
// section type without the rule.
void ShearReducedResistances(const NLIB_Context* context, const NLIB_Section* sections,
                             const NLIB_Material* materials, const NLIB_Geometry* geometry,
                             const NLIB_MemberData* member, NLIB_MemberResults* results, int16_t point,
                             float moment[2], float axial[2], float webRatio[2], float reducedWebRatio[2],
                             int16_t* status);

// The moment and axial resistances reduced for shear, and the moment resistances MN reduced for
// axial force and shear; status 6 (all six 1e-10) for a section type without the rule, else the
// shear-reduction flag of Fy.
void InteractionMomentResistances(const NLIB_Context* context, const NLIB_Section* sections,
                                  const NLIB_Material* materials, const NLIB_Geometry* geometry,
                                  const NLIB_MemberData* member, NLIB_MemberResults* results, int16_t point,
                                  float shearMoment[2], float shearAxial[2], float axialMoment[2], int16_t* status);

// sqrt(s1² + s2² − s1 s2 + 3 tau²).
float VonMisesStress(float s1, float s2, float tau);

}  // namespace nenlib
