// The value vocabulary of INT_Data::GetValue: for each value id 0..63, the one operation of the
// host's forces data that gives it and the arguments it is called with.
#pragma once

#include "hostapi/host_forces_data.h"

namespace codefw {

inline constexpr unsigned kValueIdCount = 64;
// Ids from here give 1.0 when the host call fails: lengths and length factors.
inline constexpr unsigned kFirstSegmentValueId = 56;

// The ids a module's checks and results ask by name; the table (int_value_table.cpp) gives each
// its host query.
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

struct ValueQuery {
    enum class Kind {
        Plain,          // plain()
        OneArg,         // one(first)
        TwoArgs,        // two(first, second)
        SegmentLength,  // GetSegment(first): (to - from) times the subject's length
        SegmentFactor,  // GetSegment(first): its factor when above 0, else the subject's factor
    };
    Kind kind;
    HRESULT (HostForcesData::*plain)(double*) = nullptr;
    HRESULT (HostForcesData::*one)(LONG, double*) = nullptr;
    HRESULT (HostForcesData::*two)(LONG, LONG, double*) = nullptr;
    LONG first = 0;
    LONG second = 0;
};

// The query of a value id below kValueIdCount.
const ValueQuery& ValueQueryOf(unsigned id);

}  // namespace codefw
