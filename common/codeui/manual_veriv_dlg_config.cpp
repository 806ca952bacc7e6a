// The part of the calculation configuration that the manual verification edits: options 1, 3
// and 13, value 2, the point list and the module's own data, read from and written to the
// host's configuration around the dialogs of the verification.
#include <utility>

#include "common/codefw/co_norm_code_service_config.h"
#include "common/codefw/code_module.h"
#include "common/codeui/manual_veriv_dlg.h"
#include "common/modulecore/calc_config_exchange.h"
#include "common/modulecore/data_stream_io.h"
#include "common/modulecore/stream_fields.h"

namespace codeui {
namespace {

constexpr LONG kVerifOption1 = 1;
constexpr LONG kVerifOption3 = 3;
constexpr LONG kVerifOption13 = 13;
constexpr LONG kVerifValue2 = 2;

}  // namespace

// Reads into a copy of config, kept only when the whole read succeeded.
int ManualVerivDlg::ReadCalcConfig(codefw::CalcConfigRecord& config)
{
    if (!configData_) return 0;
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream) return 0;
    HostCalcConfig* host = configData_.Get();
    codefw::CalcConfigRecord read = config;
    LONG entries = 0;
    if (FAILED(host->GetLong(kVerifOption1, &read.option1)) || FAILED(host->GetLong(kVerifOption3, &read.option3)) ||
        FAILED(host->GetLong(kVerifOption13, &read.option13)) || FAILED(host->GetDouble(kVerifValue2, &read.value2)) ||
        FAILED(host->GetPointListCount(&entries)) || FAILED(host->GetModuleData(stream.Get())) ||
        !modulecore::StreamReader(stream.Get()).ok() ||
        !modulecore::GetConfigPoints(host, entries, read.points.positions) || !ReadOwnConfig(stream.Get(), read))
        return 0;
    config = std::move(read);
    return 1;
}

// The host's points are cleared before the list is added, so that an edit never repeats them.
int ManualVerivDlg::WriteCalcConfig(const codefw::CalcConfigRecord& config)
{
    if (!configData_) return 0;
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream) return 0;
    HostCalcConfig* host = configData_.Get();
    if (FAILED(host->PutLong(kVerifOption1, config.option1)) || FAILED(host->PutLong(kVerifOption3, config.option3)) ||
        FAILED(host->PutLong(kVerifOption13, config.option13)) || FAILED(host->PutDouble(kVerifValue2, config.value2)))
        return 0;
    modulecore::StreamWriter writer(stream.Get());
    if (!writer.ok() || FAILED(host->ClearPoints()) || !modulecore::AppendConfigPoints(config.points.positions, host))
        return 0;
    WriteOwnConfig(writer, config);
    // A stream that could not be written whole is not handed over.
    if (!writer.ok() || FAILED(host->PutModuleData(stream.Get()))) return 0;
    return 1;
}

// The module's table: each channel's values fill its fields in order, further ones are dropped.
bool ManualVerivDlg::ReadOwnConfig(HostDataStream* stream, codefw::CalcConfigRecord& config)
{
    return codefw::ReadOwnConfigData(codefw::ThisModuleDefinition().calcConfig, stream, config);
}

void ManualVerivDlg::WriteOwnConfig(modulecore::StreamWriter& writer, const codefw::CalcConfigRecord& config)
{
    modulecore::WriteFields<codefw::CalcConfigRecord>(writer, config, codefw::ThisModuleDefinition().calcConfig.ownData);
}

}  // namespace codeui
