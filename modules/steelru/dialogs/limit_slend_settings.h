// The limit-slenderness part of steelru's calculation configuration: the member kind of
// compressed and of tension members (SNiP tables 19* and 20*), each with the user's own limit,
// and whether the tension members carry dynamic loads. The texts of the limits the kinds give.
#pragma once

#include <string>

#include "common/codefw/calc_config_record.h"
#include "platform/com/types.h"

namespace steelru {

inline constexpr LONG kCompressionUserKind = 9;
inline constexpr LONG kTensionUserKind = 7;

struct LimitSlendCompression {
    LONG kind = 0;  // 0..9
    double value = 200.0;
};

struct LimitSlendTension {
    LONG kind = 0;          // 0..7
    LONG dynamicLoads = 1;  // nonzero: dynamic loads
    double value = 250.0;
};

struct LimitSlendSettings {
    LimitSlendCompression compression;
    LimitSlendTension tension;

    void SetDefaults() { *this = LimitSlendSettings{}; }
};

// The settings as the configuration record keeps them, and back.
LimitSlendSettings LimitSlendOf(const codefw::CalcConfigRecord& record);
void StoreLimitSlend(const LimitSlendSettings& settings, codefw::CalcConfigRecord& record);

// The limit of a kind as the dialogs show it: a formula, a number, or the user's value ("%g");
// empty for a kind outside the table and for the tension kinds 4 to 6 under static loads.
std::string CompressionLimitText(LimitSlendCompression compression);
std::string TensionLimitText(LimitSlendTension tension);

}  // namespace steelru
