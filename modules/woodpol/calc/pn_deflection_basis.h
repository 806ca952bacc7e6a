// What the load cases gave each of the seven deflection and displacement checks: a value, no term
// at all (its deflection is 0, and its lines say why), or no value that can be formed (the check
// is not checkable, and its lines say why); or no search at all (the host gave no load cases: not
// checkable either). The search keeps the seven in one double of the results record's text block,
// which travels in its stream; a block no search has written holds the word of NotSearched. A
// check without a value holds the largest of the combinations that gave it one whole: where that
// fails the check, the check fails by it.
#pragma once

#include <array>
#include <cstddef>

#include "platform/com/types.h"

namespace woodpol {

// The checks k in the order of the definition's switches.
inline constexpr int kPnCheckDispX = 0;
inline constexpr int kPnCheckDispY = 1;
inline constexpr int kPnCheckFinY = 2;
inline constexpr int kPnCheckFinZ = 3;
inline constexpr int kPnCheckFinYZ = 4;
inline constexpr int kPnCheckInstY = 5;
inline constexpr int kPnCheckInstZ = 6;
inline constexpr int kPnDeflectionCheckCount = 7;

enum class PnDeflectionBasis : unsigned char {
    Found = 0,
    // No term: no load case adds to the check, or none adds more than 0.
    NoLoadCase = 1,
    // No term of an instantaneous check: the set has no variable load case.
    NoVariableCase = 2,
    // No value: an instantaneous check over a simple load case, which has none.
    SimpleCase = 3,
    // No value: a component's nature is none of the host's (permanent 1, variable 2 to 7).
    NatureOutside = 4,
    // No value of a final check: a component's load-duration class is none of 1 to 5 (no kdef).
    DurationClassOutside = 5,
    // No value: the load cases gave the check none (no item).
    NoValue = 6,
    // No value: a resultant asked without both final deflections, which it is formed of.
    ResultantWithoutAxes = 7,
    // No value: no search of load cases has written the block (every check of it at once).
    NotSearched = 8,
};

// The record's word of a block no search has written: the host gave no load cases.
inline constexpr double kPnDeflectionsNotSearched = 2097152.0;  // 1 << 21, above the seven checks' bits

using PnDeflectionStates = std::array<PnDeflectionBasis, kPnDeflectionCheckCount>;

// A check with a value of 0 because nothing adds to it.
bool WithoutTerms(PnDeflectionBasis basis);
// A check without a value: not checkable.
bool Unfounded(PnDeflectionBasis basis);

// The states as the record keeps them: three bits a check, the first check lowest; states with a
// check NotSearched as kPnDeflectionsNotSearched. readPart marks, above the word of NotSearched, a
// block whose checks without a value hold what the combinations read whole gave them, one of
// which decides its check (PN_DeflectionTextBlock::ReadPart).
double EncodeDeflectionStates(const PnDeflectionStates& states, bool readPart);
// Every check Found for a stored value that is no such word (a record from outside may hold
// anything there): its lines then read as before the states were kept. Every check NotSearched
// for kPnDeflectionsNotSearched.
PnDeflectionStates DecodeDeflectionStates(double stored);
// Whether a stored word marks the part read whole (EncodeDeflectionStates); false for any other.
bool HoldsReadPart(double stored);

// A check without a value (basis) that the combinations read whole decide: the block holds their
// value (readPart) and it exceeds the allowed deflection L / limit (formed), whatever the others
// would add.
bool ReadPartDecides(PnDeflectionBasis basis, bool readPart, double value, double allowed);

// The language string of why a check has no value (reasons of pn_reasons.h); 0 for a check with
// one.
LONG UnfoundedReason(PnDeflectionBasis basis);

}  // namespace woodpol
