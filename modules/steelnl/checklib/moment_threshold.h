// From which magnitude a bending moment counts as acting on a section.
#pragma once

#include "modules/steelnl/checklib/nlib_material.h"
#include "modules/steelnl/checklib/nlib_section.h"

namespace nenlib {

// The library's size of a bending moment that counts (N·mm), meant for rolled sections.
inline constexpr float kActiveMoment = 5e4f;

// The magnitude above which a moment about `axis` (1 y, 2 z) counts on the section with yield
// strength fy (N/mm²): kActiveMoment, or 1 % of the section's own elastic resistance Wel·fy
// about that axis (Wel to the farther fibre) where that is smaller. A bar or a flat bent
// flat-wise resists less than 5 kN·m, so a moment below 50 N·m can fail it; on every section
// whose resistance reaches 5 kN·m the library's size stands. Without a positive resistance
// (a section the input validation refuses) the library's size stands too.
float ActiveMomentOn(const NLIB_Section* section, float fy, int axis);
float ActiveMomentOn(const NLIB_Section* section, const NLIB_Material* material, int axis);

}  // namespace nenlib
