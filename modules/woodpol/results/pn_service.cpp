#include "modules/woodpol/results/pn_service.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>

#include "common/codefw/module_record.h"
#include "common/modulecore/safe_format.h"
#include "common/timbercommon/deflection_with_initial.h"
#include "modules/woodpol/calc/pn_deflection_limit.h"
#include "modules/woodpol/calc/pn_reasons.h"
#include "modules/woodpol/definition/pn_memb_def.h"
#include "modules/woodpol/results/pn_results.h"

namespace woodpol {
namespace {

using codefw::TAB_Record;
using Def = MembDefRecord;
using Txt = CODE_ResultText;

// One deflection check: its switch and limit of the definition, its governing deflection and
// case text of the record.
struct PnDeflectionCheck {
    LONG Def::*on;
    double Def::*limit;
    double Txt::*deflection;
    std::string Txt::*caseText;
};
constexpr std::array<PnDeflectionCheck, kPnDeflectionCheckCount> kPnChecks = {{
    {&Def::DispXOn, &Def::DispXLimit, &Txt::DispX, &Txt::TextDispX},
    {&Def::DispYOn, &Def::DispYLimit, &Txt::DispY, &Txt::TextDispY},
    {&Def::DeflYOn, &Def::DeflYLimit, &Txt::DeflFinY, &Txt::TextFinY},
    {&Def::DeflZOn, &Def::DeflZLimit, &Txt::DeflFinZ, &Txt::TextFinZ},
    {&Def::DeflYZOn, &Def::DeflYZLimit, &Txt::DeflFinYZ, &Txt::TextFinYZ},
    {&Def::DeflInstYOn, &Def::DeflInstYLimit, &Txt::DeflInstY, &Txt::TextInstY},
    {&Def::DeflInstZOn, &Def::DeflInstZLimit, &Txt::DeflInstZ, &Txt::TextInstZ},
}};

constexpr int kDeflectionUnit = 6;
constexpr int kPlainNumber = 0;
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

constexpr int kTextPassed = 21181;
constexpr int kTextFailed = 21182;
constexpr int kTextNotAnalysed = 21183;
// The governing case of a check no load case adds to.
constexpr int kTextNoVariableCase = 21760;
constexpr int kTextNoLoadCase = 21761;
// After the module's reasons: the case behind a cause of a check without a value (its number and
// its combination's name, or some case of the set where the results hold none), and why a check
// that fails by the combinations read whole was not checked beyond them.
constexpr int kTextCaseOfCombination = 21766;
constexpr int kTextSomeCase = 21767;
constexpr int kTextUncheckedPart = 21768;

const Def& DefOf(TAB_Record& r) { return codefw::RecordAs<Def>(*r.Definition()); }
const Txt& TextOf(TAB_Record& r) { return PnRecordOf(r).Text; }
const PnDeflectionCheck& CheckOf(int k) { return kPnChecks[static_cast<std::size_t>(k)]; }

PnDeflectionBasis BasisOf(TAB_Record& r, int k)
{
    return DecodeDeflectionStates(TextOf(r).DeflectionStates)[static_cast<std::size_t>(k)];
}

double LimitOf(TAB_Record& r, int k) { return DefOf(r).*CheckOf(k).limit; }

PnAllowedDeflection AllowedOf(TAB_Record& r, int k) { return AllowedDeflection(r.GetMemberLength(), LimitOf(r, k)); }

// A check some combination could not give its value, decided by the combinations that could: their
// value, as the search keeps it, exceeds the allowed deflection, whatever the others would add.
bool PartDecides(TAB_Record& r, int k)
{
    const PnAllowedDeflection allowed = AllowedOf(r, k);
    return allowed.Formed() && ReadPartDecides(BasisOf(r, k), HoldsReadPart(TextOf(r).DeflectionStates),
                                               TextOf(r).*CheckOf(k).deflection, allowed.value);
}

// The governing deflection; no number for a check the load cases could give none, unless the
// combinations that gave it one decide it.
double Deflection(TAB_Record& r, int k)
{
    return Unfounded(BasisOf(r, k)) && !PartDecides(r, k) ? kNoNumber : TextOf(r).*CheckOf(k).deflection;
}

// A(k) = L / limit; no number when it cannot be formed.
double Allowed(TAB_Record& r, int k)
{
    const PnAllowedDeflection allowed = AllowedOf(r, k);
    return allowed.Formed() ? allowed.value : kNoNumber;
}

// The check can be judged: a deflection that is a number against an allowed one that was formed.
bool Judged(TAB_Record& r, int k) { return std::isfinite(Deflection(r, k)) && AllowedOf(r, k).Formed(); }
// By the magnitude: the check stores magnitudes, and a record from outside that holds a
// negative deflection beyond the allowed one fails as well.
bool Exceeds(TAB_Record& r, int k) { return std::fabs(Deflection(r, k)) > Allowed(r, k); }

// The cause of a basis that lies in one load case; none for another.
std::optional<timbercommon::CaseCause> CaseCauseOf(PnDeflectionBasis basis)
{
    switch (basis) {
    case PnDeflectionBasis::NatureOutside: return timbercommon::CaseCause::Nature;
    case PnDeflectionBasis::DurationClassOutside: return timbercommon::CaseCause::DurationClass;
    default: return std::nullopt;
    }
}

// "load case 3 of the combination CO1", or "a load case of the set" where the results hold no case
// of the cause (a record loaded on its own).
std::string CaseSubject(TAB_Record& r, timbercommon::CaseCause cause)
{
    return timbercommon::CaseSubject(PnCauseCasesOf(r).Of(cause), r.LoadText(kTextCaseOfCombination),
                                     r.LoadText(kTextSomeCase));
}

// Why check k has no value or cannot be judged: what the load cases left it (naming the case of
// a cause that lies in one), its limit, or its deflection.
std::string WhyNotJudged(TAB_Record& r, int k)
{
    const PnDeflectionBasis basis = BasisOf(r, k);
    LONG reason = UnfoundedReason(basis);
    if (reason == 0) reason = LimitFaultReason(AllowedOf(r, k).fault);
    const std::string why = r.LoadText(reason != 0 ? reason : kReasonDeflectionNoNumber);
    const std::optional<timbercommon::CaseCause> inCase = CaseCauseOf(basis);
    return inCase ? modulecore::SafeFormat(why, {CaseSubject(r, *inCase)}) : why;
}

std::string NotJudged(TAB_Record& r, int k)
{
    return modulecore::SafeFormat(r.LoadText(codefw::kNotCheckableLine), {WhyNotJudged(r, k)});
}

// The line of a check that cannot be judged is its symbol, the part of its format before the
// first " = "; its pass text says why.
std::string SymbolOf(std::string_view format) { return std::string(format.substr(0, format.find(" = "))); }

// A check decided by the combinations read whole says why the others were not checked.
std::string PassText(TAB_Record& r, int k)
{
    if (!Judged(r, k)) return NotJudged(r, k);
    const std::string word = r.LoadText(Exceeds(r, k) ? kTextFailed : kTextPassed);
    if (!PartDecides(r, k)) return word;
    return word + modulecore::SafeFormat(r.LoadText(kTextUncheckedPart), {WhyNotJudged(r, k)});
}

std::string Shown(TAB_Record& r, int unitKind, double value) { return codefw::ValueText(r, unitKind, value); }

// b(y) or b(z): the precamber of the definition, or the one the check computed. The record's
// positions of the computed precambers hold the host's point selection, not a camber: 0.
double Precamber(TAB_Record& r, bool aboutY)
{
    const Def& def = DefOf(r);
    if (def.CamberMode != 0) return 0.0;
    return aboutY ? def.CamberY : def.CamberZ;
}

// The plain form: the language text of the code with the deflection, its unit, the comparison,
// the limit divisor, the allowed deflection and its unit.
std::string PlainLine(TAB_Record& r, int k, int format)
{
    if (!Judged(r, k)) return SymbolOf(r.LoadText(format));
    const std::string c(1, Exceeds(r, k) ? '>' : '<');
    const std::string unit = r.UnitName(kDeflectionUnit);
    return modulecore::FormatExactly(r.LoadText(format), "sscsss",
                                     {Shown(r, kDeflectionUnit, Deflection(r, k)), unit, c,
                                      Shown(r, kPlainNumber, LimitOf(r, k)), Shown(r, kDeflectionUnit, Allowed(r, k)),
                                      unit});
}

// The precamber form of codes 15, 16, 19 and 20.
struct PnPrecamberLine {
    const char* format;
    const char* swappedFormat;  // the precamber first: "u fin,y = %s %c ut fin,y = %s %c %s = ..."
    double Txt::*total;
    bool aboutY;
    int symbol;
};

// The magnitudes |a| and |b| summed when they deflect the same way, else the smaller taken from
// the larger: the precamber's symbol comes first when it is the larger (the swapped format), so
// that the line's arithmetic gives u(k) = |a + b|.
std::string PrecamberLine(TAB_Record& r, int k, const PnPrecamberLine& form)
{
    if (!Judged(r, k)) return SymbolOf(form.format);
    const double a = TextOf(r).*form.total;
    const double b = Precamber(r, form.aboutY);
    const bool sameWay = (a < 0.0 && b < 0.0) || (a > 0.0 && b > 0.0);
    const bool swapped = !sameWay && std::fabs(b) > std::fabs(a);
    const std::string s(1, sameWay ? '+' : '-');
    const std::string c(1, Exceeds(r, k) ? '>' : '<');
    const std::string unit = r.UnitName(kDeflectionUnit);
    const std::string symbol = r.LoadText(form.symbol);
    const std::string first = Shown(r, kDeflectionUnit, std::fabs(swapped ? b : a));
    const std::string second = Shown(r, kDeflectionUnit, std::fabs(swapped ? a : b));
    const std::string u = Shown(r, kDeflectionUnit, Deflection(r, k));
    const std::string n = Shown(r, kPlainNumber, LimitOf(r, k));
    const std::string allowed = Shown(r, kDeflectionUnit, Allowed(r, k));
    if (swapped)
        return modulecore::SafeFormat(form.swappedFormat, {symbol, s, first, s, second, u, unit, c, n, allowed, unit});
    return modulecore::SafeFormat(form.format, {s, symbol, first, s, second, u, unit, c, n, allowed, unit});
}

// Line codes 7 to 29.
enum class PnLine : unsigned char { CaseText, NotAnalysed, Deflection, Pass };

struct PnLineRow {
    int code;
    PnLine kind;
    int check;           // the check of the line; NotAnalysed: none
    int format;          // Deflection: the plain form's language text
    std::array<int, 4> checks;  // NotAnalysed: the checks it speaks for (-1: none)
    PnPrecamberLine precamber;  // Deflection: format null for the plain form only
};

constexpr std::array<int, 4> kNoChecks = {-1, -1, -1, -1};
constexpr PnPrecamberLine kPlainOnly = {nullptr, nullptr, nullptr, false, 0};

constexpr PnLineRow kPnLines[] = {
    {7, PnLine::CaseText, 2, 0, kNoChecks, kPlainOnly},
    {8, PnLine::CaseText, 5, 0, kNoChecks, kPlainOnly},
    {9, PnLine::CaseText, 3, 0, kNoChecks, kPlainOnly},
    {10, PnLine::CaseText, 6, 0, kNoChecks, kPlainOnly},
    {11, PnLine::CaseText, 4, 0, kNoChecks, kPlainOnly},
    {12, PnLine::CaseText, 0, 0, kNoChecks, kPlainOnly},
    {13, PnLine::CaseText, 1, 0, kNoChecks, kPlainOnly},
    {14, PnLine::NotAnalysed, -1, 0, {2, 3, 5, 6}, kPlainOnly},
    {15, PnLine::Deflection, 2, 21006, kNoChecks,
     {"u fin,y = ut fin,y %c %s = %s %c %s = %s %s  %c  u fin,max,y = L/%s = %s %s",
      "u fin,y = %s %c ut fin,y = %s %c %s = %s %s  %c  u fin,max,y = L/%s = %s %s", &Txt::DeflFinYNoCamber, true,
      21204}},
    {16, PnLine::Deflection, 5, 21005, kNoChecks,
     {"u inst,y = ut inst,y %c %s = %s %c %s = %s %s  %c  u inst,max,y = L/%s = %s %s",
      "u inst,y = %s %c ut inst,y = %s %c %s = %s %s  %c  u inst,max,y = L/%s = %s %s", &Txt::DeflInstYNoCamber, true,
      21204}},
    {17, PnLine::Pass, 2, 0, kNoChecks, kPlainOnly},
    {18, PnLine::Pass, 5, 0, kNoChecks, kPlainOnly},
    {19, PnLine::Deflection, 3, 21008, kNoChecks,
     {"u fin,z = ut fin,z %c %s = %s %c %s = %s %s  %c  u fin,max,z = L/%s = %s %s",
      "u fin,z = %s %c ut fin,z = %s %c %s = %s %s  %c  u fin,max,z = L/%s = %s %s", &Txt::DeflFinZNoCamber, false,
      21205}},
    {20, PnLine::Deflection, 6, 21007, kNoChecks,
     {"u inst,z = ut inst,z %c %s = %s %c %s = %s %s  %c  u inst,max,z = L/%s = %s %s",
      "u inst,z = %s %c ut inst,z = %s %c %s = %s %s  %c  u inst,max,z = L/%s = %s %s", &Txt::DeflInstZNoCamber, false,
      21205}},
    {21, PnLine::Pass, 3, 0, kNoChecks, kPlainOnly},
    {22, PnLine::Pass, 6, 0, kNoChecks, kPlainOnly},
    {23, PnLine::Deflection, 4, 21488, kNoChecks, kPlainOnly},
    {24, PnLine::Pass, 4, 0, kNoChecks, kPlainOnly},
    {25, PnLine::NotAnalysed, -1, 0, {0, 1, -1, -1}, kPlainOnly},
    {26, PnLine::Deflection, 0, 21009, kNoChecks, kPlainOnly},
    {27, PnLine::Pass, 0, 0, kNoChecks, kPlainOnly},
    {28, PnLine::Deflection, 1, 21010, kNoChecks, kPlainOnly},
    {29, PnLine::Pass, 1, 0, kNoChecks, kPlainOnly},
};

std::string NotAnalysedLine(TAB_Record& r, const std::array<int, 4>& checks)
{
    const bool any = std::any_of(checks.begin(), checks.end(),
                                 [&r](int k) { return k >= 0 && IsDeflectionCheckActive(r, k) != 0; });
    return any ? std::string() : r.LoadText(kTextNotAnalysed);
}

// The governing case of check k; of one no load case adds to, why it is 0; of one that cannot be
// judged, none (the terms found are not all of its value, or no limit weighed them).
std::string CaseText(TAB_Record& r, int k)
{
    if (!Judged(r, k)) return {};
    const PnDeflectionBasis basis = BasisOf(r, k);
    if (basis == PnDeflectionBasis::NoVariableCase) return r.LoadText(kTextNoVariableCase);
    if (basis == PnDeflectionBasis::NoLoadCase) return r.LoadText(kTextNoLoadCase);
    return TextOf(r).*CheckOf(k).caseText;
}

// The precamber form of a line: the precamber is switched on and a load case reached the sum it is
// added to; a sum none reached holds no precamber, and its line is the plain 0.
bool PrecamberShown(TAB_Record& r, const PnLineRow& row)
{
    return row.precamber.format != nullptr && DefOf(r).CamberOn != 0 &&
           timbercommon::SumReached(TextOf(r).*row.precamber.total, TextOf(r).*CheckOf(row.check).caseText,
                                    AllowedOf(r, row.check).Limit());
}

std::string LineOfRow(TAB_Record& r, const PnLineRow& row)
{
    if (row.kind == PnLine::NotAnalysed) return NotAnalysedLine(r, row.checks);
    if (IsDeflectionCheckActive(r, row.check) == 0) return {};
    switch (row.kind) {
    case PnLine::CaseText: return CaseText(r, row.check);
    case PnLine::Pass: return PassText(r, row.check);
    case PnLine::Deflection:
        if (PrecamberShown(r, row)) return PrecamberLine(r, row.check, row.precamber);
        return PlainLine(r, row.check, row.format);
    case PnLine::NotAnalysed: break;
    }
    return {};
}

// The constructors of the service rows. The deflection search is a run of its own: its rows are
// kept beside a point whose strength run stopped.
struct PnServiceRows : codefw::ItemRows {
    static constexpr Presence When(codefw::ResultTestFn test) { return Kept(ItemRows::When(test)); }
    template <int K>
    static bool Active(TAB_Record& r)
    {
        return IsDeflectionCheckActive(r, K) != 0;
    }
    static bool AnyDeflection(TAB_Record& r)
    {
        return Active<2>(r) || Active<3>(r) || Active<5>(r) || Active<6>(r);
    }
    static bool AnyDisplacement(TAB_Record& r) { return Active<0>(r) || Active<1>(r); }
    static bool PrecamberOn(TAB_Record& r) { return DefOf(r).CamberOn != 0; }
    template <int K>
    static double DeflectionOf(TAB_Record& r)
    {
        return Deflection(r, K);
    }
    template <int K>
    static double AllowedOf(TAB_Record& r)
    {
        return Allowed(r, K);
    }
    template <bool AboutY>
    static double PrecamberOf(TAB_Record& r)
    {
        return Precamber(r, AboutY);
    }
    template <int Code>
    static std::string Line(TAB_Record& r)
    {
        return GetDeflectionLine(r, Code);
    }

    // A value row: symbol, deflection, its unit, description.
    static constexpr Row Value(Presence when, int symbol, codefw::ResultValueFn value, int description)
    {
        return {F, when, {Str(symbol), Val(value, kDeflectionUnit), UnitOf(kDeflectionUnit), Str(description), Dash()}};
    }
    template <int K>
    static constexpr Row Deflected(int symbol, int description)
    {
        return Value(When(Active<K>), symbol, &DeflectionOf<K>, description);
    }
    template <int K>
    static constexpr Row Limit(int symbol, int description)
    {
        return Value(When(Active<K>), symbol, &AllowedOf<K>, description);
    }
    template <int K, int Code>
    static constexpr Row Verdict()
    {
        return Heading(S, When(Active<K>), Txt(Line<Code>));
    }
    static constexpr SHORT H = codefw::kItemKindHeading;
    static constexpr SHORT S = codefw::kItemKindSubHeading;
    static constexpr SHORT F = codefw::kItemKindForce;
};

// Items counted after the serviceability ones up to 214, never present.
constexpr int kPnCountedItems = 94;

struct PnServiceTable : PnServiceRows {
    static constexpr Row kRows[] = {
        Heading(H, When(AnyDeflection), Str(21184)),
        Value(When(PrecamberOn), 21204, &PrecamberOf<true>, 21218),
        Value(When(PrecamberOn), 21205, &PrecamberOf<false>, 21219),
        Heading(S, When(PrecamberOn), Dash()),
        Deflected<2>(21202, 21210), Limit<2>(21208, 21214), Verdict<2, 17>(),
        Deflected<5>(21200, 21212), Limit<5>(21206, 21216), Verdict<5, 18>(),
        Deflected<3>(21203, 21211), Limit<3>(21209, 21215), Verdict<3, 21>(),
        Deflected<6>(21201, 21213), Limit<6>(21207, 21217), Verdict<6, 22>(),
        Deflected<4>(21489, 21490), Limit<4>(21491, 21492), Verdict<4, 24>(),
        Heading(H, When(AnyDisplacement), Str(21185)),
        Deflected<0>(21222, 21188), Limit<0>(21224, 21192), Verdict<0, 27>(),
        Deflected<1>(21223, 21189), Limit<1>(21225, 21193), Verdict<1, 29>(),
    };
    static constexpr std::size_t kCount = std::size(kRows) + kPnCountedItems;
    static constexpr std::array<Row, kCount> All()
    {
        std::array<Row, kCount> all{};
        std::copy(std::begin(kRows), std::end(kRows), all.begin());
        for (std::size_t i = std::size(kRows); i < kCount; ++i) all[i] = {codefw::kItemKindNone, Never(), {}};
        return all;
    }
};

constexpr auto kPnServiceItems = PnServiceTable::All();
static_assert(std::size(PnServiceTable::kRows) == 26, "serviceability items 95 to 120");

}  // namespace

// A check is active once the search gave it a governing case, or said why it has none or no value.
int IsDeflectionCheckActive(TAB_Record& results, int k)
{
    if (k < 0 || k >= kPnDeflectionCheckCount) return 0;
    const PnDeflectionCheck& check = CheckOf(k);
    if (DefOf(results).*check.on == 0) return 0;
    return !(TextOf(results).*check.caseText).empty() || BasisOf(results, k) != PnDeflectionBasis::Found ? 1 : 0;
}

std::string GetDeflectionLine(TAB_Record& results, int code)
{
    for (const PnLineRow& row : kPnLines)
        if (row.code == code) return LineOfRow(results, row);
    return {};
}

std::span<const codefw::ItemRow> PnServiceItems() { return kPnServiceItems; }

PnServiceVerdict ServiceVerdict(TAB_Record& results)
{
    PnServiceVerdict verdict;
    for (int k = 0; k < kPnDeflectionCheckCount; ++k) {
        if (IsDeflectionCheckActive(results, k) == 0) continue;
        if (!Judged(results, k)) {
            if (verdict.notCheckable.empty()) verdict.notCheckable = NotJudged(results, k);
        } else if (Exceeds(results, k)) {
            verdict.failed = true;
        }
    }
    return verdict;
}

namespace {

// The results object's checks 0..3 over the seven: the final and the instantaneous check of y and
// of z, the displacements alone (-1: none).
struct PnSlotCheck {
    int final;
    int instantaneous;
};
constexpr PnSlotCheck kPnSlotChecks[] = {{2, 5}, {3, 6}, {0, -1}, {1, -1}};

bool IsOn(TAB_Record& r, int k) { return k >= 0 && DefOf(r).*CheckOf(k).on != 0; }

// u / (L / limit) of a check; none when it cannot be judged, whatever its deflection.
std::optional<double> RatioOf(TAB_Record& r, int k)
{
    if (!Judged(r, k)) return std::nullopt;
    const double ratio = Deflection(r, k) / Allowed(r, k);
    return std::isfinite(ratio) ? std::optional<double>(ratio) : std::nullopt;
}

// The check of the pair whose ratio the slot answers: the final one, or the instantaneous one when
// only it is on or its ratio is the larger in magnitude; a ratio that cannot be formed wins, so
// that no comparison drops it. -1 when neither is on.
int GoverningCheck(TAB_Record& r, const PnSlotCheck& slot)
{
    const bool finalOn = IsOn(r, slot.final), instantOn = IsOn(r, slot.instantaneous);
    if (!instantOn) return finalOn ? slot.final : -1;
    if (!finalOn) return slot.instantaneous;
    const std::optional<double> a = RatioOf(r, slot.final), b = RatioOf(r, slot.instantaneous);
    if (!a) return slot.final;
    if (!b || std::fabs(*b) > std::fabs(*a)) return slot.instantaneous;
    return slot.final;
}

const PnSlotCheck* SlotCheckOf(int check)
{
    return check >= 0 && check < static_cast<int>(std::size(kPnSlotChecks)) ? &kPnSlotChecks[check] : nullptr;
}

LONG SlotActive(TAB_Record& r, int check)
{
    const PnSlotCheck* slot = SlotCheckOf(check);
    return slot && (IsOn(r, slot->final) || IsOn(r, slot->instantaneous)) ? 1 : 0;
}

std::optional<double> SlotRatio(TAB_Record& r, int check)
{
    const PnSlotCheck* slot = SlotCheckOf(check);
    if (!slot) return std::nullopt;
    const int k = GoverningCheck(r, *slot);
    return k < 0 ? std::optional<double>(0.0) : RatioOf(r, k);
}

std::string SlotText(TAB_Record& r, int check)
{
    const PnSlotCheck* slot = SlotCheckOf(check);
    const int k = slot ? GoverningCheck(r, *slot) : -1;
    return k < 0 ? std::string() : CaseText(r, k);
}

// The language text of check k's plain line.
int LineFormatOf(int k)
{
    for (const PnLineRow& row : kPnLines)
        if (row.kind == PnLine::Deflection && row.check == k) return row.format;
    return 0;
}

// What of the slot's checks was not checked beside a part that fails it: each such check's symbol
// and why ("u fin,y: load case 3 of ..."). The deflection in y names the resultant too, which no
// slot shows.
std::string SlotUncheckedPart(TAB_Record& r, int check)
{
    const PnSlotCheck* slot = SlotCheckOf(check);
    if (!slot) return {};
    std::string parts;
    for (int k : {slot->final, slot->instantaneous, check == 0 ? kPnCheckFinYZ : -1}) {
        if (k < 0 || IsDeflectionCheckActive(r, k) == 0 || !PartDecides(r, k)) continue;
        parts += (parts.empty() ? "" : "; ") + SymbolOf(r.LoadText(LineFormatOf(k))) + ": " + WhyNotJudged(r, k);
    }
    return parts;
}

}  // namespace

constinit const codefw::OwnDeflectionChecks kPnOwnDeflectionChecks{&SlotActive, &SlotRatio, &SlotText,
                                                                   &SlotUncheckedPart};

}  // namespace woodpol
