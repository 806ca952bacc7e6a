// kc,90 of a loaded area by the French annex: the bearing formula, or an effective contact length
// over one loaded face or over both faces, with the refusals of the situations it has no rule
// for. Lengths in m.
#pragma once

namespace woodfr {

// The loaded area and the member section under it.
struct FrLoadedArea {
    int arrangement = 0;  // 0 the bearing formula, 1 an effective contact length
    int twoSided = 0;     // with an effective length: 1 loaded areas on both faces
    double a = 0.0;       // member end to the loaded area
    double as = 0.0;      // the same on the opposite face
    double l = 0.0;       // contact length
    double l1 = 0.0;      // to the next loaded area; 0 none
    double ls = 0.0;      // contact length on the opposite face
    double h = 0.0;       // smaller depth of the two member ends
    double b = 0.0;       // member width
};

struct FrKc90 {
    int refusal = 0;          // 0, or the message of a situation without a rule
    double kc90 = 0.0;        // within 1 to 4
    double lef = 0.0;         // effective contact length; 0 for the bearing formula and a refusal
    const char* formula = ""; // the formula applied, as the report writes it
};

// Arrangement and faces are 0 or 1 (read as 16-bit values); h, b and l above zero.
FrKc90 FrComputeKc90(const FrLoadedArea& area);

// Whether the section counts as tall for the refusals and the report: h/b > 2.5 exactly.
bool FrTallSection(double h, double b);

}  // namespace woodfr
