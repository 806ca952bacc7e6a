/*
 * Serves the manual-verification dialog by running the installed script on the caller's data. The
 * export and the module calls that a script makes are both logged, so a fault can meet either.
 */
#include "host/libs/manual_verif_dialog.h"

#include "host/libs/library_logs.h"
#include "platform/ui/cwnd.h"

namespace host::libs {
namespace {

constexpr INT kNoData = -1;

}  // namespace

void ManualVerifRun::LoadPackedDefinition(MEMB_Definition& record)
{
    ServeExport(
        Dsnq2Log(), kSlotLoadPackedDefinition, 0,
        [&] {
            data_.LoadPackedDefinition(&record);
            return 0;
        },
        TextArg{record.Name.c_str()});
}

bool ManualVerifRun::LoadPackedBlock(std::span<const BYTE> block)
{
    const bool kept = data_.Definition.SetBuffer(block.data(), static_cast<LONG>(block.size()));
    // Runs even when the block was refused; kept only carries the refusal back to the script.
    LoadPackedDefinition(data_.Definition);
    return kept;
}

ManualVerifScript& InstalledManualVerifScript()
{
    static ManualVerifScript script;
    return script;
}

INT ServeManualVerifDialog(CWnd* parent, SHORT group, DSNQ_ManualDataType* data)
{
    return ServeExport(
        Dsnq2Log(), kSlotManualVerifDialog, kNoData,
        [&]() -> INT {
            if (data == nullptr) return kNoData;
            if (!InstalledManualVerifScript()) return IDCANCEL;
            ManualVerifRun run(parent, group, *data);
            // Runs a copy, so a script that replaces or clears the installed one does not destroy
            // the function being executed.
            const ManualVerifScript script = InstalledManualVerifScript();
            return script(run);
        },
        static_cast<LONG>(CWnd::SafeHwnd(parent).Id()), group, PointerArg{data});
}

}  // namespace host::libs
