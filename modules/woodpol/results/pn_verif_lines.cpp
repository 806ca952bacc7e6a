// The verification lines: line 1 over a table of its formulas by stress case and alternative,
// lines 2 to 4 by their few shapes. Every number is a unit-service text; a quotient whose divisor
// is at or below 1e-12 is no number and prints empty, and is never within its limit.
#include "modules/woodpol/results/pn_verif_lines.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "common/codefw/calc/buckling_left_out.h"
#include "common/codefw/results/check_line.h"
#include "common/codefw/results/result_item.h"
#include "common/modulecore/safe_format.h"
#include "modules/woodpol/calc/pn_flags.h"
#include "modules/woodpol/results/pn_items_rules.h"

namespace woodpol {
namespace verif_lines {
namespace {

using codefw::TAB_Results;

// The same threshold serves as zero for divisors, for the axial force, for the shear forces and
// for the moment, so changing it moves which lines appear as well as which quotients are formed.
constexpr double kVerifSmall = 1e-12;
// Unit kind of each printed stress and strength; kVerifPlain is the kind of factors, ratios and
// the limit.
constexpr int kVerifStress = 9;
constexpr int kVerifPlain = 0;
// "(kc,%s = 1: buckling about %s not asked)", the axis twice.
constexpr int kTextKcLeftOut = 21493;

// The values a line-1 formula prints, absolute: the fire variant prints the governing bending
// stresses in place of those of the section's first fibre.
enum class Arg : unsigned char { Text, SigT, SigC, BendY, BendZ, Ft, Fc, FmY, FmZ, Km, KcY, KcZ };

// Which line-1 formula a stress case shows: by the sign of N, by the governing alternative and by
// the parity of the governing formula's index.
enum class Form : unsigned char { Any, Tension, Strength, Stability };
// Taken from the remainder by 2 of the governing candidate's index; a row marked Any accepts both.
enum class Parity : unsigned char { Any, Odd, Even };

struct Line1Row {
    SHORT stressCase;
    Form form;
    Parity parity;
    std::string_view clause;
    std::string_view fireClause;
    // The number is only loaded when the args contain Arg::Text, so a row with 0 must not list
    // that argument; its pattern spells the head out instead.
    int text;      // the formula head's language text; 0 for none
    int fireText;
    // Both patterns are filled from the same args, so they need the same placeholders in the same
    // order.
    std::string_view pattern;
    std::string_view firePattern;
    // In the order of the pattern's placeholders. Unused places are zero, which is Arg::Text, so
    // nothing may read beyond argCount.
    std::array<Arg, 6> args;
    // Must equal the number of placeholders. Format has branches for 0, 1, 3, 4 and 5 and treats
    // anything else as 6, so a row with 2 arguments would need a branch of its own.
    unsigned char argCount;
};

constexpr std::string_view kClauseStrength = "[4.1.7(1)]";
constexpr std::string_view kClauseStability = "[4.2.1(3)]";
constexpr std::string_view kClauseTension = "[4.1.6]";
constexpr std::string_view kClauseBending = "[4.1.5(1)]";
// The shared heads take 3, 5 and 6 arguments, and the first is the loaded head text.
constexpr std::string_view kHeadOne = "%s = %s/%s";
constexpr std::string_view kHeadTwo = "%s = %s/%s + %s/%s";
constexpr std::string_view kHeadKcTwo = "%s = %s/(%s*%s) + %s/%s";

using A = Arg;
// Every row ends in the tail of the governing ratio.
constexpr Line1Row kLine1Rows[] = {
    {0, Form::Any, Parity::Any, "[4.1.1]", kClauseTension, 21145, 21443, kHeadOne, kHeadOne,
     {A::Text, A::SigT, A::Ft}, 3},
    {2, Form::Any, Parity::Any, kClauseBending, kClauseBending, 21148, 21446, kHeadOne, kHeadOne,
     {A::Text, A::BendZ, A::FmZ}, 3},
    {3, Form::Any, Parity::Odd, kClauseBending, kClauseBending, 21149, 21447, "%s = %s*%s/%s + %s/%s",
     "%s = %s*%s/%s + %s/%s", {A::Text, A::Km, A::BendY, A::FmY, A::BendZ, A::FmZ}, 6},
    {3, Form::Any, Parity::Even, kClauseBending, kClauseBending, 21150, 21448, "%s = %s/%s + %s*%s/%s",
     "%s = %s/%s + %s*%s/%s", {A::Text, A::BendY, A::FmY, A::Km, A::BendZ, A::FmZ}, 6},
    {5, Form::Tension, Parity::Any, kClauseTension, kClauseTension, 21156, 21454, kHeadTwo, kHeadTwo,
     {A::Text, A::SigC, A::Ft, A::BendY, A::FmY}, 5},
    {5, Form::Strength, Parity::Any, kClauseStrength, kClauseStrength, 0, 0,
     "(Sig_c,0,d/f c,0,d)^2 + Sig_m,y,d/f m,y,d = (%s/%s)^2 + %s/%s",
     "(Sig_c,0,d,fi/f c,0,d,fi)^2 + Sig_m,y,d,fi/f m,y,d,fi = (%s/%s)^2 + %s/%s", {A::SigC, A::Fc, A::BendY, A::FmY},
     4},
    {5, Form::Stability, Parity::Odd, kClauseStability, kClauseStability, 0, 0,
     "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d = %s/(%s*%s) + %s*%s/%s",
     "Sig_c,0,d,fi/(kc,z*f c,0,d,fi) + km*Sig_m,y,d,fi/f m,y,d,fi = %s/(%s*%s) + %s*%s/%s",
     {A::SigC, A::KcZ, A::Fc, A::Km, A::BendY, A::FmY}, 6},
    {5, Form::Stability, Parity::Even, kClauseStability, kClauseStability, 21157, 21455, kHeadKcTwo, kHeadKcTwo,
     {A::Text, A::SigC, A::KcY, A::Fc, A::BendY, A::FmY}, 6},
    {6, Form::Tension, Parity::Any, kClauseTension, kClauseTension, 21162, 21460, kHeadTwo, kHeadTwo,
     {A::Text, A::SigC, A::Ft, A::BendZ, A::FmZ}, 5},
    {6, Form::Strength, Parity::Any, kClauseStrength, kClauseStrength, 0, 0,
     "(Sig_c,0,d/f c,0,d)^2 + Sig_m,z,d/f m,z,d = (%s/%s)^2 + %s/%s",
     "(Sig_c,0,d,fi/f c,0,d,fi)^2 + Sig_m,z,d,fi/f m,z,d,fi = (%s/%s)^2 + %s/%s", {A::SigC, A::Fc, A::BendZ, A::FmZ},
     4},
    {6, Form::Stability, Parity::Odd, kClauseStability, kClauseStability, 21163, 21461, kHeadKcTwo, kHeadKcTwo,
     {A::Text, A::SigC, A::KcZ, A::Fc, A::BendZ, A::FmZ}, 6},
    {6, Form::Stability, Parity::Even, kClauseStability, kClauseStability, 0, 0,
     "Sig_c,0,d/(kc,y*f c,0,d) + km*Sig_m,z,d/f m,z,d = %s/(%s*%s) + %s*%s/%s",
     "Sig_c,0,d,fi/(kc,y*f c,0,d,fi) + km*Sig_m,z,d,fi/f m,z,d,fi = %s/(%s*%s) + %s*%s/%s",
     {A::SigC, A::KcY, A::Fc, A::Km, A::BendZ, A::FmZ}, 6},
    {7, Form::Tension, Parity::Odd, kClauseTension, kClauseTension, 21172, 21470, "%s", "%s", {A::Text}, 1},
    {7, Form::Strength, Parity::Odd, kClauseStrength, kClauseStrength, 0, 0,
     "(Sig_c,0,d/f c,0,d)^2 + km*Sig_m,y,d/f m,y,d + Sig_m,z,d/f m,z,d",
     "(Sig_c,0,d,fi/f c,0,d,fi)^2 + km*Sig_m,y,d,fi/f m,y,d,fi + Sig_m,z,d,fi/f m,z,d,fi", {}, 0},
    {7, Form::Stability, Parity::Odd, kClauseStability, kClauseStability, 0, 0,
     "(Sig_c,0,d/kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d + Sig_m,z,d/f m,z,d",
     "(Sig_c,0,d,fi/kc,z*f c,0,d,fi) + km*Sig_m,y,d,fi/f m,y,d,fi + Sig_m,z,d,fi/f m,z,d,fi", {}, 0},
    {7, Form::Tension, Parity::Even, kClauseTension, kClauseTension, 21173, 21471, "%s", "%s", {A::Text}, 1},
    {7, Form::Strength, Parity::Even, kClauseStrength, kClauseStrength, 0, 0,
     "(Sig_c,0,d/f c,0,d)^2 + Sig_m,y,d/f m,y,d + km*Sig_m,z,d/f m,z,d",
     "(Sig_c,0,d,fi/f c,0,d,fi)^2 + Sig_m,y,d,fi/f m,y,d,fi + km*Sig_m,z,d,fi/f m,z,d,fi", {}, 0},
    {7, Form::Stability, Parity::Even, kClauseStability, kClauseStability, 0, 0,
     "(Sig_c,0,d/kc,y*f c,0,d) + Sig_m,y,d/f m,y,d + km*Sig_m,z,d/f m,z,d",
     "(Sig_c,0,d,fi/kc,y*f c,0,d,fi) + Sig_m,y,d,fi/f m,y,d,fi + km*Sig_m,z,d,fi/f m,z,d,fi", {}, 0},
};

// A point's values as the lines read them.
struct VerifPoint {
    // The point holds references only, so it must not outlive the results it was built from;
    // PnVerifLine makes one for each call.
    TAB_Results& results;
    const CODE_Result& rec;
    bool fire;
};

std::string Number(VerifPoint& p, int kind, double value) { return codefw::ValueText(p.results, kind, value); }
// The sign is dropped for printing: a stress of -5.2 is shown as 5.2. Factor does the same, while
// Ratio keeps the sign.
std::string Stress(VerifPoint& p, double value) { return Number(p, kVerifStress, std::fabs(value)); }
std::string Factor(VerifPoint& p, double value) { return Number(p, kVerifPlain, std::fabs(value)); }
std::string Ratio(VerifPoint& p, double value) { return Number(p, kVerifPlain, value); }
std::string Limit(VerifPoint& p) { return Ratio(p, p.rec.LimitRatio); }

// '<' only when |ratio| is below the limit; a ratio that is no number never is.
std::string Sign(VerifPoint& p, double ratio)
{
    return std::string(1, codefw::ComparisonChar(std::fabs(ratio), p.rec.LimitRatio));
}

// value / divisor; no number when the divisor is at or below 1e-12.
double Quotient(double value, double divisor)
{
    // The divisor is tested by magnitude, so a negative one still divides and only a value within
    // 1e-12 of zero gives NaN. That NaN then fails the comparison in Sign, so such a line never
    // shows '<'.
    return std::fabs(divisor) > kVerifSmall ? value / divisor : std::nan("");
}

double BendingY(const VerifPoint& p) { return p.fire ? p.rec.GovSigmaMy : p.rec.SigmaMy1; }
double BendingZ(const VerifPoint& p) { return p.fire ? p.rec.GovSigmaMz : p.rec.SigmaMz1; }

std::string ArgText(VerifPoint& p, const Line1Row& row, Arg arg)
{
    const CODE_Result& r = p.rec;
    switch (arg) {
    // Loaded by number from the row, so this is the one argument that depends on the row and not
    // just on the record.
    case Arg::Text: return p.results.LoadText(p.fire ? row.fireText : row.text);
    case Arg::SigT: return Stress(p, r.SigmaT);
    case Arg::SigC: return Stress(p, r.SigmaC);
    case Arg::BendY: return Stress(p, BendingY(p));
    case Arg::BendZ: return Stress(p, BendingZ(p));
    case Arg::Ft: return Stress(p, r.FtD);
    case Arg::Fc: return Stress(p, r.FcD);
    case Arg::FmY: return Stress(p, r.FmYD);
    case Arg::FmZ: return Stress(p, r.FmZD);
    case Arg::Km: return Factor(p, r.Km);
    case Arg::KcY: return Factor(p, r.KcY);
    case Arg::KcZ: return Factor(p, r.KcZ);
    }
    return {};
}

// SafeFormat takes its arguments as a braced list, whose length is fixed in the source, hence one
// branch for each argument count in the table.
std::string Format(std::string_view pattern, const std::array<std::string, 6>& a, std::size_t count)
{
    switch (count) {
    case 0: return modulecore::SafeFormat(pattern, {});
    case 1: return modulecore::SafeFormat(pattern, {a[0]});
    case 3: return modulecore::SafeFormat(pattern, {a[0], a[1], a[2]});
    case 4: return modulecore::SafeFormat(pattern, {a[0], a[1], a[2], a[3]});
    case 5: return modulecore::SafeFormat(pattern, {a[0], a[1], a[2], a[3], a[4]});
    default: return modulecore::SafeFormat(pattern, {a[0], a[1], a[2], a[3], a[4], a[5]});
    }
}

// The comparison is strict, so at equal ratios the member check counts as governing.
bool StrengthGoverns(const CODE_Result& r) { return r.RatioSection > r.RatioMember; }

Form FormOf(VerifPoint& p)
{
    const CODE_Result& r = p.rec;
    // Only cases 5, 6 and 7 have rows split by form; the others must get Any, which is how their
    // rows are keyed.
    if (r.StressCase != 5 && r.StressCase != 6 && r.StressCase != 7) return Form::Any;
    // Zero and negative axial forces both land here, so the two forms below are reached only with
    // a force of at least 1e-12.
    if (items::AxialForce(p.results) < kVerifSmall) return Form::Tension;
    // Case 7 takes the strength form in three ways: flexural buckling flagged off, both relative
    // slendernesses at most 0.5, or the section ratio larger. With 0.4 and 0.5 it is Strength even
    // if RatioMember is 0.8 against a RatioSection of 0.6; with 0.4 and 0.51 those ratios give
    // Stability. Cases 5 and 6 go by the ratios alone.
    const bool strength = r.StressCase == 7
                              ? (r.Flags & kFlagNoFlexuralBuckling) != 0 ||
                                    (r.LambdaRelY <= 0.5 && r.LambdaRelZ <= 0.5) || StrengthGoverns(r)
                              : StrengthGoverns(r);
    return strength ? Form::Strength : Form::Stability;
}

const Line1Row* FindLine1Row(VerifPoint& p)
{
    const CODE_Result& r = p.rec;
    // The index comes from the larger ratio even where FormOf chose the strength form for another
    // reason, so in case 7 a strength row can be picked by the parity of MemberCandidate.
    const SHORT index = StrengthGoverns(r) ? r.SectionCandidate : r.MemberCandidate;
    const Parity parity = index % 2 != 0 ? Parity::Odd : Parity::Even;
    const Form form = FormOf(p);
    // Parity::Any in a row is a wildcard, but Form::Any is not: it matches only when FormOf
    // returned Any. For example, case 5 with a compressive force, RatioSection 0.4, RatioMember
    // 0.7 and MemberCandidate 3 gives Stability and Odd, which is the row with kc,z and km.
    for (const Line1Row& row : kLine1Rows)
        if (row.stressCase == r.StressCase && row.form == form && (row.parity == Parity::Any || row.parity == parity))
            return &row;
    // Reached for a stress case without rows; Line1 then returns an empty line.
    return nullptr;
}

// " (kc,z = 1: buckling about z not asked)" for each axis the member leaves out of buckling on
// purpose: a buckling line's ratio is formed with its factor 1.
std::string LeftOutNotes(VerifPoint& p)
{
    std::string notes;
    for (const char axis : {'y', 'z'}) {
        // Judged for each axis on its own, so a member may get no note, one or two, with y before
        // z.
        if (codefw::LeftOutOfFlags(p.rec.Flags, axis) == codefw::LeftOut::No) continue;
        const std::string name(1, axis);
        // Each note brings its own leading space, so callers can append the result directly, and
        // an empty result leaves no gap.
        notes += " " + modulecore::SafeFormat(p.results.LoadText(kTextKcLeftOut), {name, name});
    }
    return notes;
}

// " = |g| c limit  clause" of the governing ratio: a negative one between bars.
std::string Tail(VerifPoint& p, std::string_view clause)
{
    const CODE_Result& r = p.rec;
    // The largest of the three signed ratios, not the largest magnitude: -0.5, -0.2 and -0.4 give
    // -0.2, which is printed between bars and compared with the limit as 0.2.
    double g = r.RatioAxial > r.RatioSection ? r.RatioAxial : r.RatioSection;
    if (r.RatioMember > g) g = r.RatioMember;
    const std::string bar(1, g < 0.0 ? '|' : ' ');
    // The bar is a blank for a ratio of zero or more, so the layout is the same with and without
    // bars.
    return modulecore::SafeFormat(" = %c %s %c %c %s  %s", {bar, Ratio(p, g), bar, Sign(p, g), Limit(p), clause});
}

std::string BendingOnlyLine(VerifPoint& p)
{
    const CODE_Result& r = p.rec;
    // Formed from the stress and strength printed beside it, not read from the record: a stress of
    // -9 over a strength of 15 gives 0.6.
    const double ratio = std::fabs(Quotient(BendingY(p), r.FmYD));
    const std::string_view pattern = p.fire ? "Sig_m,y,d,fi/f m,y,d,fi = %s/%s = %s %c %s   %s"
                                            : "Sig_m,y,d/f m,y,d = %s/%s = %s %c %s   %s";
    return modulecore::SafeFormat(pattern, {Stress(p, BendingY(p)), Stress(p, r.FmYD), Ratio(p, ratio),
                                            Sign(p, ratio), Limit(p), kClauseBending});
}

std::string CompressionOnlyLine(VerifPoint& p)
{
    const CODE_Result& r = p.rec;
    const double ratio = Quotient(r.SigmaC, r.FcD);
    return modulecore::SafeFormat("%s = %s/%s  = %s %c %s   %s",
                                  {p.results.LoadText(p.fire ? 21451 : 21153), Stress(p, r.SigmaC), Stress(p, r.FcD),
                                   Ratio(p, ratio), Sign(p, ratio), Limit(p), p.fire ? "[4.1.3(1)]" : "[4.1.3]"});
}

std::string Line1(VerifPoint& p)
{
    // Cases 1 and 4 have no rows in the table. Their lines form their own ratio, while the table's
    // lines end in the governing ratio of the record.
    if (p.rec.StressCase == 1) return BendingOnlyLine(p);
    if (p.rec.StressCase == 4) return CompressionOnlyLine(p);
    const Line1Row* row = FindLine1Row(p);
    if (!row) return {};
    std::array<std::string, 6> args;
    // Only the first argCount texts are filled; the rest stay empty, and Format does not pass them
    // on.
    for (std::size_t i = 0; i < row->argCount; ++i) args[i] = ArgText(p, *row, row->args[i]);
    const std::string_view clause = p.fire ? row->fireClause : row->clause;
    // Only the stability formulas contain a kc factor, so only they need to say that one was set
    // to 1. The note stands between the formula and its ratio.
    const std::string notes = row->form == Form::Stability ? LeftOutNotes(p) : std::string{};
    return Format(p.fire ? row->firePattern : row->pattern, args, row->argCount) + notes + Tail(p, clause);
}

// "head = sigma/(k*f)notes = ratio c limit   clause" of lateral or column buckling.
std::string BucklingLine(VerifPoint& p, int text, double stress, double factor, double strength, double ratio,
                         std::string_view clause, const std::string& notes = {})
{
    // The ratio is the record's own and is not formed again from the stress, factor and strength
    // printed before it.
    return modulecore::SafeFormat("%s = %s/(%s*%s)%s = %s %c %s   %s",
                                  {p.results.LoadText(text), Stress(p, stress), Factor(p, factor), Stress(p, strength),
                                   notes, Ratio(p, ratio), Sign(p, ratio), Limit(p), clause});
}

std::string Line2(VerifPoint& p)
{
    const CODE_Result& r = p.rec;
    const SHORT c = r.StressCase;
    if (c == 1 || c == 3 || c == 5 || c == 7) {
        // Either reason is enough to drop the line: lateral buckling not asked in the definition,
        // or flagged off in the record.
        if (items::Def(p.results).LaterBuck == 0 || (r.Flags & kFlagNoLateralBuckling) != 0) return {};
        return BucklingLine(p, p.fire ? 21445 : 21147, BendingY(p), r.Kcrit, r.FmYD, r.RatioBendingY, "[4.2.2(1)]");
    }
    // With the flag set there is no column buckling to show. With only one axis left out the line
    // stays, and LeftOutNotes names that axis.
    if (c == 4 && (r.Flags & kFlagNoFlexuralBuckling) == 0)
        return BucklingLine(p, p.fire ? 21452 : 21154, r.SigmaC, r.Kc, r.FcD, r.RatioAxial, "[4.1.3(1)]",
                            LeftOutNotes(p));
    return {};
}

constexpr std::string_view kShearClause = "[4.1.8.1(1)]";

std::string ShearPart(VerifPoint& p, std::string_view pattern, double tau, double ratio, std::string_view clause)
{
    // The clause is handed over in every call, but the pattern of the first half of a two-shear
    // line has no place for it, so that call passes an empty one.
    return modulecore::SafeFormat(pattern, {Stress(p, tau), Number(p, kVerifStress, p.rec.FvD), Ratio(p, ratio),
                                            Sign(p, ratio), Limit(p), clause});
}

std::string Line3(VerifPoint& p)
{
    const CODE_Result& r = p.rec;
    // The shear forces decide which parts appear, not the stresses: with no force in y and 12 in z
    // only the z part is shown, and with neither the line is empty.
    const bool qy = std::fabs(items::ShearY(p.results)) > kVerifSmall;
    const bool qz = std::fabs(items::ShearZ(p.results)) > kVerifSmall;
    const std::string_view y = p.fire ? "Tau y,d,fi/f v,d,fi = %s/%s = %s %c %s" : "Tau y,d/f v,d = %s/%s = %s %c %s";
    const std::string_view z = p.fire ? "Tau z,d,fi/f v,d,fi = %s/%s = %s %c %s" : "Tau z,d/f v,d = %s/%s = %s %c %s";
    // With both forces the two parts share one line: y is followed by a wide gap, and the clause
    // appears once, after z. A part standing alone carries the clause itself.
    const std::string yOpen = std::string(y) + "        ";
    const std::string yAlone = std::string(y) + "    %s";
    const std::string zEnd = std::string(z) + "   %s";
    const std::string zAlone = std::string(z) + "    %s";
    if (qy && qz)
        return ShearPart(p, yOpen, r.TauY, r.RatioShearY, {}) + ShearPart(p, zEnd, r.TauZ, r.RatioShearZ, kShearClause);
    if (qy) return ShearPart(p, yAlone, r.TauY, r.RatioShearY, kShearClause);
    if (qz) return ShearPart(p, zAlone, r.TauZ, r.RatioShearZ, kShearClause);
    return {};
}

// "Sig/f  = ratio c limit" of the tapered beam, values as stored.
std::string TaperPart(VerifPoint& p, std::string_view head, double stress, double strength, double ratio)
{
    // The head becomes part of the format pattern, so it must not contain a percent sign. Stress
    // and strength go through Number and keep their signs, unlike in the other lines.
    return modulecore::SafeFormat(std::string(head) + " = %s/%s  = %s %c %s",
                                  {Number(p, kVerifStress, stress), Number(p, kVerifStress, strength), Ratio(p, ratio),
                                   Sign(p, ratio), Limit(p)});
}

std::string Line4(VerifPoint& p)
{
    const CODE_Result& r = p.rec;
    const double my = items::MomentY(p.results);
    // The line needs a verified taper, a moment that is not zero and a FireCase other than 1.
    // Dropping the zero moment here is what lets the code below work with its sign alone.
    if (r.FireCase == 1 || items::Def(p.results).DoVerify != 1 || std::fabs(my) <= kVerifSmall) return {};
    constexpr std::string_view kEdgeC = "Sig_m,alf,d/f m,alf,dc";
    constexpr std::string_view kEdgeT = "Sig_m,alf,d/f m,alf,dt";
    constexpr std::string_view kGap = "      ";
    constexpr std::string_view kEnd = "     [4.2.3]";
    if (items::Def(p.results).CurveType == 1) {
        // With CurveType 1 the line pairs the straight edge, which has RatioTaper2, with the
        // tapered edge, which has RatioTaper1.
        const std::string straight = TaperPart(p, "Sig_m,0,d/f m,d", r.SigmaTaperStraight, r.FmYD, r.RatioTaper2);
        // The sign of the moment decides whether the tapered edge is set against its compression
        // or its tension strength; the stress and the ratio are the same fields either way.
        const std::string edge = my > 0.0 ? TaperPart(p, kEdgeC, r.SigmaTaperEdge, r.FmAlphaCD, r.RatioTaper1)
                                          : TaperPart(p, kEdgeT, r.SigmaTaperEdge, r.FmAlphaTD, r.RatioTaper1);
        return straight + std::string(kGap) + edge + std::string(kEnd);
    }
    // Otherwise both strengths are shown for the same edge stress, and RatioTaper1 belongs to
    // compression for a positive moment and to tension for a negative one. A moment of -40
    // therefore prints RatioTaper2 in the compression part and RatioTaper1 in the tension part.
    const double rc = my > 0.0 ? r.RatioTaper1 : r.RatioTaper2;
    const double rt = my < 0.0 ? r.RatioTaper1 : r.RatioTaper2;
    return TaperPart(p, kEdgeC, r.SigmaTaperEdge, r.FmAlphaCD, rc) + std::string(kGap) +
           TaperPart(p, kEdgeT, r.SigmaTaperEdge, r.FmAlphaTD, rt) + std::string(kEnd);
}

}  // namespace
}  // namespace verif_lines

// Tests run from the cheapest to the most specific: the number, a refused point, an unchecked
// record. Only then is the point bundled into a VerifPoint and passed to the builder of its line,
// and each builder returns an empty text when its check does not apply.
std::string PnVerifLine(codefw::TAB_Results& results, int number)
{
    using namespace verif_lines;
    if (number < 1 || number > 4) return {};
    if (items::Refused(results)) return number == 1 ? items::RefusalText(results) : std::string{};
    // A record no check wrote holds a reset record's values, not results.
    if (!items::Checked(results)) return {};
    // Any FireCase other than 0 selects the fire texts, patterns and bending stresses.
    VerifPoint p{results, items::Rec(results), items::Rec(results).FireCase != 0};
    switch (number) {
    case 1: return Line1(p);
    case 2: return Line2(p);
    case 3: return Line3(p);
    default: return Line4(p);
    }
}

}  // namespace woodpol
