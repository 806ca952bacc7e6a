// Deflection and displacement lines of the results side, and the member's verdict.
#include "common/timberfw/ec5_deflection_lines.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "common/modulecore/safe_format.h"
#include "common/timbercommon/deflection_with_initial.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_cause_cases.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_deflection_limit.h"
#include "common/timberfw/ec5_stop_reasons.h"
#include "common/timberfw/module_catalogues.h"
#include "hostapi/refhost/deflection_ratio_rule.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

namespace {

using timbercommon::kZeroTolerance;

constexpr int kKindLength = 7;
constexpr int kKindRatio = 10;

// The line of a deflection check whose initial deflection is switched on: sign, symbol of the
// initial deflection, |deflection without it|, sign, |initial deflection|, value, unit,
// comparison, n, L / n, unit.
constexpr const char* kInitialFinY = "u fin,y = ut fin,y %c %s = %s %c %s = %s %s  %c  u fin,max,y = L/%s = %s %s";
constexpr const char* kInitialInstY = "u inst,y = ut inst,y %c %s = %s %c %s = %s %s  %c  u inst,max,y = L/%s = %s %s";
constexpr const char* kInitialFinZ = "u fin,z = ut fin,z %c %s = %s %c %s = %s %s  %c  u fin,max,z = L/%s = %s %s";
constexpr const char* kInitialInstZ = "u inst,z = ut inst,z %c %s = %s %c %s = %s %s  %c  u inst,max,z = L/%s = %s %s";

struct CheckData {
    int check;
    SHORT MEMB_Definition::*flags;
    SHORT bit;
    double MEMB_Definition::*divisor;  // n of the limit L / n
    double EC5_Messages::*value;
    std::string EC5_Messages::*caseText;
    UINT lineText;
    // Deflections only: the value without the initial deflection, the initial deflection, the
    // symbol of the initial deflection and the line that shows it.
    double EC5_Messages::*load;
    double MEMB_CodeData::*initial;
    UINT initialSymbol;
    const char* initialLine;
    const char* limitField;  // the member's field of n
};

// In the order MaxDeflectionRatio weighs them.
constexpr CheckData kChecks[] = {
    {kCheckFinalY, &MEMB_Definition::DeflFlagsY, kDeflFinalBit, &MEMB_Definition::FinLimitY, &EC5_Messages::DeflFinY,
     &EC5_Messages::CaseTextFinY, kTextLineFinY, &EC5_Messages::DeflFinYLoad, &MEMB_CodeData::InitDeflY,
     kTextInitDeflSymbolY, kInitialFinY, "finalY"},
    {kCheckInstY, &MEMB_Definition::DeflFlagsY, kDeflInstantBit, &MEMB_Definition::InstLimitY, &EC5_Messages::DeflInstY,
     &EC5_Messages::CaseTextInstY, kTextLineInstY, &EC5_Messages::DeflInstYLoad, &MEMB_CodeData::InitDeflY,
     kTextInitDeflSymbolY, kInitialInstY, "DeflInstY"},
    {kCheckFinalZ, &MEMB_Definition::DeflFlagsZ, kDeflFinalBit, &MEMB_Definition::FinLimitZ, &EC5_Messages::DeflFinZ,
     &EC5_Messages::CaseTextFinZ, kTextLineFinZ, &EC5_Messages::DeflFinZLoad, &MEMB_CodeData::InitDeflZ,
     kTextInitDeflSymbolZ, kInitialFinZ, "finalZ"},
    {kCheckInstZ, &MEMB_Definition::DeflFlagsZ, kDeflInstantBit, &MEMB_Definition::InstLimitZ, &EC5_Messages::DeflInstZ,
     &EC5_Messages::CaseTextInstZ, kTextLineInstZ, &EC5_Messages::DeflInstZLoad, &MEMB_CodeData::InitDeflZ,
     kTextInitDeflSymbolZ, kInitialInstZ, "DeflInstZ"},
    {kCheckDispX, &MEMB_Definition::DeflFlagsY, kDeflDisplacementBit, &MEMB_Definition::DispLimitX,
     &EC5_Messages::DispX, &EC5_Messages::CaseTextDispX, kTextLineDispX, nullptr, nullptr, 0, nullptr, "displacementX"},
    {kCheckDispY, &MEMB_Definition::DeflFlagsZ, kDeflDisplacementBit, &MEMB_Definition::DispLimitY,
     &EC5_Messages::DispY, &EC5_Messages::CaseTextDispY, kTextLineDispY, nullptr, nullptr, 0, nullptr, "displacementY"},
};

const CheckData* FindCheck(int check)
{
    const auto* found = std::find_if(std::begin(kChecks), std::end(kChecks),
                                     [check](const CheckData& data) { return data.check == check; });
    return found == std::end(kChecks) ? nullptr : found;
}

enum class LineRole { Ratio, Case, NotAnalysed, Formula, Verdict };

struct LineKind {
    int kind;
    LineRole role;
    int check;   // the check of the kind; NotAnalysed: the first of its group
    int second;  // NotAnalysed: the last of its group
};

constexpr LineKind kLineKinds[] = {
    {0, LineRole::Ratio, kCheckFinalY, 0},          {1, LineRole::Ratio, kCheckFinalZ, 0},
    {2, LineRole::Ratio, kCheckInstY, 0},           {3, LineRole::Ratio, kCheckInstZ, 0},
    {10, LineRole::Ratio, kCheckDispX, 0},          {11, LineRole::Ratio, kCheckDispY, 0},
    {18, LineRole::Case, kCheckFinalY, 0},          {19, LineRole::Case, kCheckFinalZ, 0},
    {20, LineRole::Case, kCheckInstY, 0},           {21, LineRole::Case, kCheckInstZ, 0},
    {22, LineRole::Case, kCheckDispX, 0},           {23, LineRole::Case, kCheckDispY, 0},
    {24, LineRole::NotAnalysed, kCheckFinalY, kCheckInstZ},
    {25, LineRole::Formula, kCheckFinalY, 0},       {26, LineRole::Verdict, kCheckFinalY, 0},
    {27, LineRole::Formula, kCheckInstY, 0},        {28, LineRole::Verdict, kCheckInstY, 0},
    {29, LineRole::Formula, kCheckFinalZ, 0},       {30, LineRole::Verdict, kCheckFinalZ, 0},
    {31, LineRole::Formula, kCheckInstZ, 0},        {32, LineRole::Verdict, kCheckInstZ, 0},
    {33, LineRole::NotAnalysed, kCheckDispX, kCheckDispY},
    {34, LineRole::Formula, kCheckDispX, 0},        {35, LineRole::Verdict, kCheckDispX, 0},
    {36, LineRole::Formula, kCheckDispY, 0},        {37, LineRole::Verdict, kCheckDispY, 0},
};

// The limit L / n of a check switched on, as the engine checks it.
std::optional<double> Limit(const MEMB_Definition& definition, const CheckData& data)
{
    return DeflectionLimit((definition.*data.flags & data.bit) != 0, definition.*data.divisor, definition.MemberLength);
}

// value / limit; none when that is no finite number (a limit too small to divide by under a
// deflection, or a value that is not finite). A check without deflection has the ratio 0.
std::optional<double> Ratio(double value, double limit)
{
    if (value == 0.0) return 0.0;
    if (!(limit > kZeroTolerance)) return std::nullopt;
    const double ratio = value / limit;
    return std::isfinite(ratio) ? std::optional<double>(ratio) : std::nullopt;
}

// The ratio of a check switched on as the record lets it be formed: none without a limit, with a
// value that is no finite number over it, or without a search. A check some combination could
// not give its value is weighed by the combinations that could: their ratio where it fails the
// deflection rule, which no other combination can take back; else none, as the rest may fail it.
std::optional<double> CheckRatio(const EC5_CalcRecord& record, const MEMB_Definition& definition,
                                 const CheckData& data)
{
    const std::optional<double> limit = Limit(definition, data);
    const DeflectionBasis basis = DeflectionBasisOf(record, data.check);
    if (!limit || basis == DeflectionBasis::Unsearched) return std::nullopt;
    if (basis == DeflectionBasis::Unfounded && !HoldsReadPart(record)) return std::nullopt;
    const std::optional<double> ratio = Ratio(record.Messages.*data.value, *limit);
    if (basis == DeflectionBasis::Unfounded && ratio && hostapi::DeflectionRatioPasses(*ratio, record.RatioLimit))
        return std::nullopt;
    return ratio;
}

// A check without a value from some combination that fails by those that gave it one.
bool DecidedByPart(const EC5_CalcRecord& record, const MEMB_Definition& definition, const CheckData& data)
{
    return DeflectionBasisOf(record, data.check) == DeflectionBasis::Unfounded &&
           CheckRatio(record, definition, data).has_value();
}

// The governing case of a check; of one no load case gave a term, why it is 0; none for one
// without a ratio: no search made, or a value the load cases could not give (what its text holds
// of the combinations read whole decides nothing).
std::string CaseText(const EC5_Context& context, const EC5_CalcRecord& record, const CheckData& data)
{
    switch (DeflectionBasisOf(record, data.check)) {
    case DeflectionBasis::Found: return record.Messages.*data.caseText;
    case DeflectionBasis::Unfounded: {
        const MEMB_Definition* definition = context.Definition();
        return definition != nullptr && DecidedByPart(record, *definition, data) ? record.Messages.*data.caseText
                                                                                  : std::string();
    }
    case DeflectionBasis::Unsearched: return {};
    case DeflectionBasis::NoTerms: break;
    }
    const bool noVariableCase = data.bit == kDeflInstantBit && !HoldsVariableCase(record);
    return context.LoadResText(noVariableCase ? kTextDeflNoVariableCase : kTextDeflNoCase);
}

// The causes the record keeps, each with the text that names its field; one that lies in one case
// (CaseCauseOf) names it as the text's subject.
struct CauseText {
    unsigned cause;
    UINT text;
};

constexpr CauseText kCauseTexts[] = {
    {kCauseHostRead, kTextDeflCasesUnread},
    {kCauseSimpleCase, kTextDeflSimpleCase},
    {kCauseNature, kTextDeflNatureOutside},
    {kCauseDurationClass, kTextDeflDurationOutside},
    {kCauseCombinationFactors, kTextDeflNoPsiFactors},
};

// "load case 3 of the combination CO1"; "a load case of the set" where the results hold no case
// (a record loaded on its own).
std::string CaseSubject(const EC5_Context& context, const EC5_CauseCase* c)
{
    return timbercommon::CaseSubject(c, context.LoadResText(kTextDeflCaseOfCombination),
                                     context.LoadResText(kTextDeflSomeCase));
}

// Why the load cases gave a check no value: each cause that concerns it, with its case where it
// lies in one, or, for a record that keeps none, that they gave it none.
std::string UnfoundedReason(const EC5_Context& context, const EC5_CalcRecord& record, const CheckData& data)
{
    const unsigned causes = UnfoundedCausesOf(record, data.check);
    const EC5_CauseCases* cases = context.CauseCases();
    std::string reason;
    for (const CauseText& c : kCauseTexts) {
        if ((causes & c.cause) == 0) continue;
        const std::string text = context.LoadResText(c.text);
        const std::optional<timbercommon::CaseCause> inCase = CaseCauseOf(c.cause);
        const EC5_CauseCase* behind = cases != nullptr && inCase ? cases->Of(*inCase) : nullptr;
        reason += (reason.empty() ? "" : "; ") +
                  (inCase ? modulecore::SafeFormat(text, {CaseSubject(context, behind)}) : text);
    }
    return reason.empty() ? context.LoadResText(kTextDeflUnfounded) : reason;
}

// Why a check switched on has no ratio: no load cases were searched, the load cases gave it no
// value, its limit L / n has no divisor n above 0 (naming the field of n, or the member length
// where that is the one missing), or the ratio or a length it shows is no finite number.
std::string NotEvaluableReason(const EC5_Context& context, const EC5_CalcRecord& record,
                               const MEMB_Definition& definition, const CheckData& data)
{
    if (DeflectionBasisOf(record, data.check) == DeflectionBasis::Unsearched)
        return context.LoadResText(kTextDeflUnsearched);
    if (DeflectionBasisOf(record, data.check) == DeflectionBasis::Unfounded)
        return UnfoundedReason(context, record, data);
    if (!Limit(definition, data)) {
        const bool divisor = IsPositiveQuantity(definition.*data.divisor);
        return modulecore::SafeFormat(context.LoadResText(kTextDeflNoLimit), {divisor ? "memberLength" : data.limitField});
    }
    return context.LoadResText(kTextDeflNotEvaluable);
}

// An active check with what its lines read: the context, the record, the definition and the
// check's limit, none where it has no divisor n above 0. Made only for an active check, so record
// and definition are there.
struct ActiveCheck {
    const EC5_Context& context;
    const CheckData& data;
    const EC5_CalcRecord& record;
    const MEMB_Definition& definition;
    std::optional<double> limit;

    double Value() const { return record.Messages.*data.value; }
    // value / limit; none where the check has no limit, or no value from the load cases that
    // decides it.
    std::optional<double> RatioValue() const { return CheckRatio(record, definition, data); }
    // The deflection rule over the ratio: at or below 1 and the case's admissible ratio; a value
    // that is not a number, or one the load cases did not give, never passes.
    bool Passes() const
    {
        const std::optional<double> ratio = RatioValue();
        return ratio && hostapi::DeflectionRatioPasses(*ratio, record.RatioLimit);
    }
    // The value against L / n, as the formula line compares them.
    bool WithinLimit() const
    {
        const std::optional<double> ratio = RatioValue();
        return ratio && hostapi::WithinDeflectionLimit(*ratio);
    }
    // Within L / n and beyond the case's admissible ratio: the admissible ratio decides.
    bool AdmissibleDecides() const
    {
        const std::optional<double> ratio = RatioValue();
        return ratio && hostapi::WithinDeflectionLimit(*ratio) &&
               !hostapi::WithinAdmissibleRatio(*ratio, record.RatioLimit);
    }
    bool PartDecides() const { return DecidedByPart(record, definition, data); }
    std::string Length(double value) const
    {
        return context.FormatValueUnit(kKindLength, value * context.UnitFactor(kKindLength));
    }
    std::string Plain(double value) const { return context.FormatValueUnit(kKindRatio, value); }
    bool ShownFinite(double value) const { return std::isfinite(value * context.UnitFactor(kKindLength)); }
    // The line shows the initial deflection where it is switched on and a load case reached the
    // sum it is added to.
    bool InitialShown() const
    {
        return data.load != nullptr && definition.CodeData.CheckSwitch != 0 &&
               timbercommon::SumReached(record.Messages.*data.load, record.Messages.*data.caseText, limit);
    }
    // The ratio can be formed and every length the formula line shows is a number in its unit.
    bool Evaluable() const
    {
        const bool initialFinite = !InitialShown() || (ShownFinite(record.Messages.*data.load) &&
                                                       ShownFinite(definition.CodeData.*data.initial));
        return RatioValue() && ShownFinite(Value()) && ShownFinite(*limit) && initialFinite;
    }
    std::string Reason() const { return NotEvaluableReason(context, record, definition, data); }
};

// A check switched on that the deflection search made: one whose governing case was found, one
// no load case gave a term (its 0, without any initial deflection), and one that has no value or no
// limit, which shows as not checkable; and one no search was made for, not checkable either.
std::optional<ActiveCheck> Active(const EC5_Context& context, int check)
{
    const CheckData* data = FindCheck(check);
    const EC5_CalcRecord* record = context.Record();
    const MEMB_Definition* definition = context.Definition();
    if (data == nullptr || record == nullptr || definition == nullptr) return std::nullopt;
    if (!DeflectionAsked(definition->*data->flags, data->bit)) return std::nullopt;
    const bool searched = DeflectionBasisOf(*record, check) != DeflectionBasis::Found;
    if ((record->Messages.*data->caseText).empty() && !searched) return std::nullopt;
    return ActiveCheck{context, *data, *record, *definition, Limit(*definition, *data)};
}

// A language text as the module formats it: as data, or only with exactly the conversions
// expected (one letter each).
std::string FormatText(DeflectionFormats formats, std::string_view text, std::string_view expected,
                       std::initializer_list<std::string_view> args)
{
    return formats == DeflectionFormats::Exactly ? modulecore::FormatExactly(text, expected, args)
                                                 : modulecore::SafeFormat(text, args);
}

// The symbol of the check (its line up to the first " = "), "not checkable" and why.
std::string NotEvaluableLine(const ActiveCheck& c, DeflectionFormats formats)
{
    const std::string format = c.context.LoadResText(c.data.lineText);
    return FormatText(formats, c.context.LoadResText(kTextNotCheckableLine), "ss",
                      {format.substr(0, format.find(" = ")), c.Reason()});
}

// The value against L / n, with the initial deflection where the sum holds it.
std::string ComparisonLine(const ActiveCheck& c, DeflectionFormats formats)
{
    const std::string unit = c.context.UnitLabel(kKindLength);
    const std::string comparison(1, c.WithinLimit() ? '<' : '>');
    const std::string n = c.Plain(c.definition.*c.data.divisor);
    const std::string limit = c.Length(*c.limit);
    const std::string value = c.Length(c.Value());
    if (!c.InitialShown()) {
        const std::string format = c.context.LoadResText(c.data.lineText);
        return FormatText(formats, format, "sscsss", {value, unit, comparison, n, limit, unit});
    }
    const double load = c.record.Messages.*c.data.load;
    const double initial = c.definition.CodeData.*c.data.initial;
    const bool sameSign = (load > 0.0 && initial > 0.0) || (load < 0.0 && initial < 0.0);
    const std::string sign(1, sameSign ? '+' : '-');
    return modulecore::SafeFormat(c.data.initialLine,
                                  {sign, c.context.LoadResText(c.data.initialSymbol), c.Length(std::fabs(load)), sign,
                                   c.Length(std::fabs(initial)), value, unit, comparison, n, limit, unit});
}

// ", ratio 0.88 > admissible ratio 0.8" where the admissible ratio decides the line; else empty.
std::string AdmissibleText(const ActiveCheck& c, DeflectionFormats formats)
{
    if (!c.AdmissibleDecides()) return {};
    return FormatText(formats, c.context.LoadResText(kTextDeflBeyondAdmissible), "ss",
                      {c.Plain(*c.RatioValue()), c.Plain(c.record.RatioLimit)});
}

std::string FormulaLine(const ActiveCheck& c, DeflectionFormats formats)
{
    if (!c.Evaluable()) return NotEvaluableLine(c, formats);
    return ComparisonLine(c, formats) + AdmissibleText(c, formats);
}

// What the check's numbers say; one that cannot be evaluated is not checkable and says why. One
// that fails by the combinations that gave it a value says why the others gave none.
std::string VerdictWord(const ActiveCheck& c)
{
    if (!c.Evaluable()) return modulecore::SafeFormat(c.context.LoadResText(kTextMemberNotCheckable), {c.Reason()});
    const std::string word = c.context.LoadResText(c.Passes() ? kTextDeflPassed : kTextDeflFailed);
    if (!c.PartDecides()) return word;
    return word + modulecore::SafeFormat(c.context.LoadResText(kTextDeflUncheckedPart), {c.Reason()});
}

bool GroupLine(const EC5_Context& context, const LineKind& line, std::string& out)
{
    for (const CheckData& data : kChecks)
        if (data.check >= line.check && data.check <= line.second && IsDeflectionActive(context, data.check))
            return true;
    out = context.LoadResText(kTextDeflNotAnalysed);
    return false;
}

bool CheckLine(const EC5_Context& context, const LineKind& line, DeflectionFormats formats, std::string& out)
{
    const std::optional<ActiveCheck> check = Active(context, line.check);
    if (!check) return false;
    switch (line.role) {
    case LineRole::Ratio: {
        const std::optional<double> ratio = check->RatioValue();
        if (ratio) out = check->Plain(*ratio);
        break;
    }
    case LineRole::Case: out = CaseText(context, check->record, check->data); break;
    case LineRole::Formula: out = FormulaLine(*check, formats); break;
    case LineRole::Verdict: out = VerdictWord(*check); break;
    case LineRole::NotAnalysed: break;
    }
    return true;
}

bool Asked(const MEMB_Definition& definition, const CheckData& data)
{
    return DeflectionAsked(definition.*data.flags, data.bit);
}

// The first check switched on whose ratio cannot be formed: it cannot pass.
const CheckData* FirstRatioUnformed(const EC5_CalcRecord& record, const MEMB_Definition& definition)
{
    const auto* found = std::find_if(std::begin(kChecks), std::end(kChecks), [&](const CheckData& data) {
        return Asked(definition, data) && !CheckRatio(record, definition, data);
    });
    return found == std::end(kChecks) ? nullptr : found;
}

// Whether a check that was made fails: a deflection check switched on whose ratio could be formed
// and fails the deflection rule, or, of a run that did not stop (a stopped run's results are
// none), a slenderness that reached the limit slenderness or the governing strength ratio above
// the allowed ratio.
bool MadeCheckFails(const EC5_CalcRecord& record, const MEMB_Definition& definition)
{
    if (!RunStopped(record.CheckFlags) && (record.SlendernessExceeded != 0 || !(record.MaxRatio <= record.RatioLimit)))
        return true;
    return std::ranges::any_of(kChecks, [&](const CheckData& data) {
        const std::optional<double> ratio = CheckRatio(record, definition, data);  // none when not asked
        return ratio && !hostapi::DeflectionRatioPasses(*ratio, record.RatioLimit);
    });
}

}  // namespace

bool IsDeflectionActive(const EC5_Context& context, int check) { return Active(context, check).has_value(); }

std::string DeflectionCaseText(const EC5_Context& context, int check)
{
    const CheckData* data = FindCheck(check);
    const EC5_CalcRecord* record = context.Record();
    return data == nullptr || record == nullptr ? std::string() : CaseText(context, *record, *data);
}

EC5_DeflectionRatio DeflectionRatioOf(const EC5_Context& context, int check)
{
    const CheckData* data = FindCheck(check);
    const EC5_CalcRecord* record = context.Record();
    const MEMB_Definition* definition = context.Definition();
    if (data == nullptr || record == nullptr || definition == nullptr || !Asked(*definition, *data)) return {};
    return {true, CheckRatio(*record, *definition, *data)};
}

bool DeflectionValueShown(const EC5_CalcRecord& record, const MEMB_Definition& definition, int check)
{
    const CheckData* data = FindCheck(check);
    if (data == nullptr) return false;
    return !WithoutValue(DeflectionBasisOf(record, check)) || DecidedByPart(record, definition, *data);
}

std::string UncheckedPartText(const EC5_Context& context, int check)
{
    const std::optional<ActiveCheck> c = Active(context, check);
    if (!c || !c->Evaluable() || !c->PartDecides()) return {};
    const std::string format = context.LoadResText(c->data.lineText);
    return format.substr(0, format.find(" = ")) + ": " + c->Reason();
}

double MaxDeflectionRatio(const EC5_Context& context)
{
    const EC5_CalcRecord* record = context.Record();
    const MEMB_Definition* definition = context.Definition();
    if (record == nullptr || definition == nullptr) return 0.0;
    double result = 0.0;
    for (const CheckData& data : kChecks) {
        const std::optional<double> ratio = CheckRatio(*record, *definition, data);
        if (ratio && std::fabs(*ratio) > std::fabs(result)) result = *ratio;
    }
    return result;
}

bool DeflectionLines(const EC5_Context& context, int kind, std::string& out, DeflectionFormats formats)
{
    out.clear();
    const auto* line = std::find_if(std::begin(kLineKinds), std::end(kLineKinds),
                                    [kind](const LineKind& entry) { return entry.kind == kind; });
    if (line == std::end(kLineKinds)) return false;
    return line->role == LineRole::NotAnalysed ? GroupLine(context, *line, out)
                                                 : CheckLine(context, *line, formats, out);
}

bool ModuleDeflectionLines(const EC5_Context& context, int kind, std::string& out)
{
    const auto lines = ThisCatalogues().deflectionLines;
    return lines != nullptr ? lines(context, kind, out) : DeflectionLines(context, kind, out);
}

void MaxDeflectionLine(const EC5_Context& context, std::string& out)
{
    const EC5_CalcRecord* record = context.Record();
    const MEMB_Definition* definition = context.Definition();
    if (record == nullptr || definition == nullptr || MadeCheckFails(*record, *definition)) {
        out = context.LoadResText(kTextPointFails);
        return;
    }
    if (RunStopped(record->CheckFlags)) {
        out = modulecore::SafeFormat(context.LoadResText(kTextMemberNotCheckable),
                                     {context.LoadResText(StoppedRunReasonText(*record))});
        return;
    }
    if (const CheckData* unformed = FirstRatioUnformed(*record, *definition)) {
        out = modulecore::SafeFormat(context.LoadResText(kTextMemberNotCheckable),
                                     {NotEvaluableReason(context, *record, *definition, *unformed)});
        return;
    }
    out = context.LoadResText(kTextPointPasses);
}

}  // namespace timberfw
