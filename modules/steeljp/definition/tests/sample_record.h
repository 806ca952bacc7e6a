// A steeljp definition record whose every field differs from its default.
#pragma once

#include "common/codefw/tests/memb_def_test_support.h"
#include "modules/steeljp/definition/memb_def_record.h"

namespace steeljp_test {

// Every field away from its default; the lists not empty.
inline steeljp::MembDefRecord SampleRecord()
{
    // Starts from the defaults, so a field added to the struct keeps its default until it is set
    // here too, and the copy and stream tests would then not notice its loss.
    steeljp::MembDefRecord r;
    r.buckTypeY = 14, r.buckTypeZ = 5, r.paramShort1 = 0, r.paramShort2 = -2;
    r.buckFactorY = 0.7, r.buckFactorZ = 2.1;
    // -32768 here and 32767 in lbmType2 are the ends of the signed 16-bit range.
    r.loadType = 0, r.paramShort3 = -32768, r.loadLevel = 2, r.paramDouble1 = 1.25;
    r.latBuckType = 3, r.varForceOnY = 1, r.varForceOnZ = 1, r.lbmType1 = 1000, r.lbmType2 = 32767;
    r.uppFlangeType = 6, r.uppFlangeFactor = 0.5, r.lowFlangeType = 4, r.lowFlangeFactor = 0.85;
    r.netAreaFactor = 0.9, r.netModulusFactorY = 0.95, r.netModulusFactorZ = 0.96;
    r.eccentricity = -7, r.stiffenerMode = 2, r.paramShort4 = 11;
    r.paramList1 = {1.5, -2.5}, r.paramList2 = {3.25};
    r.deflOption = 2, r.isPipe = 1, r.deflCheckOn = 4, r.deflCheckExtra = 0;
    r.deflValue1 = 300.0, r.deflValue2 = 500.0;
    r.varForceCaseY = 2, r.varForceCaseZ = 3, r.paramShort5 = 5, r.paramShort6 = 6;
    r.pointFlags = 0x1235, r.pointEditMode = {1, 2, 3, 0};
    // Lists 0 and 2 get different lengths, three points and two, so that an exchange of the lists
    // makes the records unequal.
    r.points[0] = {{0.25, 1.0}, {0.5, 0.8}, {-1.0, 0.7}};
    r.points[2] = {{0.4, 0.6}, {-1.0, 0.65}};
    r.stiffenersRelative = 1, r.stiffenerPositions = {0.1, 0.9};
    r.name = "Stütze B2";
    // The negative length is relative, 0.7 of the member length, and the positive one absolute;
    // the test of reading with a member length relies on this pair.
    r.buckLengthY = -0.7, r.buckLengthZ = 4.5;
    r.limitOn = {1, 0, 1, 1}, r.limitValue = {200.0, 180.0, 300.0, 350.0};
    r.paramInt1 = 123456;
    membdeftest::FillBlock(r.buckAxisY, 1);
    membdeftest::FillBlock(r.buckAxisZ, 2);
    return r;
}

}  // namespace steeljp_test
