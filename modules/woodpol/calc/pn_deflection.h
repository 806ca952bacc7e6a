// The deflection and displacement checks of a timber member over the host's load cases and
// combinations: the governing values of the current case, the check scaled by the host, and the
// largest deflection ratio.
#pragma once

#include <string>

#include "common/timbercommon/deflection_cause_cases.h"

#include "modules/woodpol/calc/pn_deflection_basis.h"
#include "modules/woodpol/calc/pn_deflection_host.h"

namespace woodpol {

// The definition's switches and limits (the allowed value is L / limit), the member length,
// the service class and the camber.
struct PN_DeflectionSettings {
    bool DispXOn = false, DispYOn = false;
    bool DeflYOn = false, DeflZOn = false, DeflYZOn = false;
    bool DeflInstYOn = false, DeflInstZOn = false;
    double DispXLimit = 150.0, DispYLimit = 150.0;
    double DeflYLimit = 200.0, DeflZLimit = 200.0, DeflYZLimit = 200.0;
    double DeflInstYLimit = 300.0, DeflInstZLimit = 300.0;
    double MemberLength = 0.0;
    int TimbClass = 1;
    bool CamberOn = false;
    int CamberMode = 0;  // 0: the given values
    double CamberY = 0.0, CamberZ = 0.0;
};

// The deflections of the results record's text block, under its field names, with what the load
// cases gave each check. ReadPart: a check without a value holds what the combinations read whole
// gave it, and that part fails a check (MarkDecidingParts). A block is marked only then: a reader
// that knows no mark takes the marked word for no states at all (every check found), which then
// fails the member all the same.
struct PN_DeflectionTextBlock {
    PnDeflectionStates States{};
    bool ReadPart = false;
    double DeflFinY = 0.0, DeflFinZ = 0.0, DispX = 0.0, DispY = 0.0;
    std::string TextFinY, TextFinZ, TextDispX, TextDispY;
    double DeflFinYZ = 0.0;
    std::string TextFinYZ;
    double DeflFinYNoCamber = 0.0, DeflInstY = 0.0, DeflInstYNoCamber = 0.0;
    double DeflFinZNoCamber = 0.0, DeflInstZ = 0.0, DeflInstZNoCamber = 0.0;
    std::string TextInstY, TextInstZ;
};

// The values of one item of the current case (signed), with their texts; the resultant keeps
// its y and z components.
struct PN_CaseDeflections {
    double FinY = 0.0, FinZ = 0.0, InstY = 0.0, InstZ = 0.0;
    double FinYZ = 0.0, FinYZy = 0.0, FinYZz = 0.0;
    double DispX = 0.0, DispY = 0.0;
    std::string TextFinY, TextFinZ, TextInstY, TextInstZ, TextFinYZ, TextDispX, TextDispY;
    // The item's sums (the first item's alone): whether a variable action gave a term, and why
    // the final and the instantaneous sums have no value (Found while they have one). A simple
    // case gives no instantaneous sums; a component of a nature outside the host's codes leaves
    // both without their value, one of a load-duration class outside 1 to 5 the final ones.
    bool Variable = false;
    PnDeflectionBasis FinalBasis = PnDeflectionBasis::Found;
    PnDeflectionBasis InstantBasis = PnDeflectionBasis::Found;
    // The item's instantaneous sums have a value (of permanent actions alone they are 0).
    bool InstantFormed = false;
    // The case behind each cause that left a sum without its value, by its combination step.
    timbercommon::CauseCases Causes;
};

// The search's working values, kept from one search to the next until they are reset: the
// governing values found so far and which checks took one, and the absolute values the scaled
// check starts from.
struct PN_DeflectionWork {
    PN_CaseDeflections Best;
    bool TakenFinY = false, TakenFinZ = false, TakenFinYZ = false;
    bool TakenInstY = false, TakenInstZ = false, TakenDispX = false, TakenDispY = false;
    double KeptFinY = 0.0, KeptFinZ = 0.0, KeptInstY = 0.0, KeptInstZ = 0.0;
    double KeptFinYZy = 0.0, KeptFinYZz = 0.0;  // components of the governing resultant
    // What the items searched so far gave the sums: a variable action, and the first reason a
    // sum has no value.
    bool VariableMet = false;
    PnDeflectionBasis FinalBasis = PnDeflectionBasis::Found;
    PnDeflectionBasis InstantBasis = PnDeflectionBasis::Found;
    // The case behind each cause of the items searched so far, the first of each.
    timbercommon::CauseCases Causes;
    // The search kept, as the value of each check without one, the part of the combinations read
    // whole.
    bool PartsRead = false;
    // A host read of the search failed.
    bool ReadFailed = false;
    // A host read failed, a switched-on check has no limit L / limit (a member length or limit
    // not above 0) or no value, or a value is no finite number: the deflections are not
    // checkable, neither passed nor failed.
    bool NotCheckable = false;
    // The deflections have no ratio to answer: a host read failed, or the resultant cannot be
    // evaluated while both final deflections can (the host's four checks do not show it).
    bool NoRatio = false;
};

// Clears the working values: a new case starts from nothing.
void ResetDeflectionResults(PN_DeflectionWork& work);

// The governing values over the items of the current case into the text block; 1 when every
// switched-on check is checkable and the largest ratio is at most 1.0.
int FindGoverningDeflections(PN_DeflectionHost& host, const PN_DeflectionSettings& settings, PN_DeflectionWork& work,
                             PN_DeflectionTextBlock& block);

// The values of item (from 1) of the current case.
PN_CaseDeflections CaseDeflections(PN_DeflectionHost& host, const PN_DeflectionSettings& settings, int item);

// The kept values scaled (a for z values, b for y values) into the text block, each checked
// against L / its limit (equal passes); 1 when every switched-on check is checkable and passes.
int CheckDeflections(const PN_DeflectionSettings& settings, PN_DeflectionWork& work, PN_DeflectionTextBlock& block,
                     double a, double b);

// The ratio of largest magnitude of the switched-on checks that can be evaluated (value / (L /
// limit)), with its sign; the first of equals, 0 without one. A check some combination could not
// give its value counts where the combinations read whole fail it.
double MaxDeflectionRatio(const PN_DeflectionSettings& settings, const PN_DeflectionTextBlock& block);

}  // namespace woodpol
