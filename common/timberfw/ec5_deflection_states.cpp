#include "common/timberfw/ec5_deflection_states.h"

#include <optional>
#include <iterator>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_record_codes.h"

namespace timberfw {
namespace {

constexpr int kStateChecks[] = {kCheckFinalY, kCheckFinalZ, kCheckInstY, kCheckInstZ, kCheckDispX, kCheckDispY};
// The checks without a value in the low byte, those without a term in the next, the causes above
// them; above those, the mark of a record over which no load cases were searched, the mark of
// one whose checks without a value hold the part the load cases gave them whole, and the mark of
// one whose set gave the instantaneous checks a variable case.
constexpr unsigned kNoTermsShift = 8;
constexpr unsigned kCausesShift = 16;
constexpr unsigned kAllCauses = kCauseSimpleCase | kCauseNature | kCauseDurationClass | kCauseCombinationFactors |
                                kCauseHostRead;
constexpr unsigned kUnsearchedBit = 1u << 21;
constexpr unsigned kReadPartBit = 1u << 22;
constexpr unsigned kVariableCaseBit = 1u << 23;

// The causes that can leave each kind of check without a value.
unsigned CausesConcerning(int check)
{
    constexpr unsigned kEveryCheck = kCauseNature | kCauseHostRead;
    switch (check) {
    case kCheckFinalY:
    case kCheckFinalZ: return kEveryCheck | kCauseDurationClass | kCauseCombinationFactors;
    case kCheckInstY:
    case kCheckInstZ: return kEveryCheck | kCauseSimpleCase;
    default: return kCauseHostRead;
    }
}

// The record's states; none where its codes are no set of checks (a record of another writer).
std::optional<unsigned> HeldStates(const EC5_CalcRecord& record)
{
    const unsigned all = AllDeflectionChecks();
    const unsigned valid = all | (all << kNoTermsShift) | (kAllCauses << kCausesShift) | kUnsearchedBit | kReadPartBit |
                           kVariableCaseBit;
    const std::optional<unsigned> held = DeflectionCode(record);
    if (!held || (*held & ~valid) != 0) return std::nullopt;
    return held;
}

}  // namespace

unsigned DeflectionCheckBit(int check)
{
    for (unsigned i = 0; i < std::size(kStateChecks); ++i)
        if (kStateChecks[i] == check) return 1u << i;
    return 0;
}

unsigned AllDeflectionChecks() { return (1u << std::size(kStateChecks)) - 1u; }

void StoreDeflectionStates(EC5_CalcRecord& record, const EC5_DeflectionStates& states)
{
    const unsigned all = AllDeflectionChecks();
    const unsigned causes = (states.unfounded & all) != 0 ? states.causes & kAllCauses : 0u;
    SetDeflectionCode(record, (states.unfounded & all) | ((states.noTerms & all) << kNoTermsShift) |
                                  (causes << kCausesShift) | (states.readPart ? kReadPartBit : 0u) |
                                  (states.variableCase ? kVariableCaseBit : 0u));
    if ((states.unfounded & all) != 0) record.CheckFlags |= kFlagDeflectionsUnfounded;
    else record.CheckFlags &= static_cast<SHORT>(~kFlagDeflectionsUnfounded);
}

void StoreDeflectionsUnsearched(EC5_CalcRecord& record)
{
    SetDeflectionCode(record, kUnsearchedBit);
    record.CheckFlags &= static_cast<SHORT>(~kFlagDeflectionsUnfounded);
}

DeflectionBasis DeflectionBasisOf(const EC5_CalcRecord& record, int check)
{
    const unsigned all = AllDeflectionChecks();
    const std::optional<unsigned> held = HeldStates(record);
    // Codes that are no set of checks (a record of another writer) found none of them.
    if (!held) return DeflectionBasis::Unfounded;
    const unsigned states = *held;
    if ((states & kUnsearchedBit) != 0) return DeflectionBasis::Unsearched;
    const unsigned bit = DeflectionCheckBit(check);
    const bool marked = HasFlag(record.CheckFlags, kFlagDeflectionsUnfounded);
    if ((states & bit) != 0 || (marked && (states & all) == 0)) return DeflectionBasis::Unfounded;
    if (((states >> kNoTermsShift) & bit) != 0) return DeflectionBasis::NoTerms;
    return DeflectionBasis::Found;
}

unsigned UnfoundedCausesOf(const EC5_CalcRecord& record, int check)
{
    if (DeflectionBasisOf(record, check) != DeflectionBasis::Unfounded) return 0;
    const std::optional<unsigned> held = DeflectionCode(record);
    return held ? (*held >> kCausesShift) & CausesConcerning(check) : 0u;
}

bool HoldsReadPart(const EC5_CalcRecord& record)
{
    const std::optional<unsigned> held = HeldStates(record);
    return held && (*held & kReadPartBit) != 0 && (*held & kUnsearchedBit) == 0;
}

bool HoldsVariableCase(const EC5_CalcRecord& record)
{
    const std::optional<unsigned> held = HeldStates(record);
    return held && (*held & kVariableCaseBit) != 0 && (*held & kUnsearchedBit) == 0;
}

}  // namespace timberfw
