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

// Makes the descriptor of a record field from its member path at compile time; a trailing number
// picks an array element, so F<&R::points, &P::options, 0> stands for the first of the point
// options.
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

// The values the stream holds in each channel fill the table's fields of that channel in order; a
// field of neither channel fails the read.
bool ReadOwnData(modulecore::FieldTable<R> ownData, HostDataStream* stream, CalcConfigRecord& record)
{
    // The number of values still unread in each channel, so that longs and doubles run out
    // independently of each other.
    LONG longs = 0;
    LONG doubles = 0;
    if (FAILED(stream->GetCount(STREAM_CHANNEL_LONGS, &longs)) ||
        FAILED(stream->GetCount(STREAM_CHANNEL_DOUBLES, &doubles)))
        return false;
    // The caller has already placed the stream, so the reading goes on from where it stands.
    modulecore::StreamReader reader(stream, modulecore::StreamStart::kCurrentPosition);
    for (const modulecore::RecordField<R>& field : ownData) {
        const LONG channel = modulecore::ChannelOf(field.kind);
        LONG* left = channel == STREAM_CHANNEL_LONGS ? &longs : channel == STREAM_CHANNEL_DOUBLES ? &doubles : nullptr;
        if (!left) return false;
        // A channel that has run out is no failure; its remaining fields keep the values they had.
        // With two longs in the stream and three long fields in the table, the third is skipped,
        // while doubles listed after it are still read.
        if (*left <= 0) continue;
        --*left;
        field.read(reader, record);
        if (!reader.ok()) return false;
    }
    return true;
}

}  // namespace

// The vector is not cleared, so a second call with the same one appends the groups again. A host
// without groups gives true and adds nothing.
bool ReadCalcConfigEntries(HostCalcConfig* config, std::vector<CalcConfigEntry>& entries)
{
    LONG groups = 0;
    if (FAILED(config->GetGroupCount(&groups))) return false;
    // Groups and entries are both numbered from 1. The index g serves only to get the group's
    // identifier, and the entries are asked for and kept under that identifier: if group 1 has the
    // identifier 7 and two entries, (7, 1) and (7, 2) are appended.
    for (LONG g = 1; g <= groups; ++g) {
        LONG group = 0;
        LONG count = 0;
        if (FAILED(config->GetGroupId(g, &group)) || FAILED(config->GetEntryCount(group, &count))) return false;
        for (LONG k = 1; k <= count; ++k) {
            platform::BStr text;
            if (FAILED(config->GetEntryText(group, k, text.Out()))) return false;
            entries.push_back({group, k, text.ToUtf8()});
        }
    }
    return true;
}

namespace {

// Clears the host's points, resets the stream, appends the points, then writes the module's own
// data into the stream and hands it over.
bool WritePointsAndOwnData(modulecore::FieldTable<R> ownData, const CalcConfigRecord& record,
                           HostCalcConfig* config, HostDataStream* stream)
{
    // Without this the record's points would be added to those the host already holds.
    if (FAILED(config->ClearPoints())) return false;
    // In an edit this is the same stream that the read filled, so its old values must go before
    // the new ones are written.
    modulecore::StreamWriter writer(stream);
    if (!writer.ok()) return false;
    if (!modulecore::AppendConfigPoints(record.points.positions, config)) return false;
    modulecore::WriteFields<R>(writer, record, ownData);
    // A failed field write keeps the stream from the host, although the host's points have been
    // replaced by then.
    return writer.ok() && SUCCEEDED(config->PutModuleData(stream));
}

}  // namespace

bool ReadOwnConfigData(const CalcConfigTable& table, HostDataStream* stream, CalcConfigRecord& record)
{
    return stream && ReadOwnData(table.ownData, stream, record);
}

int ReadCalcConfig(const CalcConfigTable& table, HostCalcConfig* config, HostDataStream* stream,
                   CalcConfigRecord& record)
{
    if (!config || !stream) return 0;
    // The length of the host's point list, needed only to read the positions. record.pointCount is
    // a separate value that the record keeps and writes back.
    LONG pointEntries = 0;
    // The chain stops at the first failure, so the order of the operands is the order of the host
    // calls. The list length must be known before the positions are read, and the module data must
    // be in the stream before the reader is made and ReadOwnData goes on from there. A table that
    // does not exchange value1 leaves that field of the record as it was.
    const bool read =
        modulecore::GetConfigLongs<R>(config, kConfigLongs, record) &&
        SUCCEEDED(config->GetSelection(&record.selectedGroup, &record.selectedPosition)) &&
        SUCCEEDED(config->GetPointCount(&record.pointCount)) && SUCCEEDED(config->GetDouble(2, &record.value2)) &&
        (!table.exchangesValue1 || SUCCEEDED(config->GetDouble(1, &record.value1))) &&
        SUCCEEDED(config->GetPointListCount(&pointEntries)) &&
        SUCCEEDED(config->GetModuleData(stream)) && modulecore::StreamReader(stream).ok() &&
        modulecore::GetConfigPoints(config, pointEntries, record.points.positions) &&
        ReadOwnData(table.ownData, stream, record) && ReadCalcConfigEntries(config, record.entries);
    return read ? 1 : 0;
}

int WriteCalcConfig(const CalcConfigTable& table, const CalcConfigRecord& record, HostCalcConfig* config,
                    HostDataStream* stream)
{
    if (!config || !stream) return 0;
    // Nothing is rolled back on failure. The points and the module data come last, so a failure in
    // the longs, the doubles or the selection leaves the host's existing points in place. The
    // record's entries are not written back; they are only read.
    const bool written = modulecore::PutConfigLongs<R>(record, config, kConfigLongs) &&
                         SUCCEEDED(config->PutPointCount(record.pointCount)) &&
                         SUCCEEDED(config->PutDouble(2, record.value2)) &&
                         (!table.exchangesValue1 || SUCCEEDED(config->PutDouble(1, record.value1))) &&
                         SUCCEEDED(config->PutSelection(record.selectedGroup, record.selectedPosition)) &&
                         WritePointsAndOwnData(table.ownData, record, config, stream);
    return written ? 1 : 0;
}

}  // namespace codefw
