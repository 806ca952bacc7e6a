/*
 * Moves the calculation configuration between the host's configuration object and a
 * CalcConfigRecord, and wraps both directions around the dialog. One table pairs item numbers with
 * record fields for reading and writing alike, so the two cannot disagree about an item. Host
 * calls are chained with &&, so the first failure stops the rest. A read gathers into a local
 * record, while a write changes the host step by step.
 */
#include "modules/woodpol/config/pn_calc_config_exchange.h"

#include "common/codefw/co_norm_code_service_config.h"
#include "common/modulecore/calc_config_exchange.h"
#include "common/modulecore/stream_fields.h"
#include "modules/woodpol/config/pn_calc_config_stream.h"

#include <utility>

namespace woodpol {
namespace {

using R = CalcConfigRecord;
using P = modulecore::CalcPointsSettings;

// A path of member pointers and array indices leads to one long of the record: F<&R::Points,
// &P::options, 0> is Points.options[0], exchanged as item 5.
template <auto... Path>
constexpr modulecore::RecordField<R> F = modulecore::Field<R, Path...>();

// Items 1 to 20 in the order they are exchanged.
constexpr modulecore::ConfigLongField<R> kPnConfigItems[] = {
    {1, F<&R::Item1>},
    {2, F<&R::Item2>},
    {3, F<&R::Item3>},
    {4, F<&R::Item4>},
    {5, F<&R::Points, &P::options, 0>},
    {6, F<&R::Points, &P::options, 1>},
    {7, F<&R::Points, &P::options, 2>},
    {8, F<&R::Points, &P::options, 3>},
    {9, F<&R::Points, &P::options, 4>},
    {10, F<&R::Points, &P::options, 5>},
    {11, F<&R::Points, &P::options, 6>},
    {12, F<&R::Points, &P::absolutePositions>},
    {13, F<&R::Item13>},
    {14, F<&R::Item14>},
    {15, F<&R::Options, 0>},
    {16, F<&R::Options, 1>},
    {17, F<&R::Options, 2>},
    {18, F<&R::Options, 3>},
    {19, F<&R::Options, 4>},
    {20, F<&R::Options, 5>},
};
static_assert(modulecore::AllConfigLongs<R>(kPnConfigItems));

constexpr LONG kRealLimitSlenderness = 1;
constexpr LONG kReal2 = 2;
constexpr LONG kEntryNumber = 1;  // every group entry is kept as number 1 of its key

// Entries "A" and "B" under key 5 both end up with number 1, so only their order in the list tells
// them apart, and PairB relies on that order.
bool ReadEntries(HostCalcConfig* config, CalcConfigRecord& record)
{
    if (!codefw::ReadCalcConfigEntries(config, record.GroupEntries)) return false;
    for (codefw::CalcConfigEntry& entry : record.GroupEntries) entry.number = kEntryNumber;
    return true;
}

bool WritePointsAndStream(const CalcConfigRecord& record, HostCalcConfig* config, HostDataStream* stream)
{
    // Both targets are only appended to below: without the clearing, the old points and the stream
    // values left from the read would stay in front of the new ones.
    if (FAILED(config->ClearPoints()) || FAILED(stream->Reset())) return false;
    if (!modulecore::AppendConfigPoints(record.Points.positions, config)) return false;
    return WriteConfigStream(record, stream);
}

}  // namespace

int ReadPnCalcConfig(HostCalcConfig* config, HostDataStream* stream, CalcConfigRecord& record)
{
    if (!config || !stream) return 0;
    CalcConfigRecord read;
    // Held apart from the record, because whether it counts is known only once the stream has been
    // read.
    double limitSlenderness = kDefaultLimitSlenderness;
    LONG pointCount = 0;
    // GetModuleData has to precede ReadConfigStream, which parses what it put into the stream, and
    // GetPointListCount has to precede GetConfigPoints, which needs the count.
    const bool whole =
        modulecore::GetConfigLongs<R>(config, kPnConfigItems, read) &&
        SUCCEEDED(config->GetSelection(&read.PairA, &read.PairB)) &&
        SUCCEEDED(config->GetPointCount(&read.ListCount)) &&
        SUCCEEDED(config->GetDouble(kRealLimitSlenderness, &limitSlenderness)) &&
        SUCCEEDED(config->GetDouble(kReal2, &read.Real2)) && SUCCEEDED(config->GetPointListCount(&pointCount)) &&
        SUCCEEDED(config->GetModuleData(stream)) &&
        modulecore::GetConfigPoints(config, pointCount, read.Points.positions) && ReadConfigStream(stream, read) == 1 &&
        ReadEntries(config, read);
    if (!whole) return 0;
    // Kept as the host has it: a stream without longs was never confirmed in the dialog, and its
    // real item 1 is not this module's.
    if (!read.StreamLongs.empty()) read.LimitSlenderness = limitSlenderness;
    record = std::move(read);
    return 1;
}

int WritePnCalcConfig(const CalcConfigRecord& record, HostCalcConfig* config, HostDataStream* stream)
{
    if (!config || !stream) return 0;
    const bool written = modulecore::PutConfigLongs<R>(record, config, kPnConfigItems) &&
                         SUCCEEDED(config->PutPointCount(record.ListCount)) &&
                         SUCCEEDED(config->PutDouble(kRealLimitSlenderness, record.LimitSlenderness)) &&
                         SUCCEEDED(config->PutDouble(kReal2, record.Real2)) &&
                         SUCCEEDED(config->PutSelection(record.PairA, record.PairB)) &&
                         WritePointsAndStream(record, config, stream);
    // After an earlier failure the host keeps its former module data, but nothing here takes back
    // the items already put.
    return written && SUCCEEDED(config->PutModuleData(stream)) ? 1 : 0;
}

LONG EditPnCalcConfig(RunPnCalcConfigDialog run, HWND parent, HostCalcConfig* config, HostDataStream* stream,
                      codefw::ModuleContext& context)
{
    CalcConfigRecord record;
    // Going on after a failed read would write the record's defaults over the host's settings.
    if (ReadPnCalcConfig(config, stream, record) != 1) return 0;
    // Cancelled or confirmed, the record goes back.
    if (run) run(parent, record, context);
    // With no stream longs, a host value of 80.0 becomes 150.0 here even if the dialog changed
    // nothing.
    return WritePnCalcConfig(record, config, stream);
}

}  // namespace woodpol
