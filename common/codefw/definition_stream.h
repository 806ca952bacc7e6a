// The start that every module's definition stream shares: the version mark and the format
// version, or neither in data of the first layout.
#pragma once

#include <limits>

#include "common/modulecore/data_stream_io.h"

namespace codefw {

inline constexpr LONG kDefinitionVersionMark = std::numeric_limits<LONG>::min();  // 0x80000000

void WriteDefinitionVersion(modulecore::StreamWriter& writer, LONG version);
// The version of the data; data without the mark is version 1 and its longs channel is rewound
// to the first long. False when the stream fails.
bool ReadDefinitionVersion(modulecore::StreamReader& reader, HostDataStream* stream, LONG& version);

}  // namespace codefw
