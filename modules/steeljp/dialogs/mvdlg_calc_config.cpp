// steeljp's part of the configuration the manual verification edits: its own data (the first
// two longs and doubles of the host's stream, written back with the second of each repeated),
// and the torsion and configuration dialogs around it.
#include "common/codefw/code_module.h"
#include "common/codeui/cnfdlg_calc_conf_dlg.h"
#include "common/modulecore/data_stream_io.h"
#include "modules/steeljp/dialogs/mvdlg_manual_veriv_dlg.h"
#include "modules/steeljp/dialogs/trsdlg_torsion_dlg.h"

namespace codeui {
namespace {

// The module's own data carries its second long and double this many times after the first.
constexpr int kOwnRepeats = 4;
constexpr int kNonzeroVariant = 1;

// The first two values of a channel into first and second; further ones are read and dropped.
// A channel whose count cannot be read keeps both.
template <class T, class Read>
bool ReadOwnChannel(HostDataStream* stream, LONG channel, T& first, T& second, Read read)
{
    LONG count = 0;
    if (FAILED(stream->GetCount(channel, &count))) return true;
    for (LONG i = 0; i < count; ++i) {
        T value{};
        if (FAILED((stream->*read)(&value))) return false;
        if (i == 0) first = value;
        if (i == 1) second = value;
    }
    return true;
}

}  // namespace

bool MVDLG_ManualVerivDlg::ReadOwnConfig(HostDataStream* stream, codefw::CalcConfigRecord& config)
{
    return ReadOwnChannel(stream, STREAM_CHANNEL_LONGS, config.ownLong0, config.ownLong1, &HostDataStream::ReadLong) &&
           ReadOwnChannel(stream, STREAM_CHANNEL_DOUBLES, config.ownDouble0, config.ownDouble1,
                          &HostDataStream::ReadDouble);
}

void MVDLG_ManualVerivDlg::WriteOwnConfig(modulecore::StreamWriter& writer, const codefw::CalcConfigRecord& config)
{
    writer.Long(config.ownLong0);
    for (int i = 0; i < kOwnRepeats; ++i) writer.Long(config.ownLong1);
    writer.Double(config.ownDouble0);
    for (int i = 0; i < kOwnRepeats; ++i) writer.Double(config.ownDouble1);
}

// The torsion moment goes back into the forces, the two torsion values into the configuration,
// which is written back at once however the torsion dialog ended.
void MVDLG_ManualVerivDlg::OnTorsion()
{
    codefw::CalcConfigRecord config(codefw::ThisModuleDefinition().calcConfig);
    if (ReadCalcConfig(config) != 1) return;
    TRSDLG_TorsionDlg torsion(this, Context());
    torsion.torsionMoment = ForceValue(kTorsionIndex);
    torsion.torsionValue1 = config.ownDouble0;
    torsion.torsionValue2 = config.ownDouble1;
    torsion.Run(1);
    ForceValue(kTorsionIndex) = torsion.torsionMoment;
    config.ownDouble0 = torsion.torsionValue1;
    config.ownDouble1 = torsion.torsionValue2;
    WriteCalcConfig(config);
}

void MVDLG_ManualVerivDlg::OnConfiguration()
{
    codefw::CalcConfigRecord config(codefw::ThisModuleDefinition().calcConfig);
    if (ReadCalcConfig(config) != 1) return;
    CNFDLG_CalcConfDlg dialog(ParentWindow(), &config, Context(), kNonzeroVariant);
    dialog.Run();
    WriteCalcConfig(config);
}

}  // namespace codeui
