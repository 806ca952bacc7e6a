// What the report lines of a checked timber member read, with a defined answer for every source a
// context may lack: a context without results record or member definition reads them in their
// constructed state, one without host data reads no forces, no section and no material.
#pragma once

#include <string>

#include "platform/com/types.h"

struct MEMB_Definition;

namespace timberfw {

class EC5_Context;
struct EC5_CalcRecord;

// Value kinds of the report lines.
inline constexpr int kKindArea = 2;
inline constexpr int kKindModulus = 3;
inline constexpr int kKindForce = 6;
inline constexpr int kKindDeflection = 7;
inline constexpr int kKindMoment = 8;
inline constexpr int kKindStress = 9;

// Internal forces of the host's current point and case, asked at each call; N positive in
// compression.
struct PointForces {
    double N = 0.0;
    double Vy = 0.0;
    double Vz = 0.0;
    double My = 0.0;
    double Mz = 0.0;
};

const EC5_CalcRecord& ReportRecord(const EC5_Context& context);
const MEMB_Definition& ReportDefinition(const EC5_Context& context);
PointForces ReadPointForces(const EC5_Context& context);
// The gross cross-section area (host property 23, direction 1); 0 without host data.
double SectionArea(const EC5_Context& context);
// The area the axial stress acts on: the residual section's in fire design, else the gross one.
double StressArea(const EC5_Context& context);
std::string MaterialName(const EC5_Context& context);

// A value stored in base units, in the display unit of its kind, as the host writes it.
std::string KindValueText(const EC5_Context& context, int kind, double value);

}  // namespace timberfw
