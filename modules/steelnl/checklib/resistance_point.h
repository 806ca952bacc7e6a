// The records a resistance routine reads for one calculation point, and the floors and shapes
// the resistance formulas share.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// The point's section, material (null when it has none) and point record, its 0-based index and
// 1-based number.
using ResistancePoint = LocatedPoint;

// False when the point, its segment or its section cannot be found; the material may be missing.
bool LocateResistancePoint(const NLIB_Section* sections, const NLIB_Material* materials,
                           const NLIB_Geometry* geometry, int16_t point, ResistancePoint* located);

// The smallest reduced resistance and the resistance of a point of no valid class.
inline constexpr float kResistanceFloor = 1e-10f;
inline constexpr float kNoClassResistance = 0.001f;

// Raised to the floor 1e-10 when smaller.
inline float Floored(float value) { return value < kResistanceFloor ? kResistanceFloor : value; }

// The I/H shapes with the rolled-shape rules of shear, shear reduction and interaction.
bool HasRolledShapeRules(int16_t type);

// A - 2 B T2 + (T1 + 2 R1) T2: the shear area of a rolled I/H shape, web and root fillets.
float RolledShearArea(const NLIB_Section& section);

// min(0.5, (A - 2 b t) / A): the web's share of the area, 2 b t being the two flanges (of a box,
// the two walls across its width); 0 for a section without area.
float WebRatioOf(float area, float width, float thickness);

// The web reduction for high shear, (2|V| / Vpl - 1)^2, with 2|V| / Vpl - 1 taken as at most
// `limit`; 0 while |V| is at most Vpl / 2, where the web keeps its full strength.
float WebShearReduction(float shear, float plasticShear, float limit);

// What the combined resistances start from at one point.
struct PointResistances {
    ResistancePoint at;
    NLIB_PointForces forces{};
    float axial = 0.0f;                    // Nu
    float moment[2] = {0.0f, 0.0f};        // about y, about z
    float plasticShear[2] = {0.0f, 0.0f};  // direction y, direction z
    float shearArea = 0.0f;                // Av; the rolled expression for I shapes without one
};

// False when the point cannot be located.
bool GatherPointResistances(const NLIB_Context* context, const NLIB_Section* sections,
                            const NLIB_Material* materials, const NLIB_Geometry* geometry,
                            const NLIB_MemberData* member, int16_t point, PointResistances* resistances);

}  // namespace nenlib
