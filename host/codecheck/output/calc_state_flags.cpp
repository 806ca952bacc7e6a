/*
 * Turns a word of state flags into text, either as one hex number or as a list with one entry per
 * set bit. Bits in the table give their meaning and others their own hex value, so no set bit is
 * dropped.
 */
#include "host/codecheck/output/calc_state_flags.h"

#include <cstdint>

#include "hostapi/fwc/calc_records.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

struct FlagMeaning {
    LONG bit;
    const char* meaning;
};

constexpr FlagMeaning kFlagMeanings[] = {
    {CALC_ResultsState::kFlagSlendernessLimit, "slenderness reached the limit"},
    {CALC_ResultsState::kFlagNoLateralBuckling, "no lateral buckling"},
    {CALC_ResultsState::kFlagNoCompressionOrBuckling, "no compression or no flexural buckling checked"},
    {CALC_ResultsState::kFlagShapes135, "host shape 1, 3 or 5"},
    {CALC_ResultsState::kFlagUnsupportedShape, "section shape not supported"},
};

// Compares for equality, so it expects a single bit; a combination of flags finds nothing and
// gives null.
const char* MeaningOf(LONG bit)
{
    for (const FlagMeaning& flag : kFlagMeanings)
        if (flag.bit == bit) return flag.meaning;
    return nullptr;
}

}  // namespace

std::string FlagsHex(LONG flags) { return platform::text::Format("0x%08X", static_cast<std::uint32_t>(flags)); }

std::vector<std::string> StateFlagMeanings(LONG flags)
{
    std::vector<std::string> meanings;
    // Unsigned, so that bit 31 can be shifted to and tested like the others.
    const auto bits = static_cast<std::uint32_t>(flags);
    for (int i = 0; i < 32; ++i) {
        const std::uint32_t bit = std::uint32_t{1} << i;
        if (!(bits & bit)) continue;
        const char* meaning = MeaningOf(static_cast<LONG>(bit));
        // With neither bit in the table, 0x00000300 gives "bit 0x00000100" and then "bit
        // 0x00000200"; zero gives an empty list.
        meanings.push_back(meaning ? std::string(meaning) : "bit " + FlagsHex(static_cast<LONG>(bit)));
    }
    return meanings;
}

}  // namespace codecheck
