// The calculation configuration as the manual verification edits it: options 1, 3 and 13,
// value 2, the calculation points and steelru's own data (the limit slenderness of compressed
// and tension members, gamma n and the plastic checks), between the host's configuration and
// the configuration dialog of the manual verification.
#include "common/codefw/code_module.h"
#include "common/codefw/co_norm_code_service_config.h"
#include "common/modulecore/calc_config_exchange.h"
#include "common/modulecore/data_stream_io.h"
#include "modules/steelru/dialogs/mvdlg_manual_veriv_dlg.h"
#include "modules/steelru/dialogs/parameter_dialogs.h"

namespace steelru {
namespace {

constexpr LONG kItemOption1 = 1;
constexpr LONG kItemOption3 = 3;
constexpr LONG kItemOption13 = 13;
constexpr LONG kItemValue2 = 2;

}  // namespace

// A channel that cannot be read whole keeps the values read before the failure.
int MVDLG_ManualVerivDlg::ReadConfiguration(codefw::CalcConfigRecord& config, HostDataStream* stream)
{
    HostCalcConfig* host = ConfigData();
    if (!host || !stream) return 0;
    LONG points = 0;
    if (FAILED(host->GetLong(kItemOption1, &config.option1)) || FAILED(host->GetLong(kItemOption3, &config.option3)) ||
        FAILED(host->GetLong(kItemOption13, &config.option13)) || FAILED(host->GetDouble(kItemValue2, &config.value2)) ||
        FAILED(host->GetPointListCount(&points)) || FAILED(host->GetModuleData(stream)) ||
        !modulecore::StreamReader(stream).ok() || !modulecore::GetConfigPoints(host, points, config.points.positions))
        return 0;
    codefw::ReadOwnConfigData(codefw::ThisModuleDefinition().calcConfig, stream, config);
    return 1;
}

// The host's points are cleared before the list is added, so that an edit never repeats them.
int MVDLG_ManualVerivDlg::WriteConfiguration(const codefw::CalcConfigRecord& config, HostDataStream* stream)
{
    HostCalcConfig* host = ConfigData();
    if (!host || !stream) return 0;
    if (FAILED(host->PutLong(kItemOption1, config.option1)) || FAILED(host->PutLong(kItemOption3, config.option3)) ||
        FAILED(host->PutLong(kItemOption13, config.option13)) || FAILED(host->PutDouble(kItemValue2, config.value2)) ||
        FAILED(host->ClearPoints()) || !modulecore::AppendConfigPoints(config.points.positions, host))
        return 0;
    // A stream that could not be written whole is not handed over.
    if (!codefw::WriteOwnConfigData(codefw::ThisModuleDefinition().calcConfig, config, stream)) return 0;
    return SUCCEEDED(host->PutModuleData(stream)) ? 1 : 0;
}

void MVDLG_ManualVerivDlg::EditConfiguration()
{
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream) return;
    codefw::CalcConfigRecord config(codefw::ThisModuleDefinition().calcConfig);
    if (ReadConfiguration(config, stream.Get()) != 1) return;
    RunVerificationConfigDialog(ParentWindow(), config, Context());
    WriteConfiguration(config, stream.Get());
}

}  // namespace steelru
