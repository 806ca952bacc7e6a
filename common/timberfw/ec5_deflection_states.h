// What the load cases gave each deflection and displacement check asked of a member: a value, no
// term at all (an instantaneous check over permanent cases only, or a direction every case leaves
// at 0: its deflection is 0 without any precamber, and the lines say why), or no value that can be
// formed (an instantaneous check over a simple case, a case of a nature or load-duration class
// outside the host's codes: not checkable); or no search at all (the host gave no load cases: not
// checkable either). The engine keeps the states and the causes of those without a value in the
// results record's codes (ec5_record_codes.h), which stream with it, and marks
// kFlagDeflectionsUnfounded beside it when a check has no value; the results side reads them there.
// A check without a value may still hold the largest value of the combinations the host gave it
// whole: where that part fails, the check fails by it.
#pragma once

#include "common/timberfw/ec5_calc_record.h"

namespace timberfw {

// The checks, by the numbers the results side gives them.
enum EC5_DeflectionCheck : int {
    kCheckFinalY = 0,
    kCheckFinalZ = 1,
    kCheckInstY = 2,
    kCheckInstZ = 3,
    kCheckDispX = 10,
    kCheckDispY = 11,
};

enum class DeflectionBasis { Found, NoTerms, Unfounded, Unsearched };

// A check with no value to show or weigh: the load cases gave it none, or none were searched.
inline constexpr bool WithoutValue(DeflectionBasis basis)
{
    return basis == DeflectionBasis::Unfounded || basis == DeflectionBasis::Unsearched;
}

// Why the load cases gave a check no value, as bits; each cause leaves some checks without one.
enum EC5_UnfoundedCause : unsigned {
    kCauseSimpleCase = 1u << 0,          // an instantaneous check over a simple load case
    kCauseNature = 1u << 1,              // a case of a nature outside the host's codes: every check
    kCauseDurationClass = 1u << 2,       // a case without a load-duration class 1 to 5: the final checks
    kCauseCombinationFactors = 1u << 3,  // no psi factors for a variable case's nature: the final checks
    kCauseHostRead = 1u << 4,            // the load cases could not be read: every check
};

// Bits of checks: DeflectionCheckBit of each; and the causes of those without a value. readPart:
// each check without a value holds, as its value and case text, the largest of the combinations
// that gave it whole (0 and no text where none did), as a search of load cases that ended leaves
// them; a record without the mark holds no such part. variableCase: the set gave an instantaneous
// check asked a variable case, so one without a term is 0 because every case leaves it so.
struct EC5_DeflectionStates {
    unsigned unfounded = 0;
    unsigned noTerms = 0;
    unsigned causes = 0;
    bool readPart = false;
    bool variableCase = false;
};

// The check's bit; 0 for a number that is no check.
unsigned DeflectionCheckBit(int check);
// Every check's bit.
unsigned AllDeflectionChecks();

// The states into the record, with kFlagDeflectionsUnfounded set exactly when a check has no value.
void StoreDeflectionStates(EC5_CalcRecord& record, const EC5_DeflectionStates& states);
// A record the strength run wrote, over which no search of load cases has been made yet: every
// check asked of it is Unsearched until StoreDeflectionStates. A record without the mark (one
// stored before it was kept) reads its states as before.
void StoreDeflectionsUnsearched(EC5_CalcRecord& record);

// The state of a check as the record holds it. A record marked unfounded whose spare value names
// no such check (or is no set of checks) has every check without a value; one marked unsearched
// has every check Unsearched.
DeflectionBasis DeflectionBasisOf(const EC5_CalcRecord& record, int check);

// The causes the record holds that leave this check without a value; 0 where it holds none that
// concern it (a record written before the causes were kept).
unsigned UnfoundedCausesOf(const EC5_CalcRecord& record, int check);

// Whether the record's checks without a value hold the part the load cases gave them whole
// (EC5_DeflectionStates::readPart).
bool HoldsReadPart(const EC5_CalcRecord& record);

// Whether the set gave the instantaneous checks a variable case (EC5_DeflectionStates::
// variableCase); false for a record that does not say.
bool HoldsVariableCase(const EC5_CalcRecord& record);

}  // namespace timberfw
