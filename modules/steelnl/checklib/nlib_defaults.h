// The defaults every record of the model starts from.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// The header of special points: 3, 1, 1, 2, 2, 4, 4, 3, 3, 3, 11.
void InitModelHeader(const NLIB_Context* context, NLIB_Model* model);
// The driver's fallback header: 5, 2, 1, 2, 2, 6, 7, 3, 4, 5, 0.
void InitDefaultHeader(const NLIB_Context* context, int16_t header[kHeaderCount]);

void InitLibrarySettings(const NLIB_Context* context, NLIB_Settings* settings);

// Clears the geometry (its segment and point arrays are freed first) and sets its flags, with
// the caller's flag in entry 9 and force mode in entry 10.
void InitGeometry(const NLIB_Context* context, int16_t flag, int16_t mode, NLIB_Geometry* geometry);

// Clears the member data and the force activity (their force and point-flag arrays are freed
// first) and sets the defaults.
void InitMemberData(const NLIB_Context* context, NLIB_Model* model, NLIB_MemberData* member,
                    NLIB_ForceActivity* activity);

// Clears section index to its defaults (48 blanks for a name, class 3, the settings' factors) and
// copies it into the same slot of the initial sections when there are any. 0 when index lies
// outside the section array.
int16_t InitSectionRecord(const NLIB_Context* context, int16_t index, NLIB_Section* sections,
                          NLIB_Section* initialSections, const NLIB_Settings* settings);

// Clears material index and fills it from E and the nominal grade fy (strengths from the grade
// table at 40 mm: fy 0 when the grade is not in it). 0 when index lies outside the material
// array; other code variants: a hook that answers 0.
int16_t InitMaterialRecord(const NLIB_Context* context, int16_t index, NLIB_Material* materials, float fy,
                           float E);

void InitMemberResults(const NLIB_Context* context, NLIB_MemberResults* results);

}  // namespace nenlib
