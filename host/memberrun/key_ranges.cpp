#include "host/memberrun/key_ranges.h"

#include <algorithm>
#include <vector>

#include "host/objects/number_text.h"

namespace codecheck {
namespace {

// A material's partial factor: no code divides a strength by less than 1 (the factor of fire and
// accidental design), and none of steel or timber by more than about 1.7.
constexpr KeyRange kTimberPartialFactor{"gammaM0", "a partial factor γM", 1.0, 2.0, "", ""};
// The required fire resistance in hours: the fire classes run from R15 (0.25 h) to R360 (6 h).
constexpr KeyRange kFireResistance{"Fire_resist", "a fire resistance", 0.1, 8.0, " h", "no fire design"};

// Eurocode 5 and its annexes. k_ls is 1.0 for a member alone and 1.1 for load-sharing members
// (up to about 1.3 for laminated decks); k_vol = (V0/V)^0.2 with V0 = 0.01 m³ is 2.51 for the
// smallest apex zone (V/V0 0.01) and 0.2 for a stressed volume of 32 m³, beyond any beam's.
constexpr KeyRange kEurocode5Keys[] = {
    kTimberPartialFactor,
    {"SystemCoeff", "a system strength factor k_ls", 1.0, 2.0, "", ""},
    {"CurveKvol", "a volume factor k_vol", 0.2, 2.52, "", "a single tapered beam"},
    kFireResistance,
};

constexpr KeyRange kPnKeys[] = {kTimberPartialFactor, kFireResistance};

// SNiP's working-condition factors γc lie near 1 (0.75 to 1.2).
constexpr KeyRange kSnipKeys[] = {
    {"gammaM0", "a working-condition factor γc", 0.5, 1.5, "", ""},
    {"gammaM1", "a working-condition factor γc", 0.5, 1.5, "", ""},
};

// NS 3472's partial factors γM1 1.1 and γM2 1.25; the Eurocode annexes take 1.0 to 1.25.
constexpr KeyRange kNsKeys[] = {
    {"gammaM1", "a partial factor γM1", 1.0, 2.0, "", ""},
    {"gammaM2", "a partial factor γM2", 1.0, 2.0, "", ""},
};

struct RangesOfCode {
    std::string_view codeName;
    std::span<const KeyRange> ranges;
};

constexpr RangesOfCode kRangesOfCodes[] = {
    {"EC5", kEurocode5Keys},
    {"EC5 - Finnish NAD", kEurocode5Keys},
    {"EC5_FR_12_05_2003", kEurocode5Keys},
    {"PN-B-03150", kPnKeys},
    {"SNiP II-23-81", kSnipKeys},
    {"NS 3472:2001", kNsKeys},
};

bool Within(const KeyRange& range, double value)
{
    if (value == 0.0 && !range.unused.empty()) return true;
    return value >= range.lowest && value <= range.highest;
}

std::string Span(const KeyRange& range)
{
    const std::string span = host::NumberText(range.lowest) + " to " + host::NumberText(range.highest) +
                             std::string(range.unit);
    return range.unused.empty() ? span : "0 (" + std::string(range.unused) + ") or " + span;
}

// The numbers a parameter hands the module: its doubles, when given by type.
std::vector<double> NumbersOf(const host::DefinitionParameter& parameter)
{
    if (parameter.typed) return parameter.typed->doubles;
    return {parameter.value};
}

}  // namespace

std::span<const KeyRange> KeyRanges(std::string_view codeName)
{
    for (const RangesOfCode& code : kRangesOfCodes)
        if (code.codeName == codeName) return code.ranges;
    return {};
}

std::optional<std::string> KeyRangeRefusal(std::string_view codeName, const host::DefinitionValues& values)
{
    const std::span<const KeyRange> ranges = KeyRanges(codeName);
    for (const host::DefinitionParameter& parameter : values.parameters) {
        const auto range = std::find_if(ranges.begin(), ranges.end(),
                                        [&parameter](const KeyRange& r) { return r.key == parameter.key; });
        if (range == ranges.end()) continue;
        for (double value : NumbersOf(parameter))
            if (!Within(*range, value))
                return "definition.parameters." + parameter.key + ": " + std::string(range->what) + " of " +
                       host::NumberText(value) + std::string(range->unit) + ": it takes " + Span(*range);
    }
    return std::nullopt;
}

}  // namespace codecheck
