// A point of the BS check set up for one step at a time: the fake accessors, the record, and the
// point with its data read; a test fills in the record fields the earlier steps would have written.
#pragma once

#include "modules/steeluk/calc/bs_point.h"
#include "modules/steeluk/calc/code_result.h"
#include "modules/steeluk/calc/testing/bs_fake_accessors.h"

namespace steeluk::testing {

struct BsStepPoint {
    BsFakeAccessors in;
    CODE_Result r;

    // A new point over the accessors as they are now (forces, section and material read).
    BsPoint Point()
    {
        BsPoint p(in, in.def, r);
        p.shape = in.shape;
        ReadPointData(p);
        return p;
    }
};

}  // namespace steeluk::testing
