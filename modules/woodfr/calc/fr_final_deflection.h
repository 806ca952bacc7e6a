// The deflections of a load combination with the French creep rule: permanent actions creep by
// (1 + kdef), the leading variable action by (1 + psi2 kdef), every other variable action counts
// (psi0 + psi2 kdef) times; the instantaneous sums take the variable actions alone. Each term is
// written beside its sum.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "common/timberfw/engine_profile.h"
#include "hostapi/memb_definition.h"
#include "platform/com/types.h"

namespace woodfr {

// One component of the combination as the rule reads it.
struct FrCombinationComponent {
    LONG nature = 0;      // 1 permanent, 2 to 7 variable; any other adds nothing
    double factor = 0.0;  // r_i of the combination
    int caseNumber = 0;   // the case's number in the texts
    double kdef = 0.0;    // by the service class and the case's load-duration class
    double psi0 = 0.0;    // not above 0 counts as 0
    double psi2 = 0.0;
    // The case's deflections in y and z at the combination's points.
    std::array<double, timberfw::kDeflectionPoints> uy{};
    std::array<double, timberfw::kDeflectionPoints> uz{};
};

// Which sums are asked, and whether the host counts each variable action once (its load-case
// kind 5): h = 1.0 in place of r_i in the final sums.
struct FrCombinationSettings {
    bool finalY = false;
    bool finalZ = false;
    bool instantY = false;
    bool instantZ = false;
    bool unitVariableFactor = false;
};

// The sums the definition asks: DeflFlagsY and DeflFlagsZ, bit 0x1 final and 0x4 instantaneous.
FrCombinationSettings FrCombinationSettingsOf(const MEMB_Definition& definition, bool unitVariableFactor);

// The index of the variable component with the largest factor above 0 (the first of equals), or
// none.
std::optional<std::size_t> FrLeadingVariableAction(std::span<const FrCombinationComponent> components);

// Adds the combination's terms to the points.
void FrCombineDeflections(std::span<const FrCombinationComponent> components, const FrCombinationSettings& settings,
                          timberfw::EC5_DeflectionPoints& points);

// Which sums took a term of the components: bit 0 final y, 1 final z, 2 instantaneous y, 3
// instantaneous z (the engine's order of its sums). An asked sum without a term has no deflection,
// not one of 0.
unsigned FrSumsGiven(std::span<const FrCombinationComponent> components, const FrCombinationSettings& settings);

// psi0 and psi2 of a variable nature 2 to 7; none when the host could not give them.
struct FrPsiFactors {
    double psi0 = 0.0;
    double psi2 = 0.0;
};
using FrPsiSource = std::function<std::optional<FrPsiFactors>(LONG nature)>;

// The selected combination's components read through the engine's host data, with kdef of the
// profile's table; a case's deflections about an axis only where a sum about it is asked, a
// permanent case's only where a final one is, and a variable case's psi factors only where a
// final sum is asked. The sums (bits as FrSumsGiven) the combination could not give their value,
// never a sum without the term: every sum for a nature outside the host's codes, the final ones
// for a case without a load-duration class or psi factors the source does not give; none when it
// was read whole. Its sums stay 0: the unfounded sums and their causes are the answer.
timberfw::DeflectionSumsGiven FrReadCombination(timberfw::EC5_CalcEngine& engine, const FrPsiSource& psiOf,
                                                const FrCombinationSettings& settings,
                                                std::vector<FrCombinationComponent>& components);

// The combination selected on the host (its point count set) read and added to the points with
// the definition's sums, which sums took a term and which could not be given their value (the
// points then hold what could). A module's deflection step is this over its psi source.
timberfw::DeflectionSumsGiven FrFinalDeflection(timberfw::EC5_CalcEngine& engine,
                                                timberfw::EC5_DeflectionPoints& points, const FrPsiSource& psiOf,
                                                bool unitVariableFactor);

// psi0 (the host's factor 4) and psi2 (factor 9) of a nature from the engine's load cases; none
// when a host call failed or a factor is not a finite number. A call for the factors that fails
// leaves no error behind (the missing factors are the cause); one failed before is left as it is.
FrPsiSource FrHostPsiFactors(timberfw::EC5_CalcEngine& engine);

// The profile's deflection step: FrFinalDeflection over the host's psi factors, the variable
// actions counted once when the host gives the combination kind 5.
timberfw::DeflectionSumsGiven FrHostFinalDeflection(timberfw::EC5_CalcEngine& engine,
                                                    timberfw::EC5_DeflectionPoints& points);

}  // namespace woodfr
