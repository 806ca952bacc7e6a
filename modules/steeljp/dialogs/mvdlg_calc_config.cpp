// The part of the calculation configuration that the manual verification edits: options 1, 3
// and 13, value 2, the point list and the module's own data, read from and written to the
// host's configuration around the torsion and configuration dialogs.
#include <utility>

#include "common/codefw/code_module.h"
#include "common/codeui/cnfdlg_calc_conf_dlg.h"
#include "modules/steeljp/dialogs/mvdlg_manual_veriv_dlg.h"
#include "modules/steeljp/dialogs/trsdlg_torsion_dlg.h"
#include "common/modulecore/data_stream_io.h"

namespace codeui {
namespace {

constexpr LONG kOption1 = 1;
constexpr LONG kOption3 = 3;
constexpr LONG kOption13 = 13;
constexpr LONG kValue2 = 2;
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

// Reads into a copy of config, kept only when the whole read succeeded.
int MVDLG_ManualVerivDlg::ReadCalcConfig(codefw::CalcConfigRecord& config)
{
    HostCalcConfig* host = ConfigData();
    if (!host) return 0;
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream) return 0;
    codefw::CalcConfigRecord read = config;
    LONG entries = 0;
    if (FAILED(host->GetLong(kOption1, &read.option1)) || FAILED(host->GetLong(kOption3, &read.option3)) ||
        FAILED(host->GetLong(kOption13, &read.option13)) || FAILED(host->GetDouble(kValue2, &read.value2)) ||
        FAILED(host->GetPointListCount(&entries)) || FAILED(host->GetModuleData(stream.Get())) ||
        !modulecore::StreamReader(stream.Get()).ok())
        return 0;
    read.points.positions.clear();
    for (LONG i = 1; i <= entries; ++i) {
        double position = 0.0;
        if (FAILED(host->GetPoint(i, &position))) return 0;
        read.points.positions.push_back(position);
    }
    if (!ReadOwnChannel(stream.Get(), STREAM_CHANNEL_LONGS, read.ownLong0, read.ownLong1, &HostDataStream::ReadLong) ||
        !ReadOwnChannel(stream.Get(), STREAM_CHANNEL_DOUBLES, read.ownDouble0, read.ownDouble1,
                        &HostDataStream::ReadDouble))
        return 0;
    config = std::move(read);
    return 1;
}

int MVDLG_ManualVerivDlg::WriteCalcConfig(const codefw::CalcConfigRecord& config)
{
    HostCalcConfig* host = ConfigData();
    if (!host) return 0;
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream) return 0;
    if (FAILED(host->PutLong(kOption1, config.option1)) || FAILED(host->PutLong(kOption3, config.option3)) ||
        FAILED(host->PutLong(kOption13, config.option13)) || FAILED(host->PutDouble(kValue2, config.value2)))
        return 0;
    modulecore::StreamWriter writer(stream.Get());
    if (!writer.ok() || FAILED(host->ClearPoints())) return 0;
    for (double position : config.points.positions)
        if (FAILED(host->AppendPoint(position))) return 0;
    writer.Long(config.ownLong0);
    for (int i = 0; i < kOwnRepeats; ++i) writer.Long(config.ownLong1);
    writer.Double(config.ownDouble0);
    for (int i = 0; i < kOwnRepeats; ++i) writer.Double(config.ownDouble1);
    if (!writer.ok() || FAILED(host->PutModuleData(stream.Get()))) return 0;
    return 1;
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
