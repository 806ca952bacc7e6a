// One value of a record field through a host data stream, by its type: integers as
// sign-extended longs (read back to their low bits), doubles, a string, and lists as a count and
// their elements (counted_list.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/modulecore/counted_list.h"
#include "common/modulecore/data_stream_io.h"
#include "common/modulecore/point_lists.h"

namespace modulecore {

inline void ReadValue(StreamReader& reader, LONG& value) { reader.Long(value); }
inline void ReadValue(StreamReader& reader, SHORT& value) { reader.Short(value); }
inline void ReadValue(StreamReader& reader, std::int8_t& value)
{
    LONG read = 0;
    reader.Long(read);
    if (reader.ok()) value = static_cast<std::int8_t>(read);  // its low 8 bits
}
inline void ReadValue(StreamReader& reader, double& value) { reader.Double(value); }
inline void ReadValue(StreamReader& reader, std::string& value) { reader.String(value); }
inline void ReadValue(StreamReader& reader, std::vector<LONG>& list) { ReadLongList(reader, list); }
inline void ReadValue(StreamReader& reader, std::vector<double>& list) { ReadDoubleList(reader, list); }
inline void ReadValue(StreamReader& reader, PointList& list) { ReadPointList(reader, list); }

inline void WriteValue(StreamWriter& writer, LONG value) { writer.Long(value); }
inline void WriteValue(StreamWriter& writer, SHORT value) { writer.Short(value); }
inline void WriteValue(StreamWriter& writer, std::int8_t value) { writer.Long(value); }
inline void WriteValue(StreamWriter& writer, double value) { writer.Double(value); }
inline void WriteValue(StreamWriter& writer, const std::string& value) { writer.String(value); }
inline void WriteValue(StreamWriter& writer, const std::vector<LONG>& list) { WriteLongList(writer, list); }
inline void WriteValue(StreamWriter& writer, const std::vector<double>& list) { WriteDoubleList(writer, list); }
inline void WriteValue(StreamWriter& writer, const PointList& list) { WritePointList(writer, list); }

}  // namespace modulecore
