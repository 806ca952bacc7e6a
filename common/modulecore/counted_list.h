// Lists that travel as a count in the longs channel followed by their elements. The count comes
// from outside: a negative count reads as 0, and elements are appended only as they are read,
// so a count without the data behind it allocates nothing.
//
// Reader and Writer are StreamReader and StreamWriter (a whole record or a block at the current
// positions): Long, Double and ok().
#pragma once

#include <vector>

#include "common/modulecore/point_lists.h"

namespace modulecore {

template <class Reader, class T, class ReadOne>
void ReadCountedList(Reader& reader, std::vector<T>& list, const ReadOne& readOne)
{
    list.clear();
    LONG count = 0;
    reader.Long(count);
    for (LONG i = 0; i < count && reader.ok(); ++i) {
        T element{};
        readOne(reader, element);
        if (reader.ok()) list.push_back(element);
    }
}

template <class Writer, class T, class WriteOne>
void WriteCountedList(Writer& writer, const std::vector<T>& list, const WriteOne& writeOne)
{
    writer.Long(static_cast<LONG>(list.size()));
    for (const T& element : list) writeOne(writer, element);
}

template <class Reader>
void ReadDoubleList(Reader& reader, std::vector<double>& list)
{
    ReadCountedList(reader, list, [](Reader& r, double& value) { r.Double(value); });
}

template <class Writer>
void WriteDoubleList(Writer& writer, const std::vector<double>& list)
{
    WriteCountedList(writer, list, [](Writer& w, double value) { w.Double(value); });
}

template <class Reader>
void ReadLongList(Reader& reader, std::vector<LONG>& list)
{
    ReadCountedList(reader, list, [](Reader& r, LONG& value) { r.Long(value); });
}

template <class Writer>
void WriteLongList(Writer& writer, const std::vector<LONG>& list)
{
    WriteCountedList(writer, list, [](Writer& w, LONG value) { w.Long(value); });
}

// A point list: the count, then position and value of each entry.
template <class Reader>
void ReadPointList(Reader& reader, PointList& list)
{
    ReadCountedList(reader, list, [](Reader& r, PointPair& pair) { r.Double(pair.position).Double(pair.value); });
}

template <class Writer>
void WritePointList(Writer& writer, const PointList& list)
{
    WriteCountedList(writer, list, [](Writer& w, const PointPair& pair) { w.Double(pair.position).Double(pair.value); });
}

}  // namespace modulecore
