#include "host/memberrun/code_readings.h"

#include <span>

namespace codecheck {
namespace {

constexpr CodeReadings kCodeReadings[] = {
    {"AIJ-ASD 05", 27, 28},
};

// steelru's working-condition factors of the strength and stability checks.
constexpr std::string_view kSnipFactors[] = {"gammaM0", "gammaM1"};

struct UnlistedKeysOfCode {
    std::string_view codeName;
    std::span<const std::string_view> keys;
};

constexpr UnlistedKeysOfCode kUnlistedKeys[] = {
    {"SNiP II-23-81", kSnipFactors},
};

}  // namespace

// steeljp's beam (member type 4) holds lateral-buckling type 2, which the key answers as 3 (not
// checked), while the check takes every type but 0 as checked.
constexpr HeldState kHeldStates[] = {
    {"AIJ-ASD 05", 4, "LaterBuck", "3", "member type 4: lateral buckling checked"},
};

struct KmodItemOfCode {
    std::string_view codeName;
    LONG item;
};

constexpr LONG kEurocode5KmodItem = 67;
constexpr KmodItemOfCode kKmodItems[] = {
    {"EC5_FR_12_05_2003", 70},
};

constexpr GoverningLines kGoverningLines[] = {
    {"steelnl", 70, 71, 72},
};

// Items numbered by each module's item table; steelnl's are the lines of its presentation, which
// shows the slenderness of an axis only where that axis buckles.
constexpr SlendernessItems kSlendernessItems[] = {
    {"AIJ-ASD 05", 29, 37, 30, 38},
    {"NS 3472:2001", 19, 32},
    {"BS 5950:2000", 40, 50},
    {"EC5", 86, 94},
    {"EC5 - Finnish NAD", 86, 94},
    {"EC5_FR_12_05_2003", 91, 99},
    {"PN-B-03150", 75, 83},
    {"SNiP II-23-81", 65, 77, 66, 78, 89, 114},
    {"steelnl", 47, 59},
};

// woodpol's seven checks: the final and instantaneous deflections in y, in z, their final
// resultant, the displacements in x and y.
constexpr DeflectionLineKeys kPnDeflectionLines[] = {
    {"DeflLineY", "DefYPass", "DeflYCaseNo"},         {"DeflInstLineY", "DefInstYPass", "DeflInstYCaseNo"},
    {"DeflLineZ", "DefZPass", "DeflZCaseNo"},         {"DeflInstLineZ", "DefInstZPass", "DeflInstZCaseNo"},
    {"DeflLineYZ", "DefYZPass", "DeflYZCaseNo"},      {"DispLineX", "DispXPass", "DispXCaseNo"},
    {"DispLineY", "DispYPass", "DispYCaseNo"},
};

// Framework B's six checks: the final and instantaneous deflections in y, in z, the displacements
// in x and y.
constexpr DeflectionLineKeys kEc5DeflectionLines[] = {
    {"DeflLineY", "DefYPass", "DeflYCaseNo"}, {"DeflInstLineY", "DefInstYPass", "DeflInstYCaseNo"},
    {"DeflLineZ", "DefZPass", "DeflZCaseNo"}, {"DeflInstLineZ", "DefInstZPass", "DeflInstZCaseNo"},
    {"DispLineX", "DispXPass", "DispXCaseNo"}, {"DispLineY", "DispYPass", "DispYCaseNo"},
};

constexpr std::string_view kFrameworkBCodes[] = {"EC5", "EC5 - Finnish NAD", "EC5_FR_12_05_2003"};

// woodpol's instantaneous deflections, switched on by their keys.
constexpr OwnCheckKey kPnOwnCheckKeys[] = {
    {"instantY", "DeflInstY"},
    {"instantZ", "DeflInstZ"},
};

// woodpol's computed camber (mode 3) is none: its checks add 0 for it. Its deflections pass up
// to 1.0 whatever the case's admissible ratio, which its strength checks alone take.
constexpr DeflectionReading kDeflectionReadings[] = {
    {"PN-B-03150", kPnDeflectionLines, true, kPnOwnCheckKeys, DeflectionRatioLimit::One},
};

template <class Entry>
const Entry* FindByCode(std::span<const Entry> entries, std::string_view codeName)
{
    for (const Entry& entry : entries)
        if (entry.codeName == codeName) return &entry;
    return nullptr;
}

const GoverningLines* FindGoverningLines(std::string_view codeName)
{
    return FindByCode<GoverningLines>(kGoverningLines, codeName);
}

std::span<const std::string_view> UnlistedKeys(std::string_view codeName)
{
    const UnlistedKeysOfCode* entry = FindByCode<UnlistedKeysOfCode>(kUnlistedKeys, codeName);
    return entry ? entry->keys : std::span<const std::string_view>{};
}

const HeldState* FindHeldState(std::string_view codeName, LONG memberType, std::string_view key)
{
    for (const HeldState& held : kHeldStates)
        if (held.codeName == codeName && held.memberType == memberType && held.key == key) return &held;
    return nullptr;
}

LONG KmodItem(std::string_view codeName)
{
    const KmodItemOfCode* entry = FindByCode<KmodItemOfCode>(kKmodItems, codeName);
    return entry ? entry->item : kEurocode5KmodItem;
}

const DeflectionReading* FindDeflectionReading(std::string_view codeName)
{
    return FindByCode<DeflectionReading>(kDeflectionReadings, codeName);
}

std::span<const DeflectionLineKeys> TimberDeflectionLines(std::string_view codeName)
{
    for (std::string_view code : kFrameworkBCodes)
        if (code == codeName) return kEc5DeflectionLines;
    return {};
}

const SlendernessItems* FindSlendernessItems(std::string_view codeName)
{
    return FindByCode<SlendernessItems>(kSlendernessItems, codeName);
}

const CodeReadings* FindCodeReadings(std::string_view codeName)
{
    return FindByCode<CodeReadings>(kCodeReadings, codeName);
}

}  // namespace codecheck
