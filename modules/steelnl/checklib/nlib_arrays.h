// The arrays of the model: one resize, free and count function per record type.
//
// ResizeXArray(count, &array) -> 1 or 0: a null array gets count zeroed records; an existing one
// is resized to count records, keeping the old ones and zeroing the added ones, and a resize to
// its current size leaves the same array. On failure (count 0 or below, no memory) the array
// stays as it was. FreeXArray(&array) frees it and sets it to null. CountXArray(array) answers
// the records the allocation holds, 0 for null. Every array of the model comes from these
// functions: the count functions, the initialisers and the check-line list read the size of the
// allocation behind it.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_check_line.h"
#include "modules/steelnl/checklib/nlib_geometry.h"
#include "modules/steelnl/checklib/nlib_material.h"
#include "modules/steelnl/checklib/nlib_member.h"
#include "modules/steelnl/checklib/nlib_section.h"

namespace nenlib {

// Sections, InitialSections (tag "PG")
int16_t ResizeSectionArray(int16_t count, NLIB_Section** array);
void FreeSectionArray(NLIB_Section** array);
int16_t CountSectionArray(const NLIB_Section* array);

// Materials (tag "MG")
int16_t ResizeMaterialArray(int16_t count, NLIB_Material** array);
void FreeMaterialArray(NLIB_Material** array);
int16_t CountMaterialArray(const NLIB_Material* array);

// Geometry.Segments (tag "SG")
int16_t ResizeSegmentArray(int16_t count, NLIB_Segment** array);
void FreeSegmentArray(NLIB_Segment** array);
int16_t CountSegmentArray(const NLIB_Segment* array);

// Geometry.Points (tag "DG")
int16_t ResizePointArray(int16_t count, NLIB_Point** array);
void FreePointArray(NLIB_Point** array);
int16_t CountPointArray(const NLIB_Point* array);

// The geometry's segment and point counts, each at most the records its array holds.
int StoredSegmentCount(const NLIB_Geometry& geometry);
int StoredPointCount(const NLIB_Geometry& geometry);

// Member.Forces (tag "KR")
int16_t ResizeForceArray(int16_t count, NLIB_PointForces** array);
void FreeForceArray(NLIB_PointForces** array);
int16_t CountForceArray(const NLIB_PointForces* array);

// Activity.PointLoaded (tag "BL")
int16_t ResizePointFlagArray(int16_t count, NLIB_PointFlag** array);
void FreePointFlagArray(NLIB_PointFlag** array);
int16_t CountPointFlagArray(const NLIB_PointFlag* array);

// CheckLines (tag "UC")
int16_t ResizeCheckLineArray(int16_t count, NLIB_CheckLine** array);
void FreeCheckLineArray(NLIB_CheckLine** array);
int16_t CountCheckLineArray(const NLIB_CheckLine* array);

}  // namespace nenlib
