// The configuration's host longs by index, its values, points, selection, entries and the module's
// own data, read and written in the host's order.
#include "common/codefw/co_norm_code_service_config.h"

#include "common/modulecore/calc_config_exchange.h"
#include "common/modulecore/data_stream_io.h"
#include "common/modulecore/stream_fields.h"
#include "platform/com/bstr.h"

namespace codefw {
namespace {

using R = CalcConfigRecord;
using P = CalcPointsSettings;

template <auto... Path>
constexpr modulecore::RecordField<R> F = modulecore::Field<R, Path...>();

// The host longs in the order they are exchanged; index 2 is not used.
constexpr modulecore::ConfigLongField<R> kConfigLongs[] = {
    {1, F<&R::option1>},
    {3, F<&R::option3>},
    {4, F<&R::option4>},
    {5, F<&R::points, &P::options, 0>},
    {6, F<&R::points, &P::options, 1>},
    {7, F<&R::points, &P::options, 2>},
    {8, F<&R::points, &P::options, 3>},
    {9, F<&R::points, &P::options, 4>},
    {10, F<&R::points, &P::options, 5>},
    {11, F<&R::points, &P::options, 6>},
    {12, F<&R::points, &P::absolutePositions>},
    {13, F<&R::option13>},
    {14, F<&R::option14>},
    {15, F<&R::options15to20, 0>},
    {16, F<&R::options15to20, 1>},
    {17, F<&R::options15to20, 2>},
    {18, F<&R::options15to20, 3>},
    {19, F<&R::options15to20, 4>},
    {20, F<&R::options15to20, 5>},
};
static_assert(modulecore::AllConfigLongs<R>(kConfigLongs));

// The module's own data in the stream the host keeps: two longs, then two doubles.
constexpr modulecore::RecordField<R> kOwnData[] = {F<&R::ownLong0>, F<&R::ownLong1>, F<&R::ownDouble0>,
                                                   F<&R::ownDouble1>};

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

// Clears the host's points, resets the stream, appends the points, then writes the module's own
// data into the stream and hands it over.
bool WritePointsAndOwnData(const CalcConfigRecord& record, HostCalcConfig* config, HostDataStream* stream)
{
    if (FAILED(config->ClearPoints())) return false;
    modulecore::StreamWriter writer(stream);
    if (!writer.ok()) return false;
    if (!modulecore::AppendConfigPoints(record.points.positions, config)) return false;
    modulecore::WriteFields<R>(writer, record, kOwnData);
    return writer.ok() && SUCCEEDED(config->PutModuleData(stream));
}

}  // namespace

int ReadCalcConfig(HostCalcConfig* config, HostDataStream* stream, CalcConfigRecord& record)
{
    if (!config || !stream) return 0;
    LONG pointEntries = 0;
    const bool read =
        modulecore::GetConfigLongs<R>(config, kConfigLongs, record) &&
        SUCCEEDED(config->GetSelection(&record.selectedGroup, &record.selectedPosition)) &&
        SUCCEEDED(config->GetPointCount(&record.pointCount)) && SUCCEEDED(config->GetDouble(2, &record.value2)) &&
        SUCCEEDED(config->GetDouble(1, &record.value1)) && SUCCEEDED(config->GetPointListCount(&pointEntries)) &&
        SUCCEEDED(config->GetModuleData(stream)) && modulecore::StreamReader(stream).ok() &&
        modulecore::GetConfigPoints(config, pointEntries, record.points.positions) && ReadOwnData(stream, record) &&
        ReadEntries(config, record);
    return read ? 1 : 0;
}

int WriteCalcConfig(const CalcConfigRecord& record, HostCalcConfig* config, HostDataStream* stream)
{
    if (!config || !stream) return 0;
    const bool written = modulecore::PutConfigLongs<R>(record, config, kConfigLongs) &&
                         SUCCEEDED(config->PutPointCount(record.pointCount)) &&
                         SUCCEEDED(config->PutDouble(2, record.value2)) &&
                         SUCCEEDED(config->PutDouble(1, record.value1)) &&
                         SUCCEEDED(config->PutSelection(record.selectedGroup, record.selectedPosition)) &&
                         WritePointsAndOwnData(record, config, stream);
    return written ? 1 : 0;
}

}  // namespace codefw
