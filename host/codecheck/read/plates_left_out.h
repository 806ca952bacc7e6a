// A member's section as its module is handed it. A plate the file leaves out (or writes 0) that
// the door describes by its twin (plate_twins.h) is answered as that twin, as a host answers every
// plate of its tables: a second flange's b2 and tf2 those of the first (a rolled I written without
// tf2 is one of two flanges tf thick), a tee's b2 × tf2 its flange written twice (no plate at its
// stem's tip), a tube's b its h (a round tube), its wall's tw and tf each the other's. So the module reads the section the door held,
// and never divides by a 0 the door described otherwise.
#pragma once

#include "host/objects/member_model.h"

namespace codecheck {

// The model with the plates it leaves out written as their twins, of a section of the code's
// steel module (CodeBits) or a steelnl profile; any other model as it is.
host::MemberModel PlatesAsDescribed(host::MemberModel model, unsigned codeBit);

}  // namespace codecheck
