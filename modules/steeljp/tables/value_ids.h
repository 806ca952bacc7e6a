// The value ids steeljp's checks and results ask by name (host_values.cpp gives each its host
// query).
#pragma once

namespace steeljp {

enum ValueId : int {
    kValueN = 0,  // forces at the point
    kValueMx = 1,
    kValueMy = 2,
    kValueMz = 3,
    kValueQy = 4,
    kValueQz = 5,
    kValueUpperM1 = 40,  // moments at the start and the end of the upper flange's segment
    kValueUpperM2 = 44,
    kValueLowerM1 = 46,  // the same, lower flange
    kValueLowerM2 = 50,
    kValueSystemLengthY = 56,  // segment lengths of the four subjects
    kValueSystemLengthZ = 57,
    kValueUpperSegment = 58,
    kValueLowerSegment = 59,
    kValueBuckFactorY = 60,  // their length factors
    kValueBuckFactorZ = 61,
    kValueUpperLengthFactor = 62,
    kValueLowerLengthFactor = 63,
};

}  // namespace steeljp
