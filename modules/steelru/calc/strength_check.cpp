/*
 * Checks the strength of a cross-section at one point and returns the larger of its governing
 * normal and shear ratios. The stress state selects a table row, whose gates decide between the
 * plastic and the elastic branch; combined, web panel and local stability checks follow as the row
 * asks. Ratios go into the shared result record, and the first fault ends the run with ratio 0.
 * The governing step reads its slots whether or not this run wrote them, so the record has to
 * arrive with its ratios cleared.
 */
#include "modules/steelru/calc/strength_check.h"

#include <array>
#include <cmath>

#include "modules/steelru/calc/local_stability.h"
#include "modules/steelru/calc/strength_checks.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {

namespace {

using formulas::kAbsent;

// Elements of StrengthRatios.
enum StrengthElement : int {
    kUfsNc = 0,
    kUfsNt = 1,
    kUfsMy = 2,
    kUfsMz = 3,
    kUfsMyMz = 4,
    kUfsNMy = 5,
    kUfsNMz = 6,
    kUfsNMyMz = 7,
    kUfsMises = 8,
    kUfsMisesLocY = 9,
    kUfsMisesLocZ = 10,
    kUfsLocStabWeb = 11,
    kUfsLocStabFlange = 12,
    kUfsQypl = 13,
    kUfsQzpl = 14,
    kUfsMypl = 15,
    kUfsMzpl = 16,
    kUfsMyMzpl = 17,
    kUfsNMypl = 18,
    kUfsNMzpl = 19,
    kUfsNMyMzpl = 20,
    kUfsMyplLoc = 21,
    kUfsMzplLoc = 22,
    // Marks a check the state does not have. It is no valid index, so the code tests for it before
    // a row's element selects a slot.
    kUfsNone = -1,
};

// Steel above this yield strength is not designed with limited plastic strains.
constexpr double kStrengthPlasticRyLimit = 5.3e8;
// |N|/(An·Ry) from which plastic interaction is used.
constexpr double kStrengthAxialGate = 0.1;
// The shear gate of plastic bending about one axis admits what its c1 covers (up to 0.9 Rs);
// the interaction states keep 0.5 Rs.
constexpr double kStrengthBendingShearGate = kPlasticShearLimit;
constexpr double kStrengthInteractionShearGate = 0.5;

// What one stress state checks.
struct StrengthStateChecks {
    int elastic;       // element of the elastic corner check
    int plastic;       // element of the plastic check of the plastic branch
    bool gateY;        // plastic branch needs |tau_y,m| within the shear gate
    bool gateZ;        // the same for tau_z,m
    bool asksConfig;   // plastic branch only when the configuration allows it
    bool axialGate;    // plastic branch only from |N|/(An·Ry) = 0.1
    double shearGate;  // bound of the shear gate, times Rs
    bool combined;     // "UFS[Mises]"
    bool panelY;       // "UFS[MisesLoc]" y, and "UFS[MyplLoc]" in the plastic branch
    bool panelZ;
};

// Indexed by the stress state, so the rows must stay in the order of states 0 to 8. Row 1, for
// example, goes plastic only if the configuration allows it and tau_z,m stays within its gate. The
// rows with N and bending ask for the axial gate instead of the configuration and have no panel
// checks.
constexpr std::array<StrengthStateChecks, 9> kStrengthStateChecks{{
    {kUfsNt, kUfsNone, false, false, false, false, 0.0, false, false, false},
    {kUfsMy, kUfsMypl, false, true, true, false, kStrengthBendingShearGate, true, true, false},
    {kUfsMz, kUfsMzpl, true, false, true, false, kStrengthBendingShearGate, true, false, true},
    {kUfsMyMz, kUfsMyMzpl, true, true, true, false, kStrengthInteractionShearGate, true, true, true},
    {kUfsNc, kUfsNone, false, false, false, false, 0.0, false, false, false},
    {kUfsNMy, kUfsNMypl, false, true, false, true, kStrengthInteractionShearGate, true, false, false},
    {kUfsNMz, kUfsNMzpl, true, false, false, true, kStrengthInteractionShearGate, true, false, false},
    {kUfsNMyMz, kUfsNMyMzpl, true, true, false, true, kStrengthInteractionShearGate, true, false, false},
    {kUfsNone, kUfsNone, false, false, false, false, 0.0, false, false, false},
}};

// The strength ratios in the order of StrengthIndex 1..19.
constexpr std::array<int, 19> kStrengthGoverningOrder{
    kUfsNt,      kUfsNc,        kUfsMy,      kUfsMz,        kUfsMyMz,   kUfsNMy,   kUfsNMz,
    kUfsNMyMz,   kUfsMises,     kUfsMypl,    kUfsMzpl,      kUfsMyMzpl, kUfsNMypl, kUfsNMzpl,
    kUfsNMyMzpl, kUfsMisesLocY, kUfsMyplLoc, kUfsMisesLocZ, kUfsMzplLoc};

bool StrengthHasDemand(const StrengthInput& in)
{
    const StrengthForces& f = in.forces;
    for (double v : {f.N, f.My, f.Mz, f.Qy, f.Qz}) {
        if (std::fabs(v) > kAbsent) return true;
    }
    return false;
}

bool StrengthShearGateOpen(const StrengthInput& in, const StrengthStateChecks& row)
{
    // The bound itself still passes: with gate 0.5 and Rs = 140 MPa a mean shear of 70 MPa keeps
    // the gate open. A direction the row does not gate is open at any stress.
    const double bound = row.shearGate * in.material.Rs;
    const bool yOpen = !row.gateY || std::fabs(in.stresses.tauYMean) <= bound;
    const bool zOpen = !row.gateZ || std::fabs(in.stresses.tauZMean) <= bound;
    return yOpen && zOpen;
}

// False when An does not divide a nonzero N: the caller reports it.
bool StrengthAxialGateOpen(const StrengthInput& in, bool* open)
{
    // With N = 5e5 N, An = 0.01 m2 and Ry = 2.4e8 Pa the share is 5e5 / 2.4e6 = 0.21, above 0.1,
    // so the gate opens.
    const double an = in.section.area * in.section.netAreaFactor;
    if (!formulas::IsDivisor(an)) return false;
    *open = std::fabs(in.forces.N) / (an * in.material.Ry) >= kStrengthAxialGate;
    return true;
}

// The return value reports only whether the question could be answered; the branch itself comes
// back through the pointer. A closed gate is a normal answer and means elastic.
bool StrengthPlasticBranch(const StrengthInput& in, const StrengthStateChecks& row, bool* plastic)
{
    *plastic = false;
    if (row.plastic == kUfsNone || in.material.Ry > kStrengthPlasticRyLimit) return true;
    if (row.asksConfig && !in.plastic.allowed) return true;
    // Tested before the axial gate, so an unusable net area becomes a fault only when nothing else
    // has already ruled the plastic branch out.
    if (!StrengthShearGateOpen(in, row)) return true;
    bool axialOpen = true;
    if (row.axialGate && !StrengthAxialGateOpen(in, &axialOpen)) return false;
    *plastic = axialOpen;
    return true;
}

// Runs one check and stores its ratio; false on a fault, which it keeps in *fault.
bool StoreStrengthRatio(StrengthOutcome outcome, double& slot, StrengthFault* fault)
{
    // An infinite ratio or one that is no number becomes a fault here, which keeps such values out
    // of the record and the governing comparison.
    if (outcome.fault == StrengthFault::None && !std::isfinite(outcome.ratio))
        outcome = {0.0, StrengthFault::SectionValue};
    // A failed check clears its slot, so no earlier value is left standing as its result.
    slot = outcome.fault == StrengthFault::None ? outcome.ratio : 0.0;
    *fault = outcome.fault;
    return outcome.fault == StrengthFault::None;
}

void StoreStrengthCorner(const CornerRatio& corner, CODE_Result& result)
{
    // Reached only after the corner's ratio was stored without a fault; otherwise the record keeps
    // the fibres it had.
    result.GoverningFibreY = corner.fibreY;
    result.GoverningFibreZ = corner.fibreZ;
}

bool StrengthPlasticChecks(const StrengthInput& in, const StrengthStateChecks& row, CODE_Result& result,
                           StrengthFault* fault)
{
    auto& r = result.StrengthRatios;
    // each plastic check looks up c of table 66, which leaves its areas
    result.TableArgs = {in.plastic.flangeArea, in.plastic.webArea};
    // Bending about one axis hands out its fibre factor, element 0 for y and 1 for z, and returns
    // without recording a governing corner.
    if (row.plastic == kUfsMypl)
        return StoreStrengthRatio(PlasticBendingCheck(in, 1, &result.FibreFactors[0]), r[kUfsMypl], fault);
    if (row.plastic == kUfsMzpl)
        return StoreStrengthRatio(PlasticBendingCheck(in, 2, &result.FibreFactors[1]), r[kUfsMzpl], fault);
    // Recorded before the check runs, so these values stay in the record even if the interaction
    // then fails.
    result.PlasticN = in.plastic.n;
    result.PlasticCx = in.plastic.cY;
    result.PlasticCy = in.plastic.cZ;
    CornerRatio corner;
    // The four interaction states share one check; the row only decides which slot takes the
    // ratio.
    if (!StoreStrengthRatio(PlasticInteractionCheck(in, &corner), r[row.plastic], fault)) return false;
    StoreStrengthCorner(corner, result);
    return true;
}

bool StrengthWebPlasticChecks(const StrengthInput& in, const StrengthStateChecks& row, CODE_Result& result,
                              StrengthFault* fault)
{
    auto& r = result.StrengthRatios;
    // A fault in y returns at once, so the fault kept is the first one and z is not run.
    if (row.panelY && !StoreStrengthRatio(PlasticWebCheck(in, WebAxis::Y, result), r[kUfsMyplLoc], fault)) return false;
    return !row.panelZ || StoreStrengthRatio(PlasticWebCheck(in, WebAxis::Z, result), r[kUfsMzplLoc], fault);
}

bool StrengthElasticChecks(const StrengthInput& in, const StrengthStateChecks& row, CODE_Result& result,
                           StrengthFault* fault)
{
    CornerRatio corner;
    if (!StoreStrengthRatio(ElasticCornerCheck(in, &corner), result.StrengthRatios[row.elastic], fault)) return false;
    StoreStrengthCorner(corner, result);
    return true;
}

void StrengthMeanShear(const StrengthInput& in, CODE_Result& result)
{
    // Stored directly, without the finite-value test that the other ratios pass through, so a
    // shear ratio raises no fault here.
    result.StrengthRatios[kUfsQypl] = ShearRatio(in, in.stresses.tauYMean);
    result.StrengthRatios[kUfsQzpl] = ShearRatio(in, in.stresses.tauZMean);
}

void StrengthMidHeightShear(const StrengthInput& in, CODE_Result& result)
{
    // The mid-height pair has its own slots, apart from the mean pair, so a stored ratio shows
    // which stress it came from.
    result.StrengthAux[0] = ShearRatio(in, in.stresses.tauYMid);
    result.StrengthAux[1] = ShearRatio(in, in.stresses.tauZMid);
}

// The branch of the state with its shear ratios.
bool StrengthStateBranch(const StrengthInput& in, const StrengthStateChecks& row, CODE_Result& result,
                         StrengthFault* fault)
{
    bool plastic = false;
    // The gate function has no fault argument, so its one failure, a net area that cannot divide
    // N, gets its fault code here.
    if (!StrengthPlasticBranch(in, row, &plastic)) {
        *fault = StrengthFault::SectionValue;
        return false;
    }
    if (plastic) {
        // Comes before the plastic checks, so the shear ratios are recorded even when one of those
        // fails.
        StrengthMeanShear(in, result);
        return StrengthPlasticChecks(in, row, result, fault) && StrengthWebPlasticChecks(in, row, result, fault);
    }
    // Pure tension, pure compression and the state without a normal check use the mean shear; the
    // elastic bending states use the shear at mid-height.
    if (row.elastic == kUfsNone || row.elastic == kUfsNt || row.elastic == kUfsNc) {
        StrengthMeanShear(in, result);
    } else {
        StrengthMidHeightShear(in, result);
    }
    return row.elastic == kUfsNone || StrengthElasticChecks(in, row, result, fault);
}

bool RunStrengthStateChecks(const StrengthInput& in, const StrengthStateChecks& row, CODE_Result& result,
                            StrengthFault* fault)
{
    auto& r = result.StrengthRatios;
    // The branch runs first because the later checks receive the same record, with the branch's
    // results already in it.
    if (!StrengthStateBranch(in, row, result, fault)) return false;
    if (row.combined && !StoreStrengthRatio(CombinedStressCheck(in, result), r[kUfsMises], fault)) return false;
    // Runs after either branch, so a plastic state with a y panel fills both this slot and the one
    // of the plastic web check.
    if (row.panelY && !StoreStrengthRatio(WebPanelCheck(in, WebAxis::Y, result), r[kUfsMisesLocY], fault)) return false;
    if (row.panelZ && !StoreStrengthRatio(WebPanelCheck(in, WebAxis::Z, result), r[kUfsMisesLocZ], fault)) return false;
    // Runs in every state. The two local ratios are absent from the governing order, so they never
    // raise the returned ratio, but a fault in either still fails the point.
    return StoreStrengthRatio(WebLocalRatio(in, result), r[kUfsLocStabWeb], fault) &&
           StoreStrengthRatio(FlangeLocalRatio(in, result), r[kUfsLocStabFlange], fault);
}

// The largest value by strict comparison in the given order, and its 1-based position (0 none).
template <std::size_t Count>
double GoverningStrength(const std::array<double, Count>& values, SHORT* index)
{
    double best = 0.0;
    *index = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        // Strict comparison keeps the first of equal values: 0.4, 0.9, 0.9 gives 0.9 with index 2.
        // Starting from 0 means that index 0 tells of no positive ratio.
        if (values[i] > best) {
            best = values[i];
            *index = static_cast<SHORT>(i + 1);
        }
    }
    return best;
}

}  // namespace

StrengthOutcome CheckSectionResistance(const StrengthInput& in, CODE_Result& result)
{
    // Returns before anything is written, so a point without forces leaves the record as it came.
    if (!StrengthHasDemand(in)) return {};
    // Has to come before the state checks, which divide by Ry in the axial gate.
    if (!StrengthsUsable(in.material)) return {0.0, StrengthFault::DesignStrength};
    const int state = in.member.stressState;
    // Guards the table lookup below; a state outside 0 to 8 is reported as a fault.
    if (state < 0 || state >= static_cast<int>(kStrengthStateChecks.size())) return {0.0, StrengthFault::SectionValue};
    StrengthFault fault = StrengthFault::None;
    // After a fault the ratios stored so far remain, but the two governing indices are not
    // updated.
    if (!RunStrengthStateChecks(in, kStrengthStateChecks[static_cast<std::size_t>(state)], result, &fault))
        return {0.0, fault};

    std::array<double, kStrengthGoverningOrder.size()> normal{};
    // Copies the slots into governing order, so the index counts positions in that list and not
    // slots: if bending about y governs, slot 2 is reported as index 3.
    for (std::size_t i = 0; i < normal.size(); ++i) normal[i] = result.StrengthRatios[kStrengthGoverningOrder[i]];
    // The order fixes the meaning of StrengthCase: 1 and 2 are the mid-height shear in y and z, 3
    // and 4 the mean shear.
    const std::array<double, 4> shear{result.StrengthAux[0], result.StrengthAux[1], result.StrengthRatios[kUfsQypl],
                                      result.StrengthRatios[kUfsQzpl]};
    const double normalRatio = GoverningStrength(normal, &result.StrengthIndex);
    const double shearRatio = GoverningStrength(shear, &result.StrengthCase);
    return {normalRatio > shearRatio ? normalRatio : shearRatio, StrengthFault::None};
}

}  // namespace steelru
