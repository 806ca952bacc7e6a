// One field list for both directions of a CArchive: Exchange stores a field when the archive is
// storing and loads it when it is loading, so that a record's writer and reader cannot differ.
//
// Counts and lengths come first as 32-bit values. A negative count loads as 0; elements are
// added only as they arrive, so a count larger than the data never sizes an allocation.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/archive.h"

inline void Exchange(CArchive& archive, SHORT& value)
{
    if (archive.IsStoring()) archive << value;
    else archive >> value;
}

inline void Exchange(CArchive& archive, LONG& value)
{
    if (archive.IsStoring()) archive << value;
    else archive >> value;
}

inline void Exchange(CArchive& archive, double& value)
{
    if (archive.IsStoring()) archive << value;
    else archive >> value;
}

// A length, then the UTF-8 bytes.
void Exchange(CArchive& archive, std::string& text);

template <class First, class Second>
void Exchange(CArchive& archive, std::pair<First, Second>& pair)
{
    Exchange(archive, pair.first);
    Exchange(archive, pair.second);
}

// Every element, without a count.
template <class T, std::size_t N>
void Exchange(CArchive& archive, std::array<T, N>& values)
{
    for (T& value : values) Exchange(archive, value);
}

// A count, then the elements.
template <class T>
void Exchange(CArchive& archive, std::vector<T>& values)
{
    LONG count = static_cast<LONG>(values.size());
    Exchange(archive, count);
    if (archive.IsStoring()) {
        for (T& value : values) Exchange(archive, value);
        return;
    }
    values.clear();
    for (LONG i = 0; i < count && archive.IsGood(); ++i) {
        T value{};
        Exchange(archive, value);
        if (archive.IsGood()) values.push_back(std::move(value));
    }
}

// Several fields in their order.
template <class... Fields>
void ExchangeEach(CArchive& archive, Fields&... fields)
{
    (Exchange(archive, fields), ...);
}

// Stores the record, or loads it into a copy that replaces the record only when the whole read
// succeeded: a short or damaged archive leaves the record as it was. fields(archive, record)
// exchanges the record's fields in their archived order.
template <class Record, class Fields>
void SerializeRecord(CArchive& archive, Record& record, Fields fields)
{
    if (archive.IsStoring()) {
        fields(archive, record);
        return;
    }
    Record loaded(record);
    fields(archive, loaded);
    if (archive.IsGood()) record = std::move(loaded);
}
