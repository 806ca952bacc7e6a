// Reads the "frame" section of a member file: the frame around the member, plane by plane, for
// buckling from adjoining members. The format is described in docs/member-format.md.
#pragma once

#include "host/objects/adjoin_frame.h"
#include "host/objects/json_fields.h"

namespace host {

// Throws JsonFieldError naming the field at fault.
AdjoinFrameValues ReadAdjoinFrame(const JsonField& field);

}  // namespace host
