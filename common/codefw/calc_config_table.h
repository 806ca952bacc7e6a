// Where the framework-A modules' calculation configurations differ: the value double item 1
// starts with and whether it is exchanged with the host, which fields of the record the
// module's own data in the host's stream fills, and the start values of that data.
#pragma once

#include <array>
#include <span>

#include "common/codefw/calc_config_record.h"
#include "common/modulecore/record_field.h"
#include "platform/ui/win_types.h"

struct HostCalcConfig;
struct HostDataStream;

namespace codefw {

class ModuleContext;

// A module's own configuration record in place of CalcConfigRecord: reads it from the host's
// configuration object (its own data through stream, the caller's), runs the module's dialog on
// it and writes it back; 1 when it was written back whole, else 0.
using EditOwnCalcConfigFn = LONG (*)(HWND parent, HostCalcConfig* config, HostDataStream* stream,
                                     ModuleContext& context);

struct CalcConfigTable {
    // False: the module keeps no calculation configuration (no CalcConfigRecord): slot 11 reads and
    // writes nothing of the host's and answers 0, and its own items read 0 without a call.
    bool kept = true;
    double value1 = 0.0;  // before the host's value is read
    bool exchangesValue1 = true;  // false: double item 1 is neither read from nor written to the host
    // The module's own data, each channel in table order; a channel's further values are read and
    // dropped, a channel that holds fewer leaves the rest at their start values. None: no own data.
    std::span<const modulecore::RecordField<CalcConfigRecord>> ownData{};
    // Start values of the own longs ownLong0..3 and doubles ownDouble0..2 of a new record.
    std::array<LONG, 4> ownLongStarts{};
    std::array<double, 3> ownDoubleStarts{};
    // What an own item beyond the fields of ownData reads as.
    LONG longBeyond = 0;
    double doubleBeyond = 0.0;
    // None: slot 11 exchanges CalcConfigRecord around the module's configuration dialog
    // (CodeServiceDialogs::runCalcConfiguration); the fields above then say how.
    EditOwnCalcConfigFn editOwn = nullptr;
};

// A module without a configuration of its own: double item 1 starts at 0.0, no own data, every
// own item 0.
inline constexpr CalcConfigTable kNoCalcConfig{};
// A module that keeps no calculation configuration at all.
inline constexpr CalcConfigTable kWithoutCalcConfig{.kept = false};

}  // namespace codefw
