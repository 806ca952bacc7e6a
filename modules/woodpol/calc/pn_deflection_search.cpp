// The governing deflections and displacements of the current case: each item's values, the
// combination steps summed at the division points, with kdef of each case's load-duration class.
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "common/timbercommon/deflection_point.h"
#include "common/timbercommon/deflection_with_initial.h"
#include "common/timbercommon/kdef_table.h"
#include "modules/woodpol/calc/pn_deflection.h"
#include "modules/woodpol/calc/pn_deflection_limit.h"
#include "modules/woodpol/calc/pn_deflection_rules.h"

namespace woodpol {
namespace {

using timbercommon::DeflectionPoint;
using timbercommon::DeflectionTexts;

constexpr int kDivisionPoints = 11;
using PN_DivisionPoints = std::array<DeflectionPoint, kDivisionPoints>;

constexpr int kNaturePermanent = 1;
constexpr int kNatureVariableFirst = 2;
constexpr int kNatureVariableLast = 7;
// The creep factor an instantaneous term is written with: the "factor*case" form.
constexpr double kInstantTerm = -1.0;
constexpr int kTextFlag = 1;

// kdef by service class 1..3 (rows) and load-duration class 1..5 (columns).
constexpr timbercommon::KdefTable kPnKdef{{
    {0.6, 0.5, 0.25, 0.0, 0.0},
    {0.8, 0.5, 0.25, 0.0, 0.0},
    {2.0, 1.5, 0.75, 0.3, 0.0},
}};

bool PnFinalSumsOn(const PN_DeflectionSettings& s) { return s.DeflYOn || s.DeflZOn; }
bool PnResultantSearched(const PN_DeflectionSettings& s) { return s.DeflYOn && s.DeflZOn; }

// One component's term of a sum at a division point, and its text (0 y, 1 z).
void AddDeflectionTerm(double& sum, DeflectionTexts& texts, int which, double value, const std::string& term)
{
    sum += value;
    texts.Append(which, term);
}

// What the components of a combination step were: a variable action among them, a case of none
// of the host's natures, and a creeping case of a load-duration class outside 1 to 5, with the
// first case of each.
struct PN_StepNatures {
    bool variable = false;
    bool other = false;
    bool classOutside = false;
    timbercommon::CauseCases causes;
};

bool DurationClassKnown(int d) { return d >= 1 && d <= 5; }

// Adds the component cases of one combination step into the division points: the variable
// actions to the instantaneous sums, the permanent and variable ones times (1 + kdef) to the
// final sums. A case of another nature adds to neither, and one whose load-duration class has no
// kdef to no final sum: the step's natures say so.
PN_StepNatures AccumulateStep(PN_DeflectionHost& host, const PN_DeflectionSettings& s, int step,
                              PN_DivisionPoints& points)
{
    PN_StepNatures natures;
    const int count = host.GetComponentCaseCount(step);
    for (int i = 1; i <= count; ++i) {
        int loadCase = 0;
        double f = 0.0;
        host.GetComponentCase(step, i, &loadCase, &f);
        const int nature = host.GetCaseNature(loadCase);
        const bool instant = nature >= kNatureVariableFirst && nature <= kNatureVariableLast;
        bool creep = nature >= kNaturePermanent && nature <= kNatureVariableLast && PnFinalSumsOn(s);
        const bool other = nature < kNaturePermanent || nature > kNatureVariableLast;
        natures.variable = natures.variable || instant;
        natures.other = natures.other || other;
        if (other) natures.causes.Note(timbercommon::CaseCause::Nature, host.GetCaseNumber(loadCase), step);
        double kdef = 0.0;
        if (creep) {
            const int d = host.GetCaseDurationClass(loadCase);
            if (DurationClassKnown(d)) {
                kdef = timbercommon::KdefOf(kPnKdef, s.TimbClass, d);
            } else {
                natures.classOutside = true;
                natures.causes.Note(timbercommon::CaseCause::DurationClass, host.GetCaseNumber(loadCase), step);
                creep = false;
            }
        }
        if (!instant && !creep) continue;
        const int number = host.GetCaseNumber(loadCase);
        const std::string instantTerm = DeflectionTexts::Term(number, f, kInstantTerm);
        const std::string finalTerm = DeflectionTexts::Term(number, f, kdef);
        for (int p = 1; p <= kDivisionPoints; ++p) {
            const double uy = host.GetCaseDeflectionY(loadCase, p);
            const double uz = host.GetCaseDeflectionZ(loadCase, p);
            DeflectionPoint& point = points[static_cast<std::size_t>(p - 1)];
            if (instant && s.DeflInstYOn) AddDeflectionTerm(point.InstantY, point.InstantTexts, 0, f * uy, instantTerm);
            if (instant && s.DeflInstZOn) AddDeflectionTerm(point.InstantZ, point.InstantTexts, 1, f * uz, instantTerm);
            if (creep && s.DeflYOn) AddDeflectionTerm(point.FinalY, point.FinalTexts, 0, (1.0 + kdef) * f * uy, finalTerm);
            if (creep && s.DeflZOn) AddDeflectionTerm(point.FinalZ, point.FinalTexts, 1, (1.0 + kdef) * f * uz, finalTerm);
        }
    }
    return natures;
}

// A value that is no number wins over any number, so that no comparison drops it: the check it
// reaches is then not checkable.
bool DeflectionWins(double value, double best) { return std::isnan(value) || std::fabs(value) > std::fabs(best); }

// value and its text replace the best ones when larger in magnitude.
void TakeLargerAtPoint(double value, const std::string& text, double& best, std::string& bestText)
{
    if (!DeflectionWins(value, best)) return;
    best = value;
    bestText = text;
}

// The largest values over the division points of every combination step read whole for them, and
// what the steps' natures leave the sums. A step with a case of another nature (which may have been
// permanent or variable) gives no sum its value, one with a creeping case without kdef no final
// sum: what it gives them is no value of theirs. The case behind each cause is named by its step.
void CombinationDeflections(PN_DeflectionHost& host, const PN_DeflectionSettings& s, int current,
                            PN_CaseDeflections& t)
{
    t.FinY = t.FinZ = t.InstY = t.InstZ = 0.0;
    host.SetDivisionCount(kDivisionPoints);
    const int steps = host.GetCombinationStepCount();
    PN_StepNatures all;
    for (int step = 1; step <= steps; ++step) {
        PN_DivisionPoints points{};
        PN_StepNatures natures = AccumulateStep(host, s, step, points);
        all.variable = all.variable || natures.variable;
        all.other = all.other || natures.other;
        all.classOutside = all.classOutside || natures.classOutside;
        if (natures.causes.Unnamed(step)) natures.causes.Name(step, host.GetCaseText(current, step, kTextFlag));
        all.causes.Merge(natures.causes);
        const bool instantRead = !natures.other;
        const bool finalRead = instantRead && !natures.classOutside;
        for (const DeflectionPoint& p : points) {
            if (s.DeflYOn && finalRead) TakeLargerAtPoint(p.FinalY, p.FinalTexts.First, t.FinY, t.TextFinY);
            if (s.DeflZOn && finalRead) TakeLargerAtPoint(p.FinalZ, p.FinalTexts.Second, t.FinZ, t.TextFinZ);
            if (s.DeflInstYOn && instantRead)
                TakeLargerAtPoint(p.InstantY, p.InstantTexts.First, t.InstY, t.TextInstY);
            if (s.DeflInstZOn && instantRead)
                TakeLargerAtPoint(p.InstantZ, p.InstantTexts.Second, t.InstZ, t.TextInstZ);
            const double resultant = std::hypot(p.FinalY, p.FinalZ);
            if (!PnResultantSearched(s) || !finalRead || !DeflectionWins(resultant, t.FinYZ)) continue;
            t.FinYZ = resultant;
            t.FinYZy = p.FinalY;
            t.FinYZz = p.FinalZ;
            t.TextFinYZ = p.FinalTexts.First;
        }
    }
    // Without a variable action the instantaneous sums are 0.
    t.Variable = all.variable;
    t.InstantFormed = true;
    t.Causes = all.causes;
    if (all.other) {
        t.FinalBasis = t.InstantBasis = PnDeflectionBasis::NatureOutside;
    } else if (all.classOutside) {
        t.FinalBasis = PnDeflectionBasis::DurationClassOutside;
    }
}

// A check takes an item's value when it has none yet or the value is larger in magnitude.
void TakeGoverning(bool on, bool& taken, double value, const std::string& text, double& best, std::string& bestText)
{
    if (!on || (taken && !DeflectionWins(value, best))) return;
    taken = true;
    best = value;
    bestText = text;
}

void TakeItemValues(const PN_DeflectionSettings& s, const PN_CaseDeflections& t, PN_DeflectionWork& w)
{
    w.VariableMet = w.VariableMet || t.Variable;
    w.Causes.Merge(t.Causes);
    if (w.FinalBasis == PnDeflectionBasis::Found) w.FinalBasis = t.FinalBasis;
    if (w.InstantBasis == PnDeflectionBasis::Found) w.InstantBasis = t.InstantBasis;
    PN_CaseDeflections& b = w.Best;
    TakeGoverning(s.DeflYOn, w.TakenFinY, t.FinY, t.TextFinY, b.FinY, b.TextFinY);
    // An instantaneous check takes no value of an item whose instantaneous sums have none.
    const bool instY = s.DeflInstYOn && t.InstantFormed, instZ = s.DeflInstZOn && t.InstantFormed;
    TakeGoverning(instY, w.TakenInstY, t.InstY, t.TextInstY, b.InstY, b.TextInstY);
    TakeGoverning(s.DeflZOn, w.TakenFinZ, t.FinZ, t.TextFinZ, b.FinZ, b.TextFinZ);
    TakeGoverning(instZ, w.TakenInstZ, t.InstZ, t.TextInstZ, b.InstZ, b.TextInstZ);
    if (PnResultantSearched(s) && (!w.TakenFinYZ || DeflectionWins(t.FinYZ, b.FinYZ))) {
        w.TakenFinYZ = true;
        b.FinYZ = t.FinYZ, b.FinYZy = t.FinYZy, b.FinYZz = t.FinYZz;
        b.TextFinYZ = t.TextFinYZ;
    }
    // Displacements are kept as magnitudes.
    TakeGoverning(s.DispXOn, w.TakenDispX, std::fabs(t.DispX), t.TextDispX, b.DispX, b.TextDispX);
    TakeGoverning(s.DispYOn, w.TakenDispY, std::fabs(t.DispY), t.TextDispY, b.DispY, b.TextDispY);
}

// The limit L / n of a check, which tells noise from a deflection a load case reached.
std::optional<double> LimitOf(const PN_DeflectionSettings& s, double PN_DeflectionSettings::*divisor)
{
    return AllowedDeflection(s.MemberLength, s.*divisor).Limit();
}

// What the search gave a sum: no value when the load cases could not give one or none was taken;
// without a term (a governing value of 0 that no point replaced, so with no text, or one within
// the noise of its limit) none; else found.
PnDeflectionBasis SumBasis(bool taken, double value, const std::string& text, std::optional<double> limit,
                           PnDeflectionBasis unfounded, PnDeflectionBasis none)
{
    if (unfounded != PnDeflectionBasis::Found) return unfounded;
    if (!taken) return PnDeflectionBasis::NoValue;
    return timbercommon::SumReached(value, text, limit) ? PnDeflectionBasis::Found : none;
}

PnDeflectionStates StatesOf(const PN_DeflectionSettings& s, const PN_DeflectionWork& w)
{
    using B = PnDeflectionBasis;
    const PN_CaseDeflections& b = w.Best;
    const B instantNone = w.VariableMet ? B::NoLoadCase : B::NoVariableCase;
    PnDeflectionStates states{};
    if (s.DispXOn) states[kPnCheckDispX] = w.TakenDispX ? B::Found : B::NoValue;
    if (s.DispYOn) states[kPnCheckDispY] = w.TakenDispY ? B::Found : B::NoValue;
    const std::optional<double> finY = LimitOf(s, &PN_DeflectionSettings::DeflYLimit);
    const std::optional<double> finZ = LimitOf(s, &PN_DeflectionSettings::DeflZLimit);
    const std::optional<double> instY = LimitOf(s, &PN_DeflectionSettings::DeflInstYLimit);
    const std::optional<double> instZ = LimitOf(s, &PN_DeflectionSettings::DeflInstZLimit);
    if (s.DeflYOn) states[kPnCheckFinY] = SumBasis(w.TakenFinY, b.FinY, b.TextFinY, finY, w.FinalBasis, B::NoLoadCase);
    if (s.DeflZOn) states[kPnCheckFinZ] = SumBasis(w.TakenFinZ, b.FinZ, b.TextFinZ, finZ, w.FinalBasis, B::NoLoadCase);
    // The resultant holds no precamber: a value of noise size decides nothing there.
    if (s.DeflYZOn)
        states[kPnCheckFinYZ] =
            PnResultantSearched(s)
                ? SumBasis(w.TakenFinYZ, b.FinYZ, b.TextFinYZ, std::nullopt, w.FinalBasis, B::NoLoadCase)
                : B::ResultantWithoutAxes;
    if (s.DeflInstYOn)
        states[kPnCheckInstY] = SumBasis(w.TakenInstY, b.InstY, b.TextInstY, instY, w.InstantBasis, instantNone);
    if (s.DeflInstZOn)
        states[kPnCheckInstZ] = SumBasis(w.TakenInstZ, b.InstZ, b.TextInstZ, instZ, w.InstantBasis, instantNone);
    return states;
}

// The governing values into the text block: before camber as found, then with the camber and as
// magnitudes, which the scaled check starts from.
void StoreGoverningValues(const PN_DeflectionSettings& s, PN_DeflectionWork& w, PN_DeflectionTextBlock& block)
{
    const PN_CaseDeflections& b = w.Best;
    block.States = StatesOf(s, w);
    w.PartsRead = true;
    block.TextFinY = b.TextFinY, block.TextFinZ = b.TextFinZ, block.TextFinYZ = b.TextFinYZ;
    block.TextInstY = b.TextInstY, block.TextInstZ = b.TextInstZ;
    block.DispX = b.DispX, block.DispY = b.DispY;
    block.TextDispX = b.TextDispX, block.TextDispY = b.TextDispY;
    block.DeflFinYNoCamber = b.FinY, block.DeflFinZNoCamber = b.FinZ;
    block.DeflInstYNoCamber = b.InstY, block.DeflInstZNoCamber = b.InstZ;
    // With another camber mode nothing is added: no camber is computed for it.
    const bool camber = s.CamberOn && s.CamberMode == 0;
    const double cy = camber ? s.CamberY : 0.0, cz = camber ? s.CamberZ : 0.0;
    using timbercommon::DeflectionWithInitial;
    w.KeptFinY = block.DeflFinY =
        DeflectionWithInitial(b.FinY, cy, b.TextFinY, LimitOf(s, &PN_DeflectionSettings::DeflYLimit));
    w.KeptInstY = block.DeflInstY =
        DeflectionWithInitial(b.InstY, cy, b.TextInstY, LimitOf(s, &PN_DeflectionSettings::DeflInstYLimit));
    w.KeptFinZ = block.DeflFinZ =
        DeflectionWithInitial(b.FinZ, cz, b.TextFinZ, LimitOf(s, &PN_DeflectionSettings::DeflZLimit));
    w.KeptInstZ = block.DeflInstZ =
        DeflectionWithInitial(b.InstZ, cz, b.TextInstZ, LimitOf(s, &PN_DeflectionSettings::DeflInstZLimit));
    block.DeflFinYZ = std::fabs(b.FinYZ);
    w.KeptFinYZy = std::fabs(b.FinYZy), w.KeptFinYZz = std::fabs(b.FinYZz);
}

}  // namespace

void ResetDeflectionResults(PN_DeflectionWork& work) { work = PN_DeflectionWork{}; }

PN_CaseDeflections CaseDeflections(PN_DeflectionHost& host, const PN_DeflectionSettings& s, int item)
{
    PN_CaseDeflections t;
    const int current = host.GetCurrentCase();
    if (item == 1 && host.IsCurrentCaseSimple()) {
        // A simple case has final deflections only, without creep: an instantaneous check asked of
        // it takes nothing and is not checkable.
        t.InstantBasis = PnDeflectionBasis::SimpleCase;
        host.SelectCase(current);
        if (s.DeflYOn || s.DeflInstYOn) {
            t.FinY = host.GetDeflectionY();
            t.TextFinY = host.GetCaseText(current, 1, kTextFlag);
        }
        if (s.DeflZOn || s.DeflInstZOn) {
            t.FinZ = host.GetDeflectionZ();
            t.TextFinZ = host.GetCaseText(current, 1, kTextFlag);
        }
        if (PnResultantSearched(s)) {
            t.FinYZ = std::hypot(t.FinY, t.FinZ);
            t.FinYZy = t.FinY;
            t.FinYZz = t.FinZ;
            t.TextFinYZ = t.TextFinY;
        }
    } else if (item == 1) {
        CombinationDeflections(host, s, current, t);
    }
    host.SelectCase(current);
    host.SelectItem(item);
    if (s.DispXOn) {
        t.DispX = host.GetDisplacementX();
        t.TextDispX = host.GetCaseText(current, item, kTextFlag);
    }
    if (s.DispYOn) {
        t.DispY = host.GetDisplacementY();
        t.TextDispY = host.GetCaseText(current, item, kTextFlag);
    }
    return t;
}

int FindGoverningDeflections(PN_DeflectionHost& host, const PN_DeflectionSettings& s, PN_DeflectionWork& work,
                             PN_DeflectionTextBlock& block)
{
    const int items = host.GetItemCount(host.GetCurrentCase());
    for (int k = 1; k <= items; ++k) TakeItemValues(s, CaseDeflections(host, s, k), work);
    StoreGoverningValues(s, work, block);
    MarkDecidingParts(s, work, block);
    work.ReadFailed = work.ReadFailed || host.ReadFailed();
    return DeflectionVerdict(s, work, block);
}

}  // namespace woodpol
