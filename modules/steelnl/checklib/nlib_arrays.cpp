/*
 * Gives the model's record types their resize, free and count functions as thin wrappers over two
 * templates on the tagged allocator. An array's size lives in its allocation, not beside the
 * pointer, so counting asks the allocator and a pointer from elsewhere must not be passed in.
 * Resizing and freeing take the address of the caller's pointer because both may replace it.
 */
#include "modules/steelnl/checklib/nlib_arrays.h"

#include <algorithm>

#include <type_traits>

#include "modules/steelnl/checklib/nlib_allocator.h"

namespace nenlib {
namespace {

template <class Record>
int16_t ResizeArray(const char* tag, int16_t count, Record** array)
{
    // The allocator zeroes and carries over records as raw bytes and runs no constructors, which
    // only such types allow.
    static_assert(std::is_trivially_copyable_v<Record> && std::is_trivially_default_constructible_v<Record>);
    if (!array || count <= 0) {
        return 0;
    }
    // Held in a local until known to be non-null; assigning straight to *array would lose the old
    // block on failure.
    void* memory = NlibReallocate(tag, *array, sizeof(Record), count);
    if (!memory) {
        return 0;
    }
    *array = static_cast<Record*>(memory);
    return 1;
}

template <class Record>
void FreeArray(const char* tag, Record** array)
{
    // Clearing the pointer makes a repeated free harmless and lets the next resize start a new
    // array.
    if (array) {
        NlibFree(tag, *array);
        *array = nullptr;
    }
}

}  // namespace

int16_t ResizeSectionArray(int16_t count, NLIB_Section** array) { return ResizeArray("PG", count, array); }
void FreeSectionArray(NLIB_Section** array) { FreeArray("PG", array); }
// The cast loses nothing for arrays resized here, since their count came in as an int16_t.
int16_t CountSectionArray(const NLIB_Section* array) { return static_cast<int16_t>(NlibAllocatedCount(array)); }

int16_t ResizeMaterialArray(int16_t count, NLIB_Material** array) { return ResizeArray("MG", count, array); }
void FreeMaterialArray(NLIB_Material** array) { FreeArray("MG", array); }
int16_t CountMaterialArray(const NLIB_Material* array) { return static_cast<int16_t>(NlibAllocatedCount(array)); }

int16_t ResizeSegmentArray(int16_t count, NLIB_Segment** array) { return ResizeArray("SG", count, array); }
void FreeSegmentArray(NLIB_Segment** array) { FreeArray("SG", array); }
int16_t CountSegmentArray(const NLIB_Segment* array) { return static_cast<int16_t>(NlibAllocatedCount(array)); }

int16_t ResizePointArray(int16_t count, NLIB_Point** array) { return ResizeArray("DG", count, array); }
void FreePointArray(NLIB_Point** array) { FreeArray("DG", array); }
int16_t CountPointArray(const NLIB_Point* array) { return static_cast<int16_t>(NlibAllocatedCount(array)); }

int StoredSegmentCount(const NLIB_Geometry& geometry)
{
    // A SegmentCount of 5 over an allocation of 3 records gives 3; with a null array it gives 0.
    return std::min<int>(geometry.SegmentCount, CountSegmentArray(geometry.Segments));
}

int StoredPointCount(const NLIB_Geometry& geometry)
{
    return std::min<int>(geometry.PointCount, CountPointArray(geometry.Points));
}

int16_t ResizeForceArray(int16_t count, NLIB_PointForces** array) { return ResizeArray("KR", count, array); }
void FreeForceArray(NLIB_PointForces** array) { FreeArray("KR", array); }
int16_t CountForceArray(const NLIB_PointForces* array) { return static_cast<int16_t>(NlibAllocatedCount(array)); }

int16_t ResizePointFlagArray(int16_t count, NLIB_PointFlag** array) { return ResizeArray("BL", count, array); }
void FreePointFlagArray(NLIB_PointFlag** array) { FreeArray("BL", array); }
int16_t CountPointFlagArray(const NLIB_PointFlag* array) { return static_cast<int16_t>(NlibAllocatedCount(array)); }

int16_t ResizeCheckLineArray(int16_t count, NLIB_CheckLine** array) { return ResizeArray("UC", count, array); }
void FreeCheckLineArray(NLIB_CheckLine** array) { FreeArray("UC", array); }
int16_t CountCheckLineArray(const NLIB_CheckLine* array) { return static_cast<int16_t>(NlibAllocatedCount(array)); }

}  // namespace nenlib
