/*
 * Sums the final and instantaneous deflections of one load combination at each deflection point,
 * together with the text of their terms, and reports which sums were given and which rest on data
 * that could not be had. Reading and arithmetic are kept apart: FrReadCombination turns the
 * engine's load cases into plain components, and the combining functions work on those alone. The
 * settings taken from the member definition decide both what is read and what is summed. Host
 * failures travel in the engine's error flag, which is checked once after the reading.
 */
#include "modules/woodfr/calc/fr_final_deflection.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "common/timbercommon/deflection_point.h"
#include "common/timberfw/ec5_cause_cases.h"
#include "common/timberfw/ec5_deflection_limit.h"
#include "common/timberfw/ec5_deflection_states.h"
#include "common/timberfw/ec5_kdef_table.h"
#include "common/timberfw/engine_profile.h"
#include "hostapi/memb_definition.h"

namespace woodfr {
namespace {

using timbercommon::DeflectionPoint;
using timbercommon::DeflectionTexts;

// Natures outside 1 to 7 have no rule here: their cases are left out and the sums are marked
// unfounded.
constexpr LONG kFrNaturePermanent = 1;
constexpr LONG kFrNatureVariableFirst = 2;
constexpr LONG kFrNatureVariableLast = 7;
// The creep factor an instantaneous term is written with: the "factor*case" form.
constexpr double kFrNoCreep = -1.0;
constexpr int kFrAxisY = 0;
constexpr int kFrAxisZ = 1;
// The sums of FrSumsGiven: final y and z, instantaneous y and z.
constexpr unsigned kFrFinalSums = 0x1u | 0x2u;
constexpr unsigned kFrAllSums = kFrFinalSums | 0x4u | 0x8u;
// The host's combination factors: psi0 and psi2.
constexpr LONG kFrFactorPsi0 = 4;
constexpr LONG kFrFactorPsi2 = 9;

bool IsVariableNature(LONG nature) { return nature >= kFrNatureVariableFirst && nature <= kFrNatureVariableLast; }

// The comparison is also false for a NaN, which therefore becomes 0 like a negative factor.
double NotBelowZero(double psi) { return psi > 0.0 ? psi : 0.0; }

// The final sums' multiplier of the case deflection and its term.
struct FrFinalTerm {
    double multiplier;
    std::string text;
};

// A permanent case creeps in full: factor 1.0 and kdef 0.6 give 1.6. A variable case creeps with
// its psi2 part only: with factor 1.5, psi0 0.7, psi2 0.3 and kdef 0.6 the leading one gives (1 +
// 0.18) * 1.5 = 1.77, another (0.7 + 0.18) * 1.5 = 1.32. With unitVariableFactor the 1.5 drops out
// of the multiplier, leaving 1.18 and 0.88.
FrFinalTerm FinalTermOf(const FrCombinationComponent& c, bool leading, bool unitVariableFactor)
{
    if (c.nature == kFrNaturePermanent)
        return {(1.0 + c.kdef) * c.factor, DeflectionTexts::Term(c.caseNumber, c.factor, c.kdef)};
    const double psi0 = NotBelowZero(c.psi0);
    const double psi2 = NotBelowZero(c.psi2);
    const double h = unitVariableFactor ? 1.0 : c.factor;
    const double first = leading ? 1.0 : psi0;
    return {(first + psi2 * c.kdef) * h, DeflectionTexts::PsiTerm(c.caseNumber, c.factor, first, psi2, c.kdef)};
}

// Adds to what the points already hold and resets nothing. Permanent cases enter the final sums
// only; the instantaneous sums are those of the variable cases.
void AddComponent(const FrCombinationComponent& c, bool leading, const FrCombinationSettings& s,
                  timberfw::EC5_DeflectionPoints& points)
{
    const bool variable = IsVariableNature(c.nature);
    if (!variable && c.nature != kFrNaturePermanent) return;
    const std::string instantTerm = DeflectionTexts::Term(c.caseNumber, c.factor, kFrNoCreep);
    const FrFinalTerm final = FinalTermOf(c, leading, s.unitVariableFactor);
    for (std::size_t j = 0; j < points.size(); ++j) {
        DeflectionPoint& p = points[j];
        if (variable && s.instantY) {
            p.InstantY += c.factor * c.uy[j];
            p.InstantTexts.Append(kFrAxisY, instantTerm);
        }
        if (variable && s.instantZ) {
            p.InstantZ += c.factor * c.uz[j];
            p.InstantTexts.Append(kFrAxisZ, instantTerm);
        }
        if (s.finalY) {
            p.FinalY += final.multiplier * c.uy[j];
            p.FinalTexts.Append(kFrAxisY, final.text);
        }
        if (s.finalZ) {
            p.FinalZ += final.multiplier * c.uz[j];
            p.FinalTexts.Append(kFrAxisZ, final.text);
        }
    }
}

}  // namespace

FrCombinationSettings FrCombinationSettingsOf(const MEMB_Definition& definition, bool unitVariableFactor)
{
    using timberfw::DeflectionAsked;
    return {.finalY = DeflectionAsked(definition.DeflFlagsY, timberfw::kDeflFinalBit),
            .finalZ = DeflectionAsked(definition.DeflFlagsZ, timberfw::kDeflFinalBit),
            .instantY = DeflectionAsked(definition.DeflFlagsY, timberfw::kDeflInstantBit),
            .instantZ = DeflectionAsked(definition.DeflFlagsZ, timberfw::kDeflInstantBit),
            .unitVariableFactor = unitVariableFactor};
}

// The variable component with the largest factor leads. The strict comparison keeps the first of
// equals and passes over zero, negative and NaN factors: a permanent 1.35 followed by two variable
// 1.5 gives index 1. Empty when no variable component has a positive factor.
std::optional<std::size_t> FrLeadingVariableAction(std::span<const FrCombinationComponent> components)
{
    std::optional<std::size_t> leading;
    double largest = 0.0;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const FrCombinationComponent& c = components[i];
        if (!IsVariableNature(c.nature) || !(c.factor > largest)) continue;
        largest = c.factor;
        leading = i;
    }
    return leading;
}

void FrCombineDeflections(std::span<const FrCombinationComponent> components, const FrCombinationSettings& settings,
                          timberfw::EC5_DeflectionPoints& points)
{
    const std::optional<std::size_t> leading = FrLeadingVariableAction(components);
    // An empty optional equals no index, so without a leading action each variable component is
    // weighed with its psi0.
    for (std::size_t i = 0; i < components.size(); ++i) AddComponent(components[i], leading == i, settings, points);
}

// A sum counts as given when it is asked for and some component can enter it. With all four asked
// and permanent cases alone the result is 0x3, the two final sums; with no components it is 0.
unsigned FrSumsGiven(std::span<const FrCombinationComponent> components, const FrCombinationSettings& settings)
{
    const auto any = [&](bool variableOnly) {
        return std::ranges::any_of(components, [&](const FrCombinationComponent& c) {
            return IsVariableNature(c.nature) || (!variableOnly && c.nature == kFrNaturePermanent);
        });
    };
    const bool final = any(false);
    const bool instant = any(true);
    return (settings.finalY && final ? 0x1u : 0u) | (settings.finalZ && final ? 0x2u : 0u) |
           (settings.instantY && instant ? 0x4u : 0u) | (settings.instantZ && instant ? 0x8u : 0u);
}

timberfw::DeflectionSumsGiven FrReadCombination(timberfw::EC5_CalcEngine& engine, const FrPsiSource& psiOf,
                                                const FrCombinationSettings& settings,
                                                std::vector<FrCombinationComponent>& components)
{
    // Cleared before the first return, so that a failed read leaves no components of an earlier
    // combination.
    components.clear();
    const MEMB_Definition* d = engine.Definition();
    if (d == nullptr) return {.unfounded = kFrAllSums, .causes = timberfw::kCauseHostRead};
    timberfw::DeflectionSumsGiven unread;
    const LONG combination = engine.CombinationIndex();
    // Records which sums lose their basis, why, and by which load case of this combination.
    const auto without = [&unread, combination](unsigned sums, unsigned cause, LONG caseNumber) {
        unread.unfounded |= sums;
        unread.causes |= cause;
        timberfw::NoteCauseCase(unread.cases, cause, caseNumber, combination);
    };
    const LONG count = engine.GetComponentCount();
    // The engine counts components and deflection points from 1, the arrays from 0.
    for (LONG i = 1; i <= count; ++i) {
        FrCombinationComponent c;
        LONG loadCase = 0;
        engine.GetComponent(i, loadCase, c.factor);
        c.nature = engine.GetCaseNature(loadCase);
        c.caseNumber = static_cast<int>(engine.GetCaseNumber(loadCase));
        const bool variable = IsVariableNature(c.nature);
        if (!variable && c.nature != kFrNaturePermanent) {
            without(kFrAllSums, timberfw::kCauseNature, c.caseNumber);
            continue;
        }
        const LONG durationClass = engine.GetLoadDurationClass(loadCase);
        // Creep touches the final sums only, so the component is kept and the instantaneous sums
        // stay founded.
        if (durationClass == timberfw::kNoDurationClass)
            without(kFrFinalSums, timberfw::kCauseDurationClass, c.caseNumber);
        else
            c.kdef = timberfw::KdefOf(engine.Profile().kdef, d->TimbClass, durationClass);
        // The psi factors weigh the final sums only: without one asked, none is asked of the host.
        if (variable && (settings.finalY || settings.finalZ)) {
            // An empty psiOf counts as a source without factors. The component then goes on with
            // both factors 0 and only the final sums are marked.
            const std::optional<FrPsiFactors> psi = psiOf ? psiOf(c.nature) : std::nullopt;
            if (!psi) without(kFrFinalSums, timberfw::kCauseCombinationFactors, c.caseNumber);
            c.psi0 = psi ? psi->psi0 : 0.0;
            c.psi2 = psi ? psi->psi2 : 0.0;
        }
        // A permanent case has no part in the instantaneous sums, so its deflections are read only
        // for a final sum.
        const bool readY = settings.finalY || (variable && settings.instantY);
        const bool readZ = settings.finalZ || (variable && settings.instantZ);
        for (LONG r = 1; r <= timberfw::kDeflectionPoints; ++r) {
            const auto j = static_cast<std::size_t>(r - 1);
            if (readY) c.uy[j] = engine.GetCaseDeflection(loadCase, r);
            if (readZ) c.uz[j] = engine.GetCaseDeflection2(loadCase, r);
        }
        components.push_back(c);
    }
    // The reads in the loop are not checked one by one. An error left standing makes all sums
    // unfounded and replaces the causes noted so far.
    if (engine.GetError() != 0) return {.unfounded = kFrAllSums, .causes = timberfw::kCauseHostRead};
    return unread;
}

// A sum can be in both sums and unfounded: it was added up, but from incomplete data, so a caller
// has to look at both.
timberfw::DeflectionSumsGiven FrFinalDeflection(timberfw::EC5_CalcEngine& engine,
                                                timberfw::EC5_DeflectionPoints& points, const FrPsiSource& psiOf,
                                                bool unitVariableFactor)
{
    const MEMB_Definition* d = engine.Definition();
    if (d == nullptr) return {.sums = 0, .unfounded = kFrAllSums, .causes = timberfw::kCauseHostRead};
    const FrCombinationSettings settings = FrCombinationSettingsOf(*d, unitVariableFactor);
    std::vector<FrCombinationComponent> components;
    timberfw::DeflectionSumsGiven given = FrReadCombination(engine, psiOf, settings, components);
    FrCombineDeflections(components, settings, points);
    given.sums = FrSumsGiven(components, settings);
    return given;
}

// The returned function holds the engine by reference and must not outlive it.
FrPsiSource FrHostPsiFactors(timberfw::EC5_CalcEngine& engine)
{
    return [&engine](LONG nature) -> std::optional<FrPsiFactors> {
        // An error raised by an earlier read must survive: going on would let the Clear below wipe
        // it, and the final check of FrReadCombination would miss it.
        if (engine.GetError() != 0) return std::nullopt;
        const FrPsiFactors psi{engine.GetCombinationFactor(nature, kFrFactorPsi0),
                               engine.GetCombinationFactor(nature, kFrFactorPsi2)};
        // A host without factors for the nature fails the call: the cause is the factors, not a
        // read of the load cases, so the flag it raised must not outlive the answer.
        if (engine.GetError() != 0) {
            engine.Clear();
            return std::nullopt;
        }
        // A NaN or infinite factor would spoil the final sums, so it is answered as no factors.
        if (!std::isfinite(psi.psi0) || !std::isfinite(psi.psi2)) return std::nullopt;
        return psi;
    };
}

timberfw::DeflectionSumsGiven FrHostFinalDeflection(timberfw::EC5_CalcEngine& engine,
                                                    timberfw::EC5_DeflectionPoints& points)
{
    const bool unitVariableFactor = engine.CaseKindIs5();
    return FrFinalDeflection(engine, points, FrHostPsiFactors(engine), unitVariableFactor);
}

}  // namespace woodfr
