// Section classification (shape code to section group and family) and the stress state of the
// force combination at the point.
#pragma once

#include <initializer_list>

#include "common/codefw/calc/force_pattern.h"
#include "platform/com/types.h"

namespace steeljp {

inline constexpr SHORT kNoFamily = -1;

// Shapes that several checks treat by themselves; shape 55 is built from the plates s28..s35.
inline constexpr SHORT kShape43 = 43;
inline constexpr SHORT kShape48 = 48;
inline constexpr SHORT kShape55 = 55;
// The group whose host shear stress for Qz is taken over the web, Qz / (tw hw).
inline constexpr SHORT kGroupWebShear = 1;

// Shape codes the module does not check: 62-74, 78-81, 85-87, and none (below 0).
bool IsUnsupportedShape(SHORT shape);
// Group 1..10; 5 for every code not listed.
SHORT SectionGroup(SHORT shape);
// Family 0..21, or -1.
SHORT MapShapeToFamily(SHORT shape);

// The force-sign patterns of the stress states 0..7 (My, Mz, N) within 0.0001; 8 when none
// matches, also the stress state "no force".
extern const codefw::ForcePatternTable kForcePatterns;

// Shape-code sets on which several checks branch.
bool IsShape(SHORT shape, std::initializer_list<SHORT> codes);
bool IsFamily(SHORT family, std::initializer_list<SHORT> families);
// Families 7, 20 and 3, whose fibre stresses and biaxial ratios take one-sided rules.
bool IsFamily7_20_3(SHORT family);

}  // namespace steeljp
