/*
 * Packs the basis of each deflection check into one whole number held in a double, reads it back,
 * and tells which bases leave a check without a value. Encoding and decoding rely on the same bit
 * layout, which the static assertions tie to the enum and to the header's constant. Stored words
 * are validated before any bits are taken, because a record may hold any number.
 */
#include "modules/woodpol/calc/pn_deflection_basis.h"

#include <cmath>

#include "modules/woodpol/calc/pn_reasons.h"

namespace woodpol {
namespace {

// Seven checks of 3 bits take 21 bits, so plain words run from 0 to 2097151 and marked ones from
// 4194304 to 6291455, all exact in a double.
constexpr unsigned kBitsPerCheck = 3;
constexpr unsigned kCheckMask = (1u << kBitsPerCheck) - 1;
constexpr double kWordEnd = static_cast<double>(1u << (kBitsPerCheck * kPnDeflectionCheckCount));
// Above the word of NotSearched: the mark of the part read whole.
constexpr double kReadPartMark = 2.0 * kWordEnd;
// Every three bits name a basis: the eight of them fill the codes.
static_assert(static_cast<unsigned>(PnDeflectionBasis::ResultantWithoutAxes) == kCheckMask);
static_assert(kPnDeflectionsNotSearched == kWordEnd);

// The word of the states without the mark of the part read whole.
double StatesWord(double stored) { return stored >= kReadPartMark ? stored - kReadPartMark : stored; }

}  // namespace

bool WithoutTerms(PnDeflectionBasis basis)
{
    return basis == PnDeflectionBasis::NoLoadCase || basis == PnDeflectionBasis::NoVariableCase;
}

// This rests on UnfoundedReason: a basis that gets no reason there counts as having a value.
bool Unfounded(PnDeflectionBasis basis) { return UnfoundedReason(basis) != 0; }

double EncodeDeflectionStates(const PnDeflectionStates& states, bool readPart)
{
    // NotSearched is 8 and would spill into the next check's bits, so one such check turns the
    // whole word into NotSearched.
    for (PnDeflectionBasis state : states)
        if (state == PnDeflectionBasis::NotSearched) return kPnDeflectionsNotSearched;
    unsigned word = 0;
    // With SimpleCase (3) at k = 1 and NatureOutside (4) at k = 2 the word is 24 + 256 = 280, or
    // 4194584 with the mark.
    for (std::size_t k = 0; k < states.size(); ++k)
        word |= static_cast<unsigned>(states[k]) << (kBitsPerCheck * k);
    return static_cast<double>(word) + (readPart ? kReadPartMark : 0.0);
}

bool HoldsReadPart(double stored)
{
    const double word = StatesWord(stored);
    // NaN, fractions and a mark on top of the NotSearched word all fail this test.
    return stored >= kReadPartMark && word >= 0.0 && word < kWordEnd && word == std::floor(word);
}

PnDeflectionStates DecodeDeflectionStates(double stored)
{
    PnDeflectionStates states{};
    if (HoldsReadPart(stored)) stored = StatesWord(stored);
    if (stored == kPnDeflectionsNotSearched) {
        states.fill(PnDeflectionBasis::NotSearched);
        return states;
    }
    // The negated range test also catches NaN, and it must precede the cast, which is undefined
    // for values outside unsigned. The states returned are all Found, the enum's zero.
    if (!(stored >= 0.0 && stored < kWordEnd) || stored != std::floor(stored)) return states;
    const auto word = static_cast<unsigned>(stored);
    for (std::size_t k = 0; k < states.size(); ++k)
        states[k] = static_cast<PnDeflectionBasis>((word >> (kBitsPerCheck * k)) & kCheckMask);
    return states;
}

bool ReadPartDecides(PnDeflectionBasis basis, bool readPart, double value, double allowed)
{
    // With 0.03 allowed, a part of -0.031 decides the check, while 0.03 or less in magnitude
    // leaves it without a verdict.
    return Unfounded(basis) && readPart && std::isfinite(value) && std::fabs(value) > allowed;
}

LONG UnfoundedReason(PnDeflectionBasis basis)
{
    switch (basis) {
    case PnDeflectionBasis::SimpleCase: return kReasonDeflectionSimpleCase;
    case PnDeflectionBasis::NatureOutside: return kReasonDeflectionNature;
    case PnDeflectionBasis::DurationClassOutside: return kReasonDeflectionDurationClass;
    case PnDeflectionBasis::NoValue: return kReasonDeflectionNoValue;
    case PnDeflectionBasis::ResultantWithoutAxes: return kReasonDeflectionResultant;
    case PnDeflectionBasis::NotSearched: return kReasonDeflectionNotSearched;
    case PnDeflectionBasis::Found:
    case PnDeflectionBasis::NoLoadCase:
    case PnDeflectionBasis::NoVariableCase: break;
    }
    return 0;
}

}  // namespace woodpol
