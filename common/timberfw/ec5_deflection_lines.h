// The results side's texts of a member's deflection and displacement checks: the formula line,
// the passed or failed word and the governing case of each check, the texts of checks not
// analysed, and the verdict of the member as a whole. Everything is read through the context:
// its results record, its member definition, its language texts and units.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/timberfw/ec5_deflection_states.h"
#include "common/timberfw/ec5_verif_values.h"
#include "platform/com/types.h"

struct MEMB_Definition;

namespace timberfw {

class EC5_Context;

// Language texts of the lines.
inline constexpr UINT kTextDeflPassed = 21181;
inline constexpr UINT kTextDeflFailed = 21182;
inline constexpr UINT kTextDeflNotAnalysed = 21183;
inline constexpr UINT kTextInitDeflSymbolY = 21204;
inline constexpr UINT kTextInitDeflSymbolZ = 21205;
inline constexpr UINT kTextLineInstY = 21005;  // formats of the six arguments of a formula line
inline constexpr UINT kTextLineFinY = 21006;
inline constexpr UINT kTextLineInstZ = 21007;
inline constexpr UINT kTextLineFinZ = 21008;
inline constexpr UINT kTextLineDispX = 21009;
inline constexpr UINT kTextLineDispY = 21010;
// The verdict of the point's results: its own checks, not those of the member's other points or
// detailed checks, which its results do not hold.
inline constexpr UINT kTextPointFails = 21802;
inline constexpr UINT kTextPointPasses = 21801;
inline constexpr UINT kTextMemberNotCheckable = 21791;  // "Not checkable: %s", the reason the run stopped
inline constexpr UINT kTextDeflNotEvaluable = 21777;
// Why the load cases gave a check no value: where the record keeps no cause, then each cause
// (EC5_UnfoundedCause) named with its case and field.
inline constexpr UINT kTextDeflUnfounded = 21778;
inline constexpr UINT kTextDeflSimpleCase = 21766;
inline constexpr UINT kTextDeflNatureOutside = 21767;
inline constexpr UINT kTextDeflDurationOutside = 21768;
inline constexpr UINT kTextDeflNoPsiFactors = 21769;
inline constexpr UINT kTextDeflCasesUnread = 21765;
// The case of a cause that lies in one (21767 to 21769 take it as their subject): its number and
// its combination's name; or, where the results hold none, "a load case of the set".
inline constexpr UINT kTextDeflCaseOfCombination = 21793;
inline constexpr UINT kTextDeflSomeCase = 21794;
// Beside the verdict of a check that fails by the combinations that gave it a value, why the
// others gave it none ("besides, not checkable: %s").
inline constexpr UINT kTextDeflUncheckedPart = 21795;
// After a formula line within L / n whose ratio is beyond the case's admissible ratio: the ratio
// and the admissible ratio.
inline constexpr UINT kTextDeflBeyondAdmissible = 21796;
// The governing case of a check no load case gave a term: instantaneous, final.
inline constexpr UINT kTextDeflNoVariableCase = 21780;
inline constexpr UINT kTextDeflNoCase = 21790;
// "... a limit L/n with n above 0 (%s)": the field of n of a check switched on without one.
inline constexpr UINT kTextDeflNoLimit = 21792;
// Why a check switched on has no value where the host searched no load cases.
inline constexpr UINT kTextDeflUnsearched = 21800;

inline constexpr std::array<UINT, 30> kDeflectionLineTexts = {
    kTextDeflPassed,     kTextDeflFailed,          kTextDeflNotAnalysed,     kTextInitDeflSymbolY,
    kTextInitDeflSymbolZ, kTextLineInstY,          kTextLineFinY,            kTextLineInstZ,
    kTextLineFinZ,       kTextLineDispX,           kTextLineDispY,           kTextPointFails,
    kTextPointPasses,    kTextNotCheckableLine,    kTextDeflNotEvaluable,    kTextDeflUnfounded,
    kTextDeflSimpleCase, kTextDeflNatureOutside,   kTextDeflDurationOutside, kTextDeflNoPsiFactors,
    kTextDeflCasesUnread, kTextDeflNoVariableCase, kTextDeflNoCase,          kTextMemberNotCheckable,
    kTextDeflNoLimit,    kTextDeflUnsearched,      kTextDeflCaseOfCombination, kTextDeflSomeCase,
    kTextDeflUncheckedPart, kTextDeflBeyondAdmissible,
};

// True when the check is switched on in the member definition and the deflection search made it:
// it found a governing case (its case text is not empty), no load case gave it a term, or the load
// cases gave it no value; or the host searched no load cases at all. A check made without a limit
// (no divisor n or member length above 0), or without a search, is active: its lines say it is not
// checkable. Any other check number, or a context without record or definition: false.
bool IsDeflectionActive(const EC5_Context& context, int check);

// The governing case the record holds for a check; for one no load case gave a term, the text
// that says so (21780 an instantaneous one of a set without a variable case, else 21790). Empty
// for another number, and for a check without a ratio.
std::string DeflectionCaseText(const EC5_Context& context, int check);

// A check as the engine checks it, whatever its case text: asked when it is switched on; its
// ratio value / (L / n), none when the check cannot be evaluated (no limit L / n, or no finite
// ratio). A check some combination could not give its value has the ratio of those that could
// where that ratio fails the deflection rule (the check fails by it), else none.
struct EC5_DeflectionRatio {
    bool asked = false;
    std::optional<double> ratio;
};
EC5_DeflectionRatio DeflectionRatioOf(const EC5_Context& context, int check);

// Whether the record holds a value of the check to show: one the load cases gave it, or the one
// of the combinations that gave it a value where that fails it (see DeflectionRatioOf).
bool DeflectionValueShown(const EC5_CalcRecord& record, const MEMB_Definition& definition, int check);

// Of a check that fails by the combinations that gave it a value beside some that could not:
// its symbol and why the others gave it none ("u fin,y: load case 3 of the combination CO2 has
// ..."). Empty for any other check.
std::string UncheckedPartText(const EC5_Context& context, int check);

// The largest ratio value / (L / n) of the checks switched on, by magnitude, first found on a tie;
// a ratio that is not a finite number (a limit too small to divide by) is left out.
double MaxDeflectionRatio(const EC5_Context& context);

// How the language texts of the formula lines (21005 to 21010, and 21770 of a line that cannot be
// evaluated) are formatted: as data with their arguments in order, or only when their conversions
// are exactly those expected (any other text gives an empty line).
enum class DeflectionFormats : unsigned char { AsData, Exactly };

// The text of a line kind (0 to 37) into out, emptied first; true when the kind's check is active
// (kinds 24 and 33: when one of their checks is). Kinds without a text: empty and false. A check
// that cannot be evaluated (no value from the load cases, no load cases searched, no limit, a
// ratio or shown length that is not finite) has no ratio and no governing case where it has no
// value; its formula line says "not checkable" and why, its verdict "Not checkable: " and why (text
// 21791). The verdict of a check that was evaluated says what its numbers say by the deflection
// rule (passed at or below 1 and the allowed ratio; the formula line compares the value with L / n,
// and where that passes and the allowed ratio does not, adds the ratio and the allowed ratio),
// whether or not the strength run of the point stopped: the deflection search is a run of its own.
// A check that fails by the combinations that gave it a value beside some that could not shows
// their value, case and verdict, which adds why the others gave none (text 21795).
bool DeflectionLines(const EC5_Context& context, int kind, std::string& out,
                     DeflectionFormats formats = DeflectionFormats::AsData);

// DeflectionLines as the module shows them: through its catalogues' deflection lines, else with
// the texts as data.
bool ModuleDeflectionLines(const EC5_Context& context, int kind, std::string& out);

// The verdict of the point's checks (report key "MemPassOrFail", the governing ratio's result
// item): fails (text 21802) when a deflection ratio that could be formed fails the deflection rule
// (hostapi/refhost/deflection_ratio_rule.h: above 1 or the allowed ratio), or, of a run that did not
// stop, a slenderness reached the limit slenderness or the governing strength ratio exceeds the
// allowed ratio; else a run that stopped is not checkable and says why (text 21791), and so is a
// check switched on whose ratio cannot be formed; otherwise passes (21801). The words speak of the point: the member's other points and its
// detailed checks are not in its results.
void MaxDeflectionLine(const EC5_Context& context, std::string& out);

}  // namespace timberfw
