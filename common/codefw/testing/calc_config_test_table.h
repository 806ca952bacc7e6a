// A made-up module's calculation configuration for the framework's tests: double item 1 starts at
// 125.0; its own data two longs and two doubles, listed interleaved (each channel keeps its order).
#pragma once

#include "common/codefw/calc_config_table.h"
#include "common/modulecore/stream_fields.h"

namespace codefwtest {

inline constexpr modulecore::RecordField<codefw::CalcConfigRecord> kTwoAndTwoOwnData[] = {
    modulecore::Field<codefw::CalcConfigRecord, &codefw::CalcConfigRecord::ownDouble0>(),
    modulecore::Field<codefw::CalcConfigRecord, &codefw::CalcConfigRecord::ownLong0>(),
    modulecore::Field<codefw::CalcConfigRecord, &codefw::CalcConfigRecord::ownDouble1>(),
    modulecore::Field<codefw::CalcConfigRecord, &codefw::CalcConfigRecord::ownLong1>(),
};
inline constexpr codefw::CalcConfigTable kTwoAndTwoCalcConfig{.value1 = 125.0, .ownData = kTwoAndTwoOwnData};

}  // namespace codefwtest
