// The value vocabulary of INT_Data::GetValue: for each value id 0..63, the one operation of the
// host's forces data that gives it and the arguments it is called with.
#pragma once

#include "hostapi/host_forces_data.h"

namespace codefw {

inline constexpr unsigned kValueIdCount = 64;
// Ids from here give 1.0 when the host call fails: lengths and length factors.
inline constexpr unsigned kFirstSegmentValueId = 56;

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
