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

bool Editable(const CalcConfigTable& table, const CodeServiceDialogs* dialogs)
{
    if (!table.kept) return false;
    return table.editOwn || (dialogs && dialogs->runCalcConfiguration);
}

// 1 when the configuration was read, edited and written back whole; 0 at the first failure.
LONG EditConfiguration(LONG parent, HostCalcConfig* config)
{
    const ModuleDefinition& definition = ThisModuleDefinition();
    if (!config || !Editable(definition.calcConfig, definition.dialogs)) return kNotWritten;
    CodeModule& module = ThisModule();
    if (!module.EnsureLanguage()) return kNotWritten;
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream) return kNotWritten;
    return ExchangeCalcConfig(definition.calcConfig, definition.dialogs,
                              platform::ui::HwndFromParam(static_cast<ULONG>(parent)), config, stream.Get(),
                              module.Context());
}

}  // namespace

LONG ExchangeCalcConfig(const CalcConfigTable& table, const CodeServiceDialogs* dialogs, HWND parent,
                        HostCalcConfig* config, HostDataStream* stream, ModuleContext& context)
{
    if (!config || !stream || !Editable(table, dialogs)) return kNotWritten;
    if (table.editOwn) return table.editOwn(parent, config, stream, context) == kWritten ? kWritten : kNotWritten;
    CalcConfigRecord record(table);
    if (!ReadCalcConfig(table, config, stream, record)) return kNotWritten;
    // Whatever the user did, the record goes back: the points dialog writes it on its own OK.
    dialogs->runCalcConfiguration(parent, record, context);
    return WriteCalcConfig(table, record, config, stream) ? kWritten : kNotWritten;
}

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
