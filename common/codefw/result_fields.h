// A module's results struct described once for framework A: where its status, message flags and
// the four values the host asks for lie, how it resets, streams and keeps the reason of a point
// not checked and the host's point selection. The check base (record_check.h) and the results
// object's record (results/results_record_of.h) both work from this one table.
#pragma once

#include <array>

#include "hostapi/host_data_stream.h"
#include "platform/com/types.h"

namespace codefw {

// Which of the four values is the governing ratio.
inline constexpr int kGoverningRatioValue = 2;

template <class Result>
struct ResultFields {
    LONG Result::*status = nullptr;
    LONG Result::*flags = nullptr;  // the message flag word
    // 0 slenderness y, 1 slenderness z, 2 governing ratio, 3 limit ratio.
    std::array<double Result::*, 4> values{};
    // The fields to their start values before each point; the texts stay.
    void (*resetFields)(Result&) = nullptr;
    // The texts and the values that travel with them (what resetFields keeps) to their defaults.
    void (*clearTexts)(Result&) = nullptr;
    LONG (*reason)(const Result&) = nullptr;  // why the point was not checkable; 0 when it was
    void (*setReason)(Result&, LONG) = nullptr;
    // The two doubles whose storage keeps the host's point selection (calc/point_selection.h).
    std::array<double*, 2> (*selection)(Result&) = nullptr;
    // 1 done; a failed read leaves the record as it was.
    int (*read)(HostDataStream*, Result&) = nullptr;
    int (*write)(const Result&, HostDataStream*) = nullptr;
    // The reason of a point whose check threw: it never stands as a pass.
    LONG thrownReason = 0;
};

}  // namespace codefw
