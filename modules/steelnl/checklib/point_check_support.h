// What the cross-section checks at a calculation point share: the point's records, the strengths
// in use and the lines they add.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"
#include "modules/steelnl/checklib/point_check_clauses.h"
#include "modules/steelnl/checklib/point_strengths.h"

namespace nenlib {

// Message numbers of the point checks.
enum : int16_t {
    kMsgTorsionWithoutWarping = 2,   // open shape: St Venant torsion only
    kMsgTorsionShares = 3,           // St Venant and warping shares
    kMsgInteractionNotSupported = 5, // plastic N + M
    kMsgBiaxialNotSupported = 6,     // plastic N + My + Mz
    kMsgWeakAxisNotCovered = 72,     // a moment about z that the combined check does not cover
    kMsgTorsionNotSupported = 75,
};

// The records of one 1-based point (see LocatePoint); Valid only when its section, material, point
// and forces exist.
struct CheckedPoint {
    bool Valid = false;
    int16_t Number = 0;
    const NLIB_Section* Section = nullptr;
    const NLIB_Point* Point = nullptr;
    NLIB_PointForces* Forces = nullptr;
};

CheckedPoint LocateCheckedPoint(NLIB_Model* model, int16_t point);


bool HasProperty(const NLIB_Section& section, int16_t property);
// Property `first` is 1 and property `second` is not.
bool HasFirstNotSecond(const NLIB_Section& section, int16_t first, int16_t second);

// A line of the point (its number, X as aux).
void AddPointLine(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at, ClauseTriple clauses,
                  float value, int16_t status, float c1, float c2, float c3, float ratio, bool* added = nullptr);
// A line of value 0, status 0 and no components.
void AddPointRatio(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at, ClauseTriple clauses,
                   float ratio);
void AddPointMessage(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at, ClauseTriple clauses,
                     int16_t message);

// Message 72 of the combined checks: a section that leaves the moment about z out, checked about y
// while the member bends about z.
void AddWeakAxisMessage(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at, int16_t check,
                        int16_t axis);

// TorsionResistances of the point into the member results. The three resistances start at 0, so
// that a point of no valid class, for which none is computed, cannot pass on another point's.
void ComputeTorsionResistances(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at);

// Messages 2 (a shape without flanges to warp) and 3 of the torsion check.
void AddTorsionMessages(const NLIB_Context* context, NLIB_Model* model, const CheckedPoint& at);

}  // namespace nenlib
