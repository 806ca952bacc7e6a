// IQDsnCodeService slot 11: the calculation configuration, read from the host's configuration
// object, edited in the configuration dialog and written back.
#include "common/codefw/calc_config_record.h"
#include "common/codefw/co_norm_code_service.h"
#include "common/codefw/co_norm_code_service_config.h"
#include "common/codefw/code_module.h"
#include "common/codefw/code_service_dialogs.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/data_stream_io.h"

namespace codefw {
namespace {

constexpr LONG kNotWritten = 0;
constexpr LONG kWritten = 1;

// 1 when the configuration was read, edited and written back whole; 0 at the first failure.
LONG EditConfiguration(LONG parent, HostCalcConfig* config)
{
    const CodeServiceDialogs* dialogs = ThisModuleDefinition().dialogs;
    if (!ThisModuleDefinition().calcConfig.kept) return kNotWritten;
    if (!config || !dialogs || !dialogs->runCalcConfiguration) return kNotWritten;
    CodeModule& module = ThisModule();
    if (!module.EnsureLanguage()) return kNotWritten;
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream) return kNotWritten;
    const CalcConfigTable& table = ThisModuleDefinition().calcConfig;
    CalcConfigRecord record(table);
    if (!ReadCalcConfig(table, config, stream.Get(), record)) return kNotWritten;
    // Whatever the user did, the record goes back: the points dialog writes it on its own OK.
    dialogs->runCalcConfiguration(platform::ui::HwndFromParam(static_cast<ULONG>(parent)), record, module.Context());
    return WriteCalcConfig(table, record, config, stream.Get()) ? kWritten : kNotWritten;
}

}  // namespace

// Answers S_OK whatever happened; only the out value tells.
HRESULT CoNormCodeService::EditCalcConfiguration(LONG parent, HostCalcConfig* config, LONG* written)
{
    if (!written) return E_POINTER;
    *written = kNotWritten;
    return modulecore::Guarded([&] {
        *written = EditConfiguration(parent, config);
        return S_OK;
    });
}

}  // namespace codefw
