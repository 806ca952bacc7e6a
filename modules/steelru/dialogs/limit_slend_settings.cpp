/*
 * Keeps the limit-slenderness settings in the configuration record's own slots and turns a member
 * kind into the limit text the dialogs show. LimitSlendOf and StoreLimitSlend are mirror images
 * over the same five slots, so a slot changed in one must be changed in the other. The text
 * functions need no record: they look the kind up in a constant table or format the user's value.
 */
#include "modules/steelru/dialogs/limit_slend_settings.h"

#include <array>
#include <string_view>

#include "platform/text/text.h"

namespace steelru {
namespace {

// Table 19*, kinds 0 to 8; kind 9 is the user's value.
constexpr std::array<std::string_view, 9> kCompressionLimits = {
    "180 - 60*alfa", "120", "210 - 60*alfa", "220 - 40*alfa", "220", "180 - 60*alfa", "210 - 60*alfa", "200", "150",
};

// Table 20*, kinds 0 to 6, under dynamic and under static loads; kind 7 is the user's value.
// Kind 1 under dynamic loads is 350, the limit the check compares with.
struct TensionLimits {
    std::string_view dynamicLoads;
    std::string_view staticLoads;
};
constexpr std::array<TensionLimits, 7> kTensionLimits = {{
    {"250", "400"},
    {"350", "400"},
    {"300", "300"},
    {"400", "400"},
    {"250", ""},
    {"350", ""},
    {"150", ""},
}};

// Six significant digits without trailing zeros: 200.0 becomes "200", 187.5 stays "187.5".
std::string UserLimit(double value) { return platform::text::Format("%g", value); }

}  // namespace

LimitSlendSettings LimitSlendOf(const codefw::CalcConfigRecord& record)
{
    LimitSlendSettings settings;
    // Filled by position, so the order of the struct's members matters: here kind, value; for
    // tension kind, dynamicLoads, value.
    settings.compression = {record.ownLong0, record.ownDouble0};
    settings.tension = {record.ownLong1, record.ownLong2, record.ownDouble1};
    return settings;
}

void StoreLimitSlend(const LimitSlendSettings& settings, codefw::CalcConfigRecord& record)
{
    record.ownLong0 = settings.compression.kind;
    record.ownDouble0 = settings.compression.value;
    record.ownLong1 = settings.tension.kind;
    record.ownLong2 = settings.tension.dynamicLoads;
    record.ownDouble1 = settings.tension.value;
}

std::string CompressionLimitText(LimitSlendCompression compression)
{
    // Tested before the range, because 9 is one past the table's last index and would otherwise
    // come back empty.
    if (compression.kind == kCompressionUserKind) return UserLimit(compression.value);
    if (compression.kind < 0 || compression.kind >= static_cast<LONG>(kCompressionLimits.size())) return {};
    return std::string(kCompressionLimits[static_cast<std::size_t>(compression.kind)]);
}

std::string TensionLimitText(LimitSlendTension tension)
{
    if (tension.kind == kTensionUserKind) return UserLimit(tension.value);
    // The negative test comes before the cast to an unsigned index, where -1 would become a huge
    // number.
    if (tension.kind < 0 || tension.kind >= static_cast<LONG>(kTensionLimits.size())) return {};
    const TensionLimits& limits = kTensionLimits[static_cast<std::size_t>(tension.kind)];
    return std::string(tension.dynamicLoads != 0 ? limits.dynamicLoads : limits.staticLoads);
}

}  // namespace steelru
