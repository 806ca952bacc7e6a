// The size of a section as a whole: its area, its extents, its depth and width and, for steel, its
// plate thicknesses lie within what any steel or timber member reaches. A section typed wholly in
// mm or cm meets every bound of its own proportions (section_bounds.h), but not these: the
// smallest real sections (a 20 mm angle, a 38 x 63 mm stud) typed in cm or mm are beyond them,
// the largest real ones (a jumbo rolled column, a welded girder several metres deep, a 3 m glulam
// beam) well within.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/codecheck/read/section_view.h"
#include "host/objects/material_values.h"
#include "host/objects/member_model.h"

namespace codecheck {

// The material the bounds hold for: a file that gives a value only steel has (a yield or ultimate
// strength) and none only timber has is steel, one that gives timber's alone timber (a steelnl
// file is steel); any other is held to the bounds of both.
using SectionMaterial = host::MaterialKind;

SectionMaterial SectionMaterialOf(const host::MemberModel& model);

// What real members span of a quantity: the smallest value a real section has (which only
// orders the units a refusal names) and the largest the bounds allow, 0 for none.
struct RealSpan {
    double smallest = 0.0;
    double largest = 0.0;
};

RealSpan RealSpanOf(std::size_t quantity, SectionMaterial material);

// "section.properties.A = 5381 m² is above the area of any steel section (1 m² at most); written in
// mm² or cm²? ...; --trust-units checks it as written"; one per value beyond its bound, the area
// first.
void AddSizeRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals);

}  // namespace codecheck
