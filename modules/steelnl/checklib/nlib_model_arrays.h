// Release of a model's arrays, and an owner that releases them on every path.
#pragma once

#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// Frees the segment, point, force, point-flag, check-line, section, initial-section and material
// arrays, leaving null pointers and zero segment, point and line counts.
void FreeModelArrays(NLIB_Model* model);

// Holds a model's arrays for a scope: whatever was allocated into the model by then is freed
// when the owner goes.
class NLIB_ModelArrays {
public:
    explicit NLIB_ModelArrays(NLIB_Model& model) : model_(model) {}
    ~NLIB_ModelArrays() { FreeModelArrays(&model_); }
    NLIB_ModelArrays(const NLIB_ModelArrays&) = delete;
    NLIB_ModelArrays& operator=(const NLIB_ModelArrays&) = delete;

private:
    NLIB_Model& model_;
};

}  // namespace nenlib
