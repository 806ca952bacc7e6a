// The configuration's host longs by index, its values, points, selection, entries and the module's
// own data, read and written in the host's order.
#include "common/codefw/co_norm_code_service_config.h"

#include <cstddef>

#include "common/modulecore/data_stream_io.h"
#include "platform/com/bstr.h"

namespace codefw {
namespace {

// The host longs in the order they are exchanged; index 2 is not used.
constexpr LONG kLongOrder[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// The record's field of a host long; Record is CalcConfigRecord, const or not.
template <class Record>
auto& ConfigLong(Record& record, LONG index)
{
    switch (index) {
    case 1: return record.option1;
    case 3: return record.option3;
    case 4: return record.option4;
    case 12: return record.points.absolutePositions;
    case 13: return record.option13;
    case 14: return record.option14;
    default: break;
    }
    if (index >= 5 && index <= 11) return record.points.options[static_cast<std::size_t>(index - 5)];
    return record.options15to20[static_cast<std::size_t>(index - 15)];
}

bool ReadLongs(HostCalcConfig* config, CalcConfigRecord& record)
{
    for (LONG index : kLongOrder)
        if (FAILED(config->GetLong(index, &ConfigLong(record, index)))) return false;
    return true;
}

bool ReadPoints(HostCalcConfig* config, LONG count, CalcConfigRecord& record)
{
    record.points.positions.clear();
    for (LONG i = 1; i <= count; ++i) {
        double position = 0.0;
        if (FAILED(config->GetPoint(i, &position))) return false;
        record.points.positions.push_back(position);
    }
    return true;
}

// The first two values of each channel of the module's own data; further ones are skipped.
bool ReadOwnData(HostDataStream* stream, CalcConfigRecord& record)
{
    LONG longs = 0;
    LONG doubles = 0;
    if (FAILED(stream->GetCount(STREAM_CHANNEL_LONGS, &longs)) ||
        FAILED(stream->GetCount(STREAM_CHANNEL_DOUBLES, &doubles)))
        return false;
    if (longs > 0 && FAILED(stream->ReadLong(&record.ownLong0))) return false;
    if (longs > 1 && FAILED(stream->ReadLong(&record.ownLong1))) return false;
    if (doubles > 0 && FAILED(stream->ReadDouble(&record.ownDouble0))) return false;
    if (doubles > 1 && FAILED(stream->ReadDouble(&record.ownDouble1))) return false;
    return true;
}

bool ReadEntries(HostCalcConfig* config, CalcConfigRecord& record)
{
    LONG groups = 0;
    if (FAILED(config->GetGroupCount(&groups))) return false;
    for (LONG g = 1; g <= groups; ++g) {
        LONG group = 0;
        LONG count = 0;
        if (FAILED(config->GetGroupId(g, &group)) || FAILED(config->GetEntryCount(group, &count))) return false;
        for (LONG k = 1; k <= count; ++k) {
            platform::BStr text;
            if (FAILED(config->GetEntryText(group, k, text.Out()))) return false;
            record.entries.push_back({group, k, text.ToUtf8()});
        }
    }
    return true;
}

bool WriteLongs(const CalcConfigRecord& record, HostCalcConfig* config)
{
    for (LONG index : kLongOrder)
        if (FAILED(config->PutLong(index, ConfigLong(record, index)))) return false;
    return true;
}

// Clears the host's points, resets the stream, appends the points, then writes the module's own
// data into the stream and hands it over.
bool WritePointsAndOwnData(const CalcConfigRecord& record, HostCalcConfig* config, HostDataStream* stream)
{
    if (FAILED(config->ClearPoints())) return false;
    modulecore::StreamWriter writer(stream);
    if (!writer.ok()) return false;
    for (double position : record.points.positions)
        if (FAILED(config->AppendPoint(position))) return false;
    writer.Long(record.ownLong0).Long(record.ownLong1).Double(record.ownDouble0).Double(record.ownDouble1);
    return writer.ok() && SUCCEEDED(config->PutModuleData(stream));
}

}  // namespace

int ReadCalcConfig(HostCalcConfig* config, HostDataStream* stream, CalcConfigRecord& record)
{
    if (!config || !stream) return 0;
    LONG pointEntries = 0;
    const bool read =
        ReadLongs(config, record) && SUCCEEDED(config->GetSelection(&record.selectedGroup, &record.selectedPosition)) &&
        SUCCEEDED(config->GetPointCount(&record.pointCount)) && SUCCEEDED(config->GetDouble(2, &record.value2)) &&
        SUCCEEDED(config->GetDouble(1, &record.value1)) && SUCCEEDED(config->GetPointListCount(&pointEntries)) &&
        SUCCEEDED(config->GetModuleData(stream)) && modulecore::StreamReader(stream).ok() &&
        ReadPoints(config, pointEntries, record) && ReadOwnData(stream, record) && ReadEntries(config, record);
    return read ? 1 : 0;
}

int WriteCalcConfig(const CalcConfigRecord& record, HostCalcConfig* config, HostDataStream* stream)
{
    if (!config || !stream) return 0;
    const bool written = WriteLongs(record, config) && SUCCEEDED(config->PutPointCount(record.pointCount)) &&
                         SUCCEEDED(config->PutDouble(2, record.value2)) &&
                         SUCCEEDED(config->PutDouble(1, record.value1)) &&
                         SUCCEEDED(config->PutSelection(record.selectedGroup, record.selectedPosition)) &&
                         WritePointsAndOwnData(record, config, stream);
    return written ? 1 : 0;
}

}  // namespace codefw
