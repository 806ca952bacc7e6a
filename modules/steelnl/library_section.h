// Section 0 of the check library's model from the host's profile: the shape-code mapping, the
// fabrication and shape flags, dimensions and properties in mm, the torsion values.
#pragma once

#include <cstdint>
#include <string_view>

#include "hostapi/fwc/host_records.h"
#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

class HostNarrowing;

// Library section type of a host shape code; 0 when the checks have no type for it. Shape 10 is
// "HD" (17) when the section name begins with "HD".
int16_t LibrarySectionType(SHORT shapeCode, std::string_view sectionName);
// 2 (welded) for 47, 201 to 1000 and from 1101; 1 (rolled) for the rest.
int16_t SectionFabrication(SHORT shapeCode);
// 0 for 47 and 1001 to 1100; 1 for the rest.
int16_t SectionShapeFlag(SHORT shapeCode);

// Fills section 0 of the model from the profile (minimum class 1 when bit 0 of the definition's
// options allows plastic design, else 3) and copies it into initial section 0. A section of
// type 0 or without area is not valid and adds message 44. A value that does not fit a float is
// 0 and is reported through `narrow`.
void FillLibrarySection(const nenlib::NLIB_Context* context, const PROF_ProfData& profile, SHORT definitionOptions,
                        HostNarrowing& narrow, nenlib::NLIB_Model* model);
