/*
 * Releases what a model owns through the typed free functions, which null each pointer, so a
 * second call finds nothing left to free.
 */
#include "modules/steelnl/checklib/nlib_model_arrays.h"

#include "modules/steelnl/checklib/nlib_arrays.h"

namespace nenlib {

void FreeModelArrays(NLIB_Model* model)
{
    if (!model) {
        return;
    }
    FreeSegmentArray(&model->Geometry.Segments);
    FreePointArray(&model->Geometry.Points);
    // Reset with the arrays, so no count promises records behind a null pointer.
    model->Geometry.SegmentCount = 0;
    model->Geometry.PointCount = 0;
    FreeForceArray(&model->Member.Forces);
    FreePointFlagArray(&model->Activity.PointLoaded);
    FreeCheckLineArray(&model->CheckLines);
    model->CheckLineCount = 0;
    FreeSectionArray(&model->Sections);
    FreeSectionArray(&model->InitialSections);
    FreeMaterialArray(&model->Materials);
}

}  // namespace nenlib
