#include "host/libs/manual_verif_dialog.h"

#include <utility>

#include "host/libs/library_logs.h"
#include "platform/ui/cwnd.h"

namespace host::libs {
namespace {

ManualVerifScript& Script()
{
    static ManualVerifScript script;
    return script;
}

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
    LoadPackedDefinition(data_.Definition);
    return kept;
}

void SetManualVerifScript(ManualVerifScript script)
{
    Script() = std::move(script);
}

ScopedManualVerifScript::ScopedManualVerifScript(ManualVerifScript script)
    : previous_(std::exchange(Script(), std::move(script)))
{
}

ScopedManualVerifScript::~ScopedManualVerifScript()
{
    Script() = std::move(previous_);
}

INT ServeManualVerifDialog(CWnd* parent, SHORT group, DSNQ_ManualDataType* data)
{
    return ServeExport(
        Dsnq2Log(), kSlotManualVerifDialog, kNoData,
        [&]() -> INT {
            if (data == nullptr) return kNoData;
            if (!Script()) return IDCANCEL;
            ManualVerifRun run(parent, group, *data);
            const ManualVerifScript script = Script();
            return script(run);
        },
        static_cast<LONG>(CWnd::SafeHwnd(parent).Id()), group, PointerArg{data});
}

}  // namespace host::libs
