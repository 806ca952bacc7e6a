// The calculation configuration of a manual verification: the host's longs 1 to 13, the count,
// doubles 1 and 2, the point list and the configuration's own data.
#include "common/modulecore/calc_config_exchange.h"
#include "common/modulecore/data_stream_io.h"
#include "common/timberfw/code_service_exchange.h"
#include "common/timberfw/data_stream_image.h"

namespace timberfw {
namespace {

using R = DSNQ_CalcConfigData;
using P = hostapi::CalcPointsSettings;

template <auto... Path>
constexpr modulecore::RecordField<R> F = modulecore::Field<R, Path...>();

// Longs 5 to 12 are the eight longs of the point settings.
constexpr modulecore::ConfigLongField<R> kConfigLongs[] = {
    {1, F<&R::ConfigLong1>},
    {2, F<&R::ConfigLong2>},
    {3, F<&R::ConfigLong3>},
    {4, F<&R::ConfigLong4>},
    {5, F<&R::PointsSettings, &P::options, 0>},
    {6, F<&R::PointsSettings, &P::options, 1>},
    {7, F<&R::PointsSettings, &P::options, 2>},
    {8, F<&R::PointsSettings, &P::options, 3>},
    {9, F<&R::PointsSettings, &P::options, 4>},
    {10, F<&R::PointsSettings, &P::options, 5>},
    {11, F<&R::PointsSettings, &P::options, 6>},
    {12, F<&R::PointsSettings, &P::absolutePositions>},
    {13, F<&R::ConfigLong13>},
};
static_assert(modulecore::AllConfigLongs<R>(kConfigLongs));

constexpr LONG kDouble1 = 1;
constexpr LONG kDouble2 = 2;

// Everything before the point list and the configuration's own data, which goes into stream.
bool ReadValues(HostCalcConfig* config, HostDataStream* stream, DSNQ_CalcConfigData& data, LONG& points)
{
    return modulecore::GetConfigLongs<R>(config, kConfigLongs, data) &&
           SUCCEEDED(config->GetPointCount(&data.ConfigCount)) &&
           SUCCEEDED(config->GetDouble(kDouble1, &data.ConfigDouble1)) &&
           SUCCEEDED(config->GetDouble(kDouble2, &data.ConfigDouble2)) &&
           SUCCEEDED(config->GetPointListCount(&points)) && SUCCEEDED(config->GetModuleData(stream));
}

}  // namespace

int CodeService_ReadCalcConfig(HostCalcConfig* config, DSNQ_CalcConfigData& data)
{
    if (!config) return 0;
    const platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream) return 0;
    data.ConfigImage = {};
    LONG points = 0;
    if (FAILED(stream->Reset()) || !ReadValues(config, stream.Get(), data, points)) return 0;
    if (!modulecore::GetConfigPoints(config, points, data.PointsSettings.positions)) return 0;
    return AppendStreamImage(stream.Get(), data.ConfigImage) ? 1 : 0;
}

// The host's point list is emptied before the points are appended, so that it comes back as
// long as it went out.
int CodeService_WriteCalcConfig(const DSNQ_CalcConfigData& data, HostCalcConfig* config)
{
    if (!config) return 0;
    const bool written = modulecore::PutConfigLongs<R>(data, config, kConfigLongs) &&
                         SUCCEEDED(config->PutPointCount(data.ConfigCount)) &&
                         SUCCEEDED(config->PutDouble(kDouble1, data.ConfigDouble1)) &&
                         SUCCEEDED(config->PutDouble(kDouble2, data.ConfigDouble2)) &&
                         SUCCEEDED(config->ClearPoints()) &&
                         modulecore::AppendConfigPoints(data.PointsSettings.positions, config);
    if (!written) return 0;
    // The image is not handed back to the configuration: it only goes into a stream of its own.
    const platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    return stream && WriteStreamImage(data.ConfigImage, stream.Get()) ? 1 : 0;
}

}  // namespace timberfw
