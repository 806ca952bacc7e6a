// Fuzz target of the calculation configuration read from the host: the input is the host's
// configuration (its longs, doubles, point count and list, selection, the module's own data and
// the option entries), then failures of the host's configuration or of the module's stream.
//
// Besides the sanitizers' faults it finds a read that answers success but does not hold what the
// host gave: written back to a new configuration, the record must give the host's values again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/codefw/co_norm_code_service_config.h"
#include "common/codefw/testing/calc_config_test_table.h"
#include "common/modulecore/testing/fuzz/stream_input.h"
#include "host/objects/calc_config.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace {

using fuzzing::FuzzBytes;
using fuzzing::Require;
using host::CalcConfig;

constexpr std::size_t kMaxPoints = 16;
constexpr std::size_t kMaxOwnValues = 4;
constexpr std::size_t kMaxGroups = 4;
constexpr std::size_t kMaxEntries = 4;
constexpr std::size_t kMaxText = 32;
constexpr LONG kUnexchangedLong = 2;
constexpr std::size_t kOwnValuesWritten = 2;
constexpr const codefw::CalcConfigTable& kTable = codefwtest::kTwoAndTwoCalcConfig;  // two a channel

template <class T>
std::vector<T> TakeList(FuzzBytes& bytes, std::size_t most)
{
    std::vector<T> values(bytes.Byte() % (most + 1));
    for (T& value : values) value = bytes.Take<T>();
    return values;
}

// Groups with distinct ids, as a host keeps them.
std::vector<CalcConfig::Group> TakeGroups(FuzzBytes& bytes)
{
    std::vector<CalcConfig::Group> groups;
    for (std::size_t n = bytes.Byte() % (kMaxGroups + 1); n > 0; --n) {
        CalcConfig::Group group{bytes.Take<std::int8_t>(), {}};
        for (std::size_t k = bytes.Byte() % (kMaxEntries + 1); k > 0; --k)
            group.entries.emplace_back(bytes.Bytes(bytes.Byte() % (kMaxText + 1)));
        const bool known = std::ranges::any_of(groups, [&](const CalcConfig::Group& g) { return g.id == group.id; });
        if (!known) groups.push_back(std::move(group));
    }
    return groups;
}

CalcConfig::State TakeState(FuzzBytes& bytes)
{
    CalcConfig::State state;
    for (LONG& value : state.longs) value = bytes.Take<LONG>();
    for (double& value : state.doubles) value = bytes.Take<double>();
    state.pointCount = bytes.Take<SHORT>();
    state.points = TakeList<double>(bytes, kMaxPoints);
    state.selectedGroup = bytes.Take<LONG>();
    state.selectedPosition = bytes.Take<LONG>();
    state.own.longs = TakeList<LONG>(bytes, kMaxOwnValues);
    state.own.doubles = TakeList<double>(bytes, kMaxOwnValues);
    state.groups = TakeGroups(bytes);
    return state;
}

// The rest of the input: failures, each of the configuration's slots or of the stream's.
void TakeFaults(FuzzBytes& bytes, host::CallLog& config, host::CallLog& stream)
{
    constexpr int kConfigSlots = CalcConfig::SlotGetEntryText - CalcConfig::SlotPutLong + 1;
    constexpr int kStreamSlots = host::DataStream::SlotGetEndOfDoubles - host::DataStream::SlotReset + 1;
    constexpr int kCalls = 8;
    while (!bytes.Empty()) {
        const std::uint8_t which = bytes.Byte();
        const std::uint8_t slot = bytes.Byte();
        const int nth = bytes.Byte() % kCalls;
        if (which % 2 == 0) config.FailCall(CalcConfig::SlotPutLong + slot % kConfigSlots, nth, E_FAIL);
        else stream.FailCall(host::DataStream::SlotReset + slot % kStreamSlots, nth, E_FAIL);
    }
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return hostexchange::Bits(a) == hostexchange::Bits(b);
}

// The first values of the module's own data, as the module writes them back: 0 where none.
template <class T>
std::vector<T> OwnWritten(const std::vector<T>& given)
{
    std::vector<T> written(kOwnValuesWritten, T{});
    std::copy_n(given.begin(), std::min(given.size(), written.size()), written.begin());
    return written;
}

std::vector<codefw::CalcConfigEntry> EntriesOf(const CalcConfig::State& state)
{
    std::vector<codefw::CalcConfigEntry> entries;
    for (const CalcConfig::Group& group : state.groups)
        for (std::size_t k = 0; k < group.entries.size(); ++k)
            entries.push_back({group.id, static_cast<LONG>(k + 1), platform::BStr(group.entries[k]).ToUtf8()});
    return entries;
}

bool SameEntries(const std::vector<codefw::CalcConfigEntry>& a, const std::vector<codefw::CalcConfigEntry>& b)
{
    return std::ranges::equal(a, b, [](const codefw::CalcConfigEntry& x, const codefw::CalcConfigEntry& y) {
        return x.group == y.group && x.number == y.number && x.text == y.text;
    });
}

// What the record gives back to a new configuration is what the host gave, but for the long
// that is not exchanged, the option entries (read only) and own data beyond the first two.
void CheckRead(const codefw::CalcConfigRecord& record, const CalcConfig::State& given)
{
    platform::ComPtr<CalcConfig> config = host::MakeHostObject<CalcConfig>();
    platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
    Require(codefw::WriteCalcConfig(kTable, record, config.Get(), stream.Get()) == 1);
    const CalcConfig::State& back = config->Data();
    for (LONG index = 1; index <= CalcConfig::kLongCount; ++index) {
        const auto i = static_cast<std::size_t>(index - 1);
        if (index != kUnexchangedLong) Require(back.longs[i] == given.longs[i]);
    }
    Require(std::memcmp(back.doubles.data(), given.doubles.data(), sizeof given.doubles) == 0);
    Require(back.pointCount == given.pointCount);
    Require(SameBits(back.points, given.points));
    Require(back.selectedGroup == given.selectedGroup && back.selectedPosition == given.selectedPosition);
    Require(back.own.longs == OwnWritten(given.own.longs));
    Require(SameBits(back.own.doubles, OwnWritten(given.own.doubles)));
    Require(SameEntries(record.entries, EntriesOf(given)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzBytes bytes(data, size);
    // The host's objects answer their failures through their call logs.
    host::CallLog::SetLoggingByDefault(true);
    platform::ComPtr<CalcConfig> config = host::MakeHostObject<CalcConfig>();
    platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
    config->Data() = TakeState(bytes);
    TakeFaults(bytes, config->Log(), stream->Log());

    codefw::CalcConfigRecord record(kTable);
    if (codefw::ReadCalcConfig(kTable, config.Get(), stream.Get(), record) == 1) CheckRead(record, config->Data());
    return 0;
}
