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
enum Element : int {
    kNc = 0, kNt = 1, kMy = 2, kMz = 3, kMyMz = 4, kNMy = 5, kNMz = 6, kNMyMz = 7, kMises = 8,
    kMisesLocY = 9, kMisesLocZ = 10, kLocStabWeb = 11, kLocStabFlange = 12, kQypl = 13, kQzpl = 14,
    kMypl = 15, kMzpl = 16, kMyMzpl = 17, kNMypl = 18, kNMzpl = 19, kNMyMzpl = 20, kMyplLoc = 21, kMzplLoc = 22,
    kNone = -1,
};

// Steel above this yield strength is not designed with limited plastic strains.
constexpr double kPlasticRyLimit = 5.3e8;
// |N|/(An·Ry) from which plastic interaction is used.
constexpr double kAxialGate = 0.1;
// The shear gate of plastic bending about one axis admits what its c1 covers (up to 0.9 Rs);
// the interaction states keep 0.5 Rs.
constexpr double kBendingShearGate = 0.9;
constexpr double kInteractionShearGate = 0.5;

// What one stress state checks.
struct StateChecks {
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

constexpr std::array<StateChecks, 9> kStateChecks{{
    {kNt, kNone, false, false, false, false, 0.0, false, false, false},
    {kMy, kMypl, false, true, true, false, kBendingShearGate, true, true, false},
    {kMz, kMzpl, true, false, true, false, kBendingShearGate, true, false, true},
    {kMyMz, kMyMzpl, true, true, true, false, kInteractionShearGate, true, true, true},
    {kNc, kNone, false, false, false, false, 0.0, false, false, false},
    {kNMy, kNMypl, false, true, false, true, kInteractionShearGate, true, false, false},
    {kNMz, kNMzpl, true, false, false, true, kInteractionShearGate, true, false, false},
    {kNMyMz, kNMyMzpl, true, true, false, true, kInteractionShearGate, true, false, false},
    {kNone, kNone, false, false, false, false, 0.0, false, false, false},
}};

// The strength ratios in the order of StrengthIndex 1..19.
constexpr std::array<int, 19> kGoverningOrder{kNt,    kNc,    kMy,     kMz,    kMyMz,      kNMy,     kNMz,
                                              kNMyMz, kMises, kMypl,   kMzpl,  kMyMzpl,    kNMypl,   kNMzpl,
                                              kNMyMzpl, kMisesLocY, kMyplLoc, kMisesLocZ, kMzplLoc};

bool HasDemand(const StrengthInput& in)
{
    const StrengthForces& f = in.forces;
    for (double v : {f.N, f.My, f.Mz, f.Qy, f.Qz}) {
        if (std::fabs(v) > kAbsent) return true;
    }
    return false;
}

bool ShearGateOpen(const StrengthInput& in, const StateChecks& row)
{
    const double bound = row.shearGate * in.material.Rs;
    const bool yOpen = !row.gateY || std::fabs(in.stresses.tauYMean) <= bound;
    const bool zOpen = !row.gateZ || std::fabs(in.stresses.tauZMean) <= bound;
    return yOpen && zOpen;
}

// False when An does not divide a nonzero N: the caller reports it.
bool AxialGateOpen(const StrengthInput& in, bool* open)
{
    const double an = in.section.area * in.section.netAreaFactor;
    if (!formulas::IsDivisor(an)) return false;
    *open = std::fabs(in.forces.N) / (an * in.material.Ry) >= kAxialGate;
    return true;
}

bool PlasticBranch(const StrengthInput& in, const StateChecks& row, bool* plastic)
{
    *plastic = false;
    if (row.plastic == kNone || in.material.Ry > kPlasticRyLimit) return true;
    if (row.asksConfig && !in.plastic.allowed) return true;
    if (!ShearGateOpen(in, row)) return true;
    bool axialOpen = true;
    if (row.axialGate && !AxialGateOpen(in, &axialOpen)) return false;
    *plastic = axialOpen;
    return true;
}

// Runs one check and stores its ratio; false on a fault, which it keeps in *fault.
bool Store(StrengthOutcome outcome, double& slot, StrengthFault* fault)
{
    if (outcome.fault == StrengthFault::None && !std::isfinite(outcome.ratio)) outcome = {0.0, StrengthFault::SectionValue};
    slot = outcome.fault == StrengthFault::None ? outcome.ratio : 0.0;
    *fault = outcome.fault;
    return outcome.fault == StrengthFault::None;
}

void StoreCorner(const CornerRatio& corner, CODE_Result& result)
{
    result.GoverningFibreY = corner.fibreY;
    result.GoverningFibreZ = corner.fibreZ;
}

bool PlasticChecks(const StrengthInput& in, const StateChecks& row, CODE_Result& result, StrengthFault* fault)
{
    auto& r = result.StrengthRatios;
    if (row.plastic == kMypl) return Store(PlasticBendingCheck(in, 1, &result.FibreFactors[0]), r[kMypl], fault);
    if (row.plastic == kMzpl) return Store(PlasticBendingCheck(in, 2, &result.FibreFactors[1]), r[kMzpl], fault);
    result.PlasticN = in.plastic.n;
    result.PlasticCx = in.plastic.cY;
    result.PlasticCy = in.plastic.cZ;
    CornerRatio corner;
    if (!Store(PlasticInteractionCheck(in, &corner), r[row.plastic], fault)) return false;
    StoreCorner(corner, result);
    return true;
}

bool WebPlasticChecks(const StrengthInput& in, const StateChecks& row, CODE_Result& result, StrengthFault* fault)
{
    auto& r = result.StrengthRatios;
    if (row.panelY && !Store(PlasticWebCheck(in, WebAxis::Y, result), r[kMyplLoc], fault)) return false;
    return !row.panelZ || Store(PlasticWebCheck(in, WebAxis::Z, result), r[kMzplLoc], fault);
}

bool ElasticChecks(const StrengthInput& in, const StateChecks& row, CODE_Result& result, StrengthFault* fault)
{
    CornerRatio corner;
    if (!Store(ElasticCornerCheck(in, &corner), result.StrengthRatios[row.elastic], fault)) return false;
    StoreCorner(corner, result);
    return true;
}

void MeanShearChecks(const StrengthInput& in, CODE_Result& result)
{
    result.StrengthRatios[kQypl] = ShearRatio(in, in.stresses.tauYMean);
    result.StrengthRatios[kQzpl] = ShearRatio(in, in.stresses.tauZMean);
}

void MidHeightShearChecks(const StrengthInput& in, CODE_Result& result)
{
    result.StrengthAux[0] = ShearRatio(in, in.stresses.tauYMid);
    result.StrengthAux[1] = ShearRatio(in, in.stresses.tauZMid);
}

// The branch of the state with its shear ratios.
bool StateBranch(const StrengthInput& in, const StateChecks& row, CODE_Result& result, StrengthFault* fault)
{
    bool plastic = false;
    if (!PlasticBranch(in, row, &plastic)) {
        *fault = StrengthFault::SectionValue;
        return false;
    }
    if (plastic) {
        MeanShearChecks(in, result);
        return PlasticChecks(in, row, result, fault) && WebPlasticChecks(in, row, result, fault);
    }
    if (row.elastic == kNone || row.elastic == kNt || row.elastic == kNc) {
        MeanShearChecks(in, result);
    } else {
        MidHeightShearChecks(in, result);
    }
    return row.elastic == kNone || ElasticChecks(in, row, result, fault);
}

bool StateChecksRun(const StrengthInput& in, const StateChecks& row, CODE_Result& result, StrengthFault* fault)
{
    auto& r = result.StrengthRatios;
    if (!StateBranch(in, row, result, fault)) return false;
    if (row.combined && !Store(CombinedStressCheck(in, result), r[kMises], fault)) return false;
    if (row.panelY && !Store(WebPanelCheck(in, WebAxis::Y, result), r[kMisesLocY], fault)) return false;
    if (row.panelZ && !Store(WebPanelCheck(in, WebAxis::Z, result), r[kMisesLocZ], fault)) return false;
    return Store(WebLocalRatio(in, result), r[kLocStabWeb], fault) &&
           Store(FlangeLocalRatio(in, result), r[kLocStabFlange], fault);
}

// The largest value by strict comparison in the given order, and its 1-based position (0 none).
template <std::size_t Count>
double Governing(const std::array<double, Count>& values, SHORT* index)
{
    double best = 0.0;
    *index = 0;
    for (std::size_t i = 0; i < Count; ++i) {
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
    if (!HasDemand(in)) return {};
    if (!StrengthsUsable(in.material)) return {0.0, StrengthFault::DesignStrength};
    const int state = in.member.stressState;
    if (state < 0 || state >= static_cast<int>(kStateChecks.size())) return {0.0, StrengthFault::SectionValue};
    StrengthFault fault = StrengthFault::None;
    if (!StateChecksRun(in, kStateChecks[static_cast<std::size_t>(state)], result, &fault)) return {0.0, fault};

    std::array<double, kGoverningOrder.size()> normal{};
    for (std::size_t i = 0; i < normal.size(); ++i) normal[i] = result.StrengthRatios[kGoverningOrder[i]];
    const std::array<double, 4> shear{result.StrengthAux[0], result.StrengthAux[1], result.StrengthRatios[kQypl],
                                      result.StrengthRatios[kQzpl]};
    const double normalRatio = Governing(normal, &result.StrengthIndex);
    const double shearRatio = Governing(shear, &result.StrengthCase);
    return {normalRatio > shearRatio ? normalRatio : shearRatio, StrengthFault::None};
}

}  // namespace steelru
