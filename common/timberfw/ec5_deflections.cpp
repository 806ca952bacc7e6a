// Deflections over the host's case set: the governing final and instantaneous deflections and
// displacements, their checks against L / n, and the largest deflection ratio.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/timbercommon/deflection_with_initial.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_deflection_limit.h"
#include "common/timberfw/ec5_deflection_states.h"
#include "common/timberfw/ec5_kdef_table.h"
#include "common/timberfw/engine_profile.h"
#include "hostapi/refhost/deflection_ratio_rule.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

namespace {

using timbercommon::DeflectionPoint;
using timbercommon::DeflectionTexts;

constexpr LONG kNaturePermanent = 1;
constexpr LONG kNatureVariableFirst = 2;
constexpr LONG kNatureVariableLast = 7;
// The creep factor an instantaneous term is written with: the "factor*case" form.
constexpr double kNoCreep = -1.0;

enum class Axis { Y, Z };

// The four deflection sums as bits, in the order of kSums below.
constexpr unsigned kSumFinalY = 0x1;
constexpr unsigned kSumFinalZ = 0x2;
constexpr unsigned kSumInstY = 0x4;
constexpr unsigned kSumInstZ = 0x8;
constexpr unsigned kFinalSums = kSumFinalY | kSumFinalZ;
constexpr unsigned kInstantSums = kSumInstY | kSumInstZ;
constexpr unsigned kAllSums = kFinalSums | kInstantSums;

// The six checks, in the order MaxDeflectionRatio weighs them. base is the absolute governing
// value that CheckDeflections scales; displacements have none and are not scaled, and come from
// no sum.
struct DeflectionCheck {
    Axis axis;
    SHORT bit;
    double MEMB_Definition::*divisor;  // n of the limit L / n
    double EC5_Messages::*value;
    double EC5_DeflectionMaxima::*base;
    unsigned sum;
};

constexpr DeflectionCheck kDeflectionChecks[] = {
    {Axis::Y, kDeflFinalBit, &MEMB_Definition::FinLimitY, &EC5_Messages::DeflFinY,
     &EC5_DeflectionMaxima::BaseFinalY, kSumFinalY},
    {Axis::Y, kDeflInstantBit, &MEMB_Definition::InstLimitY, &EC5_Messages::DeflInstY,
     &EC5_DeflectionMaxima::BaseInstY, kSumInstY},
    {Axis::Z, kDeflFinalBit, &MEMB_Definition::FinLimitZ, &EC5_Messages::DeflFinZ,
     &EC5_DeflectionMaxima::BaseFinalZ, kSumFinalZ},
    {Axis::Z, kDeflInstantBit, &MEMB_Definition::InstLimitZ, &EC5_Messages::DeflInstZ,
     &EC5_DeflectionMaxima::BaseInstZ, kSumInstZ},
    {Axis::Y, kDeflDisplacementBit, &MEMB_Definition::DispLimitX, &EC5_Messages::DispX, nullptr, 0},
    {Axis::Z, kDeflDisplacementBit, &MEMB_Definition::DispLimitY, &EC5_Messages::DispY, nullptr, 0},
};

// The four deflections of a case: where a combination's point sums and a case's governing
// values are kept, and the initial deflection that is added to them.
struct DeflectionSum {
    int check;  // as the results side numbers it
    Axis axis;
    SHORT bit;
    double DeflectionPoint::*pointValue;
    DeflectionTexts DeflectionPoint::*pointTexts;
    double EC5_Messages::*value;
    double EC5_Messages::*load;  // the governing value without the initial deflection
    std::string EC5_Messages::*text;
    double EC5_DeflectionMaxima::*governing;
    double EC5_DeflectionMaxima::*base;
    double MEMB_Definition::*divisor;  // n of the limit L / n
};

constexpr DeflectionSum kSums[] = {
    {kCheckFinalY, Axis::Y, kDeflFinalBit, &DeflectionPoint::FinalY, &DeflectionPoint::FinalTexts,
     &EC5_Messages::DeflFinY, &EC5_Messages::DeflFinYLoad, &EC5_Messages::CaseTextFinY, &EC5_DeflectionMaxima::FinalY,
     &EC5_DeflectionMaxima::BaseFinalY, &MEMB_Definition::FinLimitY},
    {kCheckFinalZ, Axis::Z, kDeflFinalBit, &DeflectionPoint::FinalZ, &DeflectionPoint::FinalTexts,
     &EC5_Messages::DeflFinZ, &EC5_Messages::DeflFinZLoad, &EC5_Messages::CaseTextFinZ, &EC5_DeflectionMaxima::FinalZ,
     &EC5_DeflectionMaxima::BaseFinalZ, &MEMB_Definition::FinLimitZ},
    {kCheckInstY, Axis::Y, kDeflInstantBit, &DeflectionPoint::InstantY, &DeflectionPoint::InstantTexts,
     &EC5_Messages::DeflInstY, &EC5_Messages::DeflInstYLoad, &EC5_Messages::CaseTextInstY, &EC5_DeflectionMaxima::InstY,
     &EC5_DeflectionMaxima::BaseInstY, &MEMB_Definition::InstLimitY},
    {kCheckInstZ, Axis::Z, kDeflInstantBit, &DeflectionPoint::InstantZ, &DeflectionPoint::InstantTexts,
     &EC5_Messages::DeflInstZ, &EC5_Messages::DeflInstZLoad, &EC5_Messages::CaseTextInstZ, &EC5_DeflectionMaxima::InstZ,
     &EC5_DeflectionMaxima::BaseInstZ, &MEMB_Definition::InstLimitZ},
};

// The two displacements: a case's value and the case that governs.
struct DisplacementRead {
    Axis axis;
    double (EC5_HostData::*read)();
    double EC5_Messages::*value;
    std::string EC5_Messages::*text;
};

constexpr DisplacementRead kDisplacements[] = {
    {Axis::Y, &EC5_HostData::GetCaseDispX, &EC5_Messages::DispX, &EC5_Messages::CaseTextDispX},
    {Axis::Z, &EC5_HostData::GetCaseDispY, &EC5_Messages::DispY, &EC5_Messages::CaseTextDispY},
};

SHORT FlagsOf(const MEMB_Definition& definition, Axis axis)
{
    return axis == Axis::Y ? definition.DeflFlagsY : definition.DeflFlagsZ;
}

bool Has(const MEMB_Definition& definition, Axis axis, SHORT bits) { return (FlagsOf(definition, axis) & bits) != 0; }

// Whether a check is active, and its limit L / n: a check not asked has no ratio and no failure.
std::optional<double> ActiveLimit(const MEMB_Definition& definition, const DeflectionCheck& check)
{
    return DeflectionLimit(Has(definition, check.axis, check.bit), definition.*check.divisor, definition.MemberLength);
}

// value / limit of an asked check; none when the check cannot be evaluated: no limit L / n, or
// a deflection that is no finite number.
std::optional<double> AskedRatio(const MEMB_Definition& definition, const DeflectionCheck& check, double value)
{
    const std::optional<double> limit = ActiveLimit(definition, check);
    if (!limit) return std::nullopt;
    const double ratio = value / *limit;
    return std::isfinite(ratio) ? std::optional<double>(ratio) : std::nullopt;
}

// Every check asked can be evaluated: the deflections of this run never pass otherwise.
bool AllAskedCheckable(const MEMB_Definition& definition, const EC5_Messages& messages)
{
    return std::ranges::all_of(kDeflectionChecks, [&](const DeflectionCheck& check) {
        return !Has(definition, check.axis, check.bit) || AskedRatio(definition, check, messages.*check.value);
    });
}

bool IsVariable(LONG nature) { return nature >= kNatureVariableFirst && nature <= kNatureVariableLast; }

unsigned BitOf(const DeflectionSum& sum) { return 1u << static_cast<unsigned>(&sum - kSums); }

// The limit L / n of a sum's check, which tells noise from a deflection a load case reached.
std::optional<double> SumLimit(const MEMB_Definition& definition, const DeflectionSum& sum)
{
    return DeflectionLimit(Has(definition, sum.axis, sum.bit), definition.*sum.divisor, definition.MemberLength);
}

// What the set gave each sum asked: a sum some case could not give its value has none; a sum no
// term reached (the instantaneous one of permanent cases only, or one every case leaves at 0 or
// within the noise of its limit) is 0, and the record says so, and whether a variable case was met.
EC5_DeflectionStates StatesOfSums(const MEMB_Definition& definition, const EC5_Messages& governing, unsigned given,
                                  unsigned unfounded, unsigned causes)
{
    EC5_DeflectionStates states;
    states.causes = causes;
    states.variableCase = (given & kInstantSums) != 0;
    for (const DeflectionSum& sum : kSums) {
        if (!Has(definition, sum.axis, sum.bit)) continue;
        if ((unfounded & BitOf(sum)) != 0) states.unfounded |= DeflectionCheckBit(sum.check);
        else if ((given & BitOf(sum)) == 0 ||
                 !timbercommon::SumReached(governing.*sum.load, governing.*sum.text, SumLimit(definition, sum)))
            states.noTerms |= DeflectionCheckBit(sum.check);
    }
    return states;
}

}  // namespace

// A host read that fails makes the deflections not pass (0), and nothing read in this call is
// kept: the error flag is cleared first and read at the end. The record then says the
// deflections have no foundation, and the deflections stay unread until a later call reads them.
int EC5_CalcEngine::RecalcForCase()
{
    if (definition_ == nullptr) return 0;
    const MEMB_Definition& definition = *definition_;
    Clear();
    deflectionsUnread_ = false;
    sumsGiven_ = 0;
    sumsUnfounded_ = 0;
    unfoundedCauses_ = 0;
    causeCases_ = {};
    EC5_Messages governing = record_.Messages;
    EC5_DeflectionMaxima maxima = maxima_;
    const LONG set = GetCaseSet();
    const LONG count = GetSetSize(set);
    for (LONG i = 1; i <= count && !GetError(); ++i) {
        // The sums this combination could not give whole: what it gave them is no value of theirs.
        const unsigned unreadBefore = sumsUnfounded_;
        sumsUnfounded_ = 0;
        const EC5_Messages m = CaseDeflections(i);
        const unsigned unread = sumsUnfounded_;
        sumsUnfounded_ |= unreadBefore;
        if (causeCases_.Unnamed(i)) causeCases_.Name(i, GetCaseName(set, i, 1));
        // On equal magnitudes the later case wins.
        for (const DeflectionSum& sum : kSums) {
            if (!Has(definition, sum.axis, sum.bit) || (unread & BitOf(sum)) != 0 ||
                std::fabs(m.*sum.value) < std::fabs(maxima.*sum.governing))
                continue;
            maxima.*sum.governing = m.*sum.value;
            governing.*sum.text = m.*sum.text;
        }
        for (const DisplacementRead& displacement : kDisplacements) {
            if (!Has(definition, displacement.axis, kDeflDisplacementBit) ||
                std::fabs(m.*displacement.value) < governing.*displacement.value)
                continue;
            governing.*displacement.value = std::fabs(m.*displacement.value);
            governing.*displacement.text = m.*displacement.text;
        }
    }
    if (GetError()) {
        deflectionsUnread_ = true;
        StoreDeflectionStates(record_, {AllDeflectionChecks(), 0, kCauseHostRead});
        return 0;
    }
    const bool initial = definition.CodeData.CheckSwitch != 0;
    for (const DeflectionSum& sum : kSums) {
        const double initialDeflection = sum.axis == Axis::Y ? definition.CodeData.InitDeflY : definition.CodeData.InitDeflZ;
        governing.*sum.load = maxima.*sum.governing;
        governing.*sum.value = timbercommon::DeflectionWithInitial(
            maxima.*sum.governing, initial ? initialDeflection : 0.0, governing.*sum.text, SumLimit(definition, sum));
        maxima.*sum.base = governing.*sum.value;
    }
    record_.Messages = governing;
    maxima_ = maxima;
    // The results side reads from the record what the load cases gave each check; only what this
    // run found decides, the strength run's bits are its own. A check without a value never
    // passes (the combinations read whole may fail it), and every other is weighed.
    EC5_DeflectionStates states = StatesOfSums(definition, governing, sumsGiven_, sumsUnfounded_, unfoundedCauses_);
    states.readPart = true;
    StoreDeflectionStates(record_, states);
    if (states.unfounded != 0 || !AllAskedCheckable(definition, governing)) return 0;
    return hostapi::WithinAdmissibleRatio(MaxDeflectionRatio(), record_.RatioLimit) ? 1 : 0;
}

EC5_Messages EC5_CalcEngine::CaseDeflections(LONG index)
{
    EC5_Messages m;
    if (definition_ == nullptr) return m;
    const MEMB_Definition& definition = *definition_;
    const LONG set = GetCaseSet();
    const bool simple = index <= 1 && IsSimpleCase();
    SelectCaseSet(set);
    if (simple) {
        // A simple load case gives final deflections only: an instantaneous check asked of it has
        // no value and is not checkable.
        sumsUnfounded_ |= kInstantSums;
        unfoundedCauses_ |= kCauseSimpleCase;
        sumsGiven_ |= kFinalSums;
        if (Has(definition, Axis::Y, kDeflFinalBit | kDeflInstantBit)) {
            m.DeflFinY = GetCaseDeflY();
            m.CaseTextFinY = GetCaseName(set, 1, 1);
        }
        if (Has(definition, Axis::Z, kDeflFinalBit | kDeflInstantBit)) {
            m.DeflFinZ = GetCaseDeflZ();
            m.CaseTextFinZ = GetCaseName(set, 1, 1);
        }
    } else {
        SelectCombination(index);
        DeflectionOfCase(m);
    }
    for (const DisplacementRead& displacement : kDisplacements) {
        if (!Has(definition, displacement.axis, kDeflDisplacementBit)) continue;
        // The component reads selected their own cases: the displacement is the combination's.
        if (!simple) {
            SelectCaseSet(set);
            SelectCombination(index);
        }
        m.*displacement.value = (this->*displacement.read)();
        m.*displacement.text = GetCaseName(set, index, 1);
    }
    return m;
}

// On equal magnitudes the earlier point wins; a point whose sum is 0 never replaces the
// starting 0, so its text stays empty.
void EC5_CalcEngine::DeflectionOfCase(EC5_Messages& messages)
{
    for (const DeflectionSum& sum : kSums) messages.*sum.value = 0.0;
    if (definition_ == nullptr) return;
    SetPointCount(kDeflectionPoints);
    EC5_DeflectionPoints points{};
    RunFinalDeflection(points);
    for (const DeflectionPoint& point : points) {
        for (const DeflectionSum& sum : kSums) {
            if (!Has(*definition_, sum.axis, sum.bit) || !(std::fabs(point.*sum.pointValue) > std::fabs(messages.*sum.value)))
                continue;
            messages.*sum.value = point.*sum.pointValue;
            const DeflectionTexts& texts = point.*sum.pointTexts;
            messages.*sum.text = sum.axis == Axis::Y ? texts.First : texts.Second;
        }
    }
}

// Final: each component's deflection times its factor times (1 + kdef) of its load-duration
// class; instantaneous: the variable components only, without creep.
void EC5_CalcEngine::CombineFinalDeflection(EC5_DeflectionPoints& points)
{
    if (definition_ == nullptr) return;
    const MEMB_Definition& definition = *definition_;
    const bool anyFinal = Has(definition, Axis::Y, kDeflFinalBit) || Has(definition, Axis::Z, kDeflFinalBit);
    const LONG components = GetComponentCount();
    for (LONG c = 1; c <= components; ++c) {
        LONG loadCase = 0;
        double factor = 0.0;
        GetComponent(c, loadCase, factor);
        const LONG nature = GetCaseNature(loadCase);
        const int number = static_cast<int>(GetCaseNumber(loadCase));
        // A nature outside the host's codes adds to neither sum: a component that may be permanent
        // or variable leaves every sum without its value.
        if (nature == kNatureNone) {
            sumsUnfounded_ |= kAllSums;
            unfoundedCauses_ |= kCauseNature;
            causeCases_.Note(timbercommon::CaseCause::Nature, number, CombinationIndex());
        }
        const bool instant = IsVariable(nature);
        bool creep = anyFinal && (instant || nature == kNaturePermanent);
        if (!instant && !creep) continue;
        const LONG durationClass = creep ? GetLoadDurationClass(loadCase) : kNoDurationClass;
        // Without a load-duration class there is no kdef: the final sums are not checkable, and
        // no creep term is formed with a class nobody gave.
        if (creep && (durationClass == kNoDurationClass || profile_ == nullptr)) {
            sumsUnfounded_ |= kFinalSums;
            unfoundedCauses_ |= kCauseDurationClass;
            causeCases_.Note(timbercommon::CaseCause::DurationClass, number, CombinationIndex());
            creep = false;
        }
        const double kdef = creep ? KdefOf(profile_->kdef, definition.TimbClass, durationClass) : 0.0;
        const auto adds = [&](const DeflectionSum& sum) {
            return Has(definition, sum.axis, sum.bit) && (sum.bit == kDeflInstantBit ? instant : creep);
        };
        for (const DeflectionSum& sum : kSums)
            if (adds(sum)) sumsGiven_ |= BitOf(sum);
        const auto reads = [&](Axis axis) {
            return std::ranges::any_of(kSums, [&](const DeflectionSum& sum) { return sum.axis == axis && adds(sum); });
        };
        const bool readY = reads(Axis::Y);
        const bool readZ = reads(Axis::Z);
        if (!readY && !readZ) continue;
        // The same terms at every point: formatted once.
        const std::string instantTerm = DeflectionTexts::Term(number, factor, kNoCreep);
        const std::string creepTerm = creep ? DeflectionTexts::Term(number, factor, kdef) : std::string();
        for (LONG r = 1; r <= kDeflectionPoints; ++r) {
            const double uy = readY ? GetCaseDeflection(loadCase, r) : 0.0;
            const double uz = readZ ? GetCaseDeflection2(loadCase, r) : 0.0;
            DeflectionPoint& point = points[static_cast<std::size_t>(r - 1)];
            for (const DeflectionSum& sum : kSums) {
                if (!adds(sum)) continue;
                const bool isInstant = sum.bit == kDeflInstantBit;
                point.*sum.pointValue += (isInstant ? 1.0 : 1.0 + kdef) * factor * (sum.axis == Axis::Y ? uy : uz);
                (point.*sum.pointTexts).Append(sum.axis == Axis::Y ? 0 : 1, isInstant ? instantTerm : creepTerm);
            }
        }
    }
}

// The scaled deflections stay in the record, so the next MaxDeflectionRatio reports them. A
// value equal to its limit passes; displacements are not scaled. Deflections that could not be
// read are not scaled and never pass.
int EC5_CalcEngine::CheckDeflections(double factorZ, double factorY)
{
    if (definition_ == nullptr || deflectionsUnread_) return 0;
    int result = 1;
    for (const DeflectionCheck& check : kDeflectionChecks) {
        if (check.base != nullptr && Has(*definition_, check.axis, check.bit))
            record_.Messages.*check.value = (check.axis == Axis::Y ? factorY : factorZ) * (maxima_.*check.base);
        if (!Has(*definition_, check.axis, check.bit)) continue;
        const std::optional<double> ratio = AskedRatio(*definition_, check, record_.Messages.*check.value);
        // A check asked without a limit, without a value, or with a value that is not a number,
        // never passes.
        if ((sumsUnfounded_ & check.sum) != 0 || !ratio || !hostapi::WithinDeflectionLimit(*ratio)) result = 0;
    }
    return result;
}

// The ratio of largest magnitude, the first of equals; 0 without an active check. A check that
// cannot be evaluated has no ratio to give (RecalcForCase and CheckDeflections fail it): the
// largest of the others is given, and the record's strength bits are left alone. A check some
// combination could not give its value has the ratio of those that could where it fails by
// them: the check fails whatever the others would add.
double EC5_CalcEngine::MaxDeflectionRatio()
{
    if (definition_ == nullptr || deflectionsUnread_) return 0.0;
    double ratio = 0.0;
    for (const DeflectionCheck& check : kDeflectionChecks) {
        if (!Has(*definition_, check.axis, check.bit)) continue;
        const std::optional<double> a = AskedRatio(*definition_, check, record_.Messages.*check.value);
        const bool whole = (sumsUnfounded_ & check.sum) == 0;
        if (!a || (!whole && hostapi::DeflectionRatioPasses(*a, record_.RatioLimit))) continue;
        if (std::fabs(*a) > std::fabs(ratio)) ratio = *a;
    }
    return ratio;
}

}  // namespace timberfw
