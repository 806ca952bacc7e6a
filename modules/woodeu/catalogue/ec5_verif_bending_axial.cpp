// The verification line of bending, axial force and their combinations: the head of the governing
// check, chosen by force case, sign of N, cross-section or column form and the parity of the
// governing equation, then its quotient against the ratio limit and its clause.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>

#include "common/modulecore/safe_format.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_verif_values.h"
#include "modules/woodeu/catalogue/ec5_verification_lines.h"

namespace timberfw {

namespace {

using timbercommon::kZeroTolerance;

// Any is the wildcard of a table row. In the actual choice it stays only for force cases that need
// no sign of N.
enum class Axial : unsigned char { Any, Tension, Compression };
enum class Form : unsigned char { Any, CrossSection, Column };
// The parity picks the term that carries km: in the odd heads with km it is the z bending term, in
// the even ones the y term.
enum class Parity : unsigned char { Any, Odd, Even };
// How a line ends: the largest ratio of the combinations, or a quotient of its own.
enum class Tail : unsigned char { Largest, BendingY, Compression };
// The values a head shows; Bend* are the fibre-1 stresses, the governing ones in fire design.
enum class Arg : unsigned char { None, Symbol, SigT0, SigN0, BendY, BendZ, SigMyGov, SigMzGov, Ft0, Fc0, FmY, FmZ, Km, Kcy, Kcz };

// One row holds the key that selects it (force case, axial, form, parity) and the text it then
// gives. A null fireFormat suits heads whose wording comes from a symbol text, since only the
// symbol changes in fire design.
struct Head {
    BendingHead id;
    SHORT forceCase;
    Axial axial;
    Form form;
    Parity parity;
    const char* format;
    const char* fireFormat;  // null: the format, with the fire symbol
    // Both symbols are 0 in rows whose args have no Arg::Symbol; ArgText reads them for that
    // argument alone.
    UINT symbol;
    UINT fireSymbol;
    Tail tail;
    // In the order of the format's %s places. Entries left out of a row are zero-initialised to
    // Arg::None and give empty texts, so a changed format needs its args changed with it.
    std::array<Arg, 6> args;
};

using A = Arg;
using H = BendingHead;
constexpr Axial kAny = Axial::Any, kTension = Axial::Tension, kCompression = Axial::Compression;
constexpr Form kEither = Form::Any, kCross = Form::CrossSection, kColumn = Form::Column;
constexpr Parity kOdd = Parity::Odd, kEven = Parity::Even, kBoth = Parity::Any;

// The first row that matches is the line's head.
constexpr Head kHeads[] = {
    {H::Tension, 0, kAny, kEither, kBoth, "%s = %s/%s", nullptr, 21145, 21443, Tail::Largest,
     {A::Symbol, A::SigT0, A::Ft0}},
    {H::BendingY, 1, kAny, kEither, kBoth, "Sig_m,y,d/f m,y,d = %s/%s", "Sig_m,y,d,fi/f m,y,d,fi = %s/%s", 0, 0,
     Tail::BendingY, {A::BendY, A::FmY}},
    {H::BendingZ, 2, kAny, kEither, kBoth, "%s = %s/%s", nullptr, 21148, 21446, Tail::Largest,
     {A::Symbol, A::BendZ, A::FmZ}},
    {H::BiaxialOdd, 3, kAny, kEither, kOdd, "%s = %s/%s + %s*%s/%s", nullptr, 21150, 21448, Tail::Largest,
     {A::Symbol, A::BendY, A::FmY, A::Km, A::BendZ, A::FmZ}},
    {H::BiaxialEven, 3, kAny, kEither, kEven, "%s = %s*%s/%s + %s/%s", nullptr, 21149, 21447, Tail::Largest,
     {A::Symbol, A::Km, A::BendY, A::FmY, A::BendZ, A::FmZ}},
    {H::Compression, 4, kAny, kEither, kBoth, "%s = %s/%s", nullptr, 21153, 21451, Tail::Compression,
     {A::Symbol, A::SigN0, A::Fc0}},
    {H::AxialYCross, 5, kCompression, kCross, kBoth, "(Sig_c,0,d/f c,0,d)^2 + Sig_m,y,d/f m,y,d = (%s/%s)^2 + %s/%s",
     "(Sig_c,0,d,fi/f c,0,d,fi)^2 + Sig_m,y,d,fi/f m,y,d,fi = (%s/%s)^2 + %s/%s", 0, 0, Tail::Largest,
     {A::SigN0, A::Fc0, A::SigMyGov, A::FmY}},
    {H::AxialYColumnOdd, 5, kCompression, kColumn, kOdd,
     "Sig_c,0,d/(kc,y*f c,0,d) + Sig_m,y,d/f m,y,d = %s/(%s*%s) + %s/%s",
     "Sig_c,0,d,fi/(kc,y*f c,0,d,fi) + Sig_m,y,d,fi/f m,y,d,fi = %s/(%s*%s) + %s/%s", 0, 0, Tail::Largest,
     {A::SigN0, A::Kcy, A::Fc0, A::SigMyGov, A::FmY}},
    {H::AxialYColumnEven, 5, kCompression, kColumn, kEven,
     "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d = %s/(%s*%s) + %s*%s/%s",
     "Sig_c,0,d,fi/(kc,z*f c,0,d,fi) + km*Sig_m,y,d,fi/f m,y,d,fi = %s/(%s*%s) + %s*%s/%s", 0, 0, Tail::Largest,
     {A::SigN0, A::Kcz, A::Fc0, A::Km, A::SigMyGov, A::FmY}},
    {H::AxialYTension, 5, kTension, kEither, kBoth, "%s = %s/%s + %s/%s", nullptr, 21156, 21454, Tail::Largest,
     {A::Symbol, A::SigN0, A::Ft0, A::BendY, A::FmY}},
    {H::AxialZCross, 6, kCompression, kCross, kBoth, "(Sig_c,0,d/f c,0,d)^2 + Sig_m,z,d/f m,z,d = (%s/%s)^2 + %s/%s",
     "(Sig_c,0,d,fi/f c,0,d,fi)^2 + Sig_m,z,d,fi/f m,z,d,fi = (%s/%s)^2 + %s/%s", 0, 0, Tail::Largest,
     {A::SigN0, A::Fc0, A::SigMzGov, A::FmZ}},
    {H::AxialZColumnOdd, 6, kCompression, kColumn, kOdd,
     "Sig_c,0,d/(kc,y*f c,0,d) + km*Sig_m,z,d/f m,z,d = %s/(%s*%s) + %s*%s/%s",
     "Sig_c,0,d,fi/(kc,y*f c,0,d,fi) + km*Sig_m,z,d,fi/f m,z,d,fi = %s/(%s*%s) + %s*%s/%s", 0, 0, Tail::Largest,
     {A::SigN0, A::Kcy, A::Fc0, A::Km, A::SigMzGov, A::FmZ}},
    {H::AxialZColumnEven, 6, kCompression, kColumn, kEven,
     "Sig_c,0,d/(kc,z*f c,0,d) + Sig_m,z,d/f m,z,d = %s/(%s*%s) + %s/%s",
     "Sig_c,0,d,fi/(kc,z*f c,0,d,fi) + Sig_m,z,d,fi/f m,z,d,fi = %s/(%s*%s) + %s/%s", 0, 0, Tail::Largest,
     {A::SigN0, A::Kcz, A::Fc0, A::SigMzGov, A::FmZ}},
    {H::AxialZTension, 6, kTension, kEither, kBoth, "%s = %s/%s + %s/%s", nullptr, 21162, 21460, Tail::Largest,
     {A::Symbol, A::SigN0, A::Ft0, A::BendZ, A::FmZ}},
    // The heads of three terms show no numbers.
    {H::TripleCrossOdd, 7, kCompression, kCross, kOdd, "(Sig_c,0,d/f c,0,d)^2 + Sig_m,y,d/f m,y,d + km*Sig_m,z,d/f m,z,d",
     "(Sig_c,0,d,fi/f c,0,d,fi)^2 + Sig_m,y,d,fi/f m,y,d,fi + km*Sig_m,z,d,fi/f m,z,d,fi", 0, 0, Tail::Largest, {}},
    {H::TripleColumnOdd, 7, kCompression, kColumn, kOdd, "(Sig_c,0,d/kc,y*f c,0,d) + Sig_m,y,d/f m,y,d + km*Sig_m,z,d/f m,z,d",
     "(Sig_c,0,d,fi/kc,y*f c,0,d,fi) + Sig_m,y,d,fi/f m,y,d,fi + km*Sig_m,z,d,fi/f m,z,d,fi", 0, 0, Tail::Largest, {}},
    {H::TripleCrossEven, 7, kCompression, kCross, kEven, "(Sig_c,0,d/f c,0,d)^2 + km*Sig_m,y,d/f m,y,d + Sig_m,z,d/f m,z,d",
     "(Sig_c,0,d,fi/f c,0,d,fi)^2 + km*Sig_m,y,d,fi/f m,y,d,fi + Sig_m,z,d,fi/f m,z,d,fi", 0, 0, Tail::Largest, {}},
    {H::TripleColumnEven, 7, kCompression, kColumn, kEven, "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d + Sig_m,z,d/f m,z,d",
     "(Sig_c,0,d,fi/kc,z*f c,0,d,fi) + km*Sig_m,y,d,fi/f m,y,d,fi + Sig_m,z,d,fi/f m,z,d,fi", 0, 0, Tail::Largest, {}},
    {H::TripleTensionOdd, 7, kTension, kEither, kOdd, "%s", nullptr, 21173, 21471, Tail::Largest, {A::Symbol}},
    {H::TripleTensionEven, 7, kTension, kEither, kEven, "%s", nullptr, 21172, 21470, Tail::Largest, {A::Symbol}},
};

// Runs at compile time. BendingAxialLines finds a head by search but its clause by the id as
// index, so this order keeps kHeads readable side by side with a module's clause table.
constexpr bool HeadsInIdOrder()
{
    for (std::size_t i = 0; i < std::size(kHeads); ++i)
        if (static_cast<std::size_t>(kHeads[i].id) != i) return false;
    // The loop alone would accept a table that is too short; the size comparison catches an id
    // added to BendingHead without a row.
    return std::size(kHeads) == kBendingHeadCount;
}
static_assert(HeadsInIdOrder(), "one head per id, in the order of the ids");

// What selects a head besides the force case.
struct HeadChoice {
    SHORT forceCase;
    // Stays Any unless NeedsAxialForce says that the force case splits by the sign of N.
    Axial axial;
    Form form;
    Parity parity;
};

// The wildcard works on the wanted side only. An actual Any matches just a row that wants Any, so
// force case 5 with no sign of N would find no head.
template <class T>
bool Fits(T wanted, T actual)
{
    return wanted == T::Any || wanted == actual;
}

// Force case 5 with compression, column form and odd parity passes over AxialYCross because of its
// form and stops at AxialYColumnOdd, id 7, whose clause in woodeu's table is [5.2.1f]. Null means
// that no row fits.
const Head* FindHead(const HeadChoice& c)
{
    const auto* found = std::find_if(std::begin(kHeads), std::end(kHeads), [&](const Head& h) {
        return h.forceCase == c.forceCase && Fits(h.axial, c.axial) && Fits(h.form, c.form) && Fits(h.parity, c.parity);
    });
    return found == std::end(kHeads) ? nullptr : found;
}

// Read from the table itself, so a new row that asks for a sign of N is picked up without a second
// list. With the present rows it is true for force cases 5, 6 and 7.
bool NeedsAxialForce(SHORT forceCase)
{
    return std::any_of(std::begin(kHeads), std::end(kHeads),
                       [forceCase](const Head& h) { return h.forceCase == forceCase && h.axial != Axial::Any; });
}

// The equation that governs: the strength combination when its ratio is the larger, else the
// stability combination.
Parity GoverningParity(const EC5_CalcRecord& r)
{
    // On equal ratios, or when either is not a number, the comparison is false and the stability
    // index is taken. With 0.8 for strength, 0.7 for stability and CombinedIndex 3, the result is
    // Odd.
    const SHORT g = r.RatioCombined > r.RatioCombinedBuck ? r.CombinedIndex : r.CombinedBuckIndex;
    // Compared with 0 and not with 1, because the remainder of a negative odd number is -1 in C++.
    return g % 2 != 0 ? Parity::Odd : Parity::Even;
}

// The cross-section form is taken for any one of three reasons: buckling is switched off, both
// slendernesses are low, or the strength ratio is the larger. The last uses the same strict
// comparison as GoverningParity, so a governing strength equation is never shown with a column
// head.
Form CombinationForm(const EC5_CalcRecord& r, const BendingLineTable& table)
{
    // The two limits differ at the boundary. With both at 0.5, slendernesses of 0.50 about y and
    // 0.49 about z count as low, but 0.50 about z does not.
    const bool noColumn = HasFlag(r.CheckFlags, kFlagNoBuckling) ||
                          (r.LamRelY <= table.lamRelColumnY && r.LamRelZ < table.lamRelColumnZ) ||
                          r.RatioCombined > r.RatioCombinedBuck;
    return noColumn ? Form::CrossSection : Form::Column;
}

// Turns one argument of a head into its text. The switch has no default, and Arg::None leaves it
// for the empty string at the end.
std::string ArgText(const EC5_VerifValues& v, const Head& head, Arg arg)
{
    const EC5_CalcRecord& r = v.Record();
    const bool fire = v.Fire();
    switch (arg) {
    case Arg::None: break;
    case Arg::Symbol: return v.Text(fire ? head.fireSymbol : head.symbol);
    // The record's axial stresses are already those of the net section in tension.
    case Arg::SigT0: return v.Stress(r.SigT0d);
    case Arg::SigN0: return v.Stress(r.SigN0d);
    // BendY and BendZ change from the fibre-1 stress to the governing one in fire design, while
    // SigMyGov and SigMzGov read the governing stress in both situations. Swapping them in a row
    // changes the number shown in normal design only.
    case Arg::BendY: return v.Stress(fire ? r.SigMyGov : r.SigMyd1);
    case Arg::BendZ: return v.Stress(fire ? r.SigMzGov : r.SigMzd1);
    case Arg::SigMyGov: return v.Stress(r.SigMyGov);
    case Arg::SigMzGov: return v.Stress(r.SigMzGov);
    case Arg::Ft0: return v.Stress(r.Ft0d);
    case Arg::Fc0: return v.Stress(r.Fc0d);
    case Arg::FmY: return v.Stress(r.FmYd);
    case Arg::FmZ: return v.Stress(r.FmZd);
    case Arg::Km: return v.Factor(r.Km);
    case Arg::Kcy: return v.Factor(r.Kcy);
    case Arg::Kcz: return v.Factor(r.Kcz);
    }
    return std::string();
}

std::string HeadText(const EC5_VerifValues& v, const Head& head)
{
    // All six texts are passed whatever the head. The formats use from none (the triple
    // compression heads) to six (the biaxial heads).
    std::array<std::string, 6> texts;
    std::transform(head.args.begin(), head.args.end(), texts.begin(),
                   [&](Arg arg) { return ArgText(v, head, arg); });
    const char* format = v.Fire() && head.fireFormat != nullptr ? head.fireFormat : head.format;
    return modulecore::SafeFormat(format, {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
}

// The largest of the axial and combination ratios, by signed value; a ratio that is not finite
// governs, so that it never reads as passed.
double LargestRatio(const EC5_CalcRecord& r)
{
    double largest = r.RatioAxial;
    // Once a ratio that is not finite is held, no finite one replaces it: 0.4, NaN, 0.9 gives NaN.
    // Among finite ratios the sign counts, so -0.9 loses to 0.2 and a negative result means that
    // all three are negative.
    for (double ratio : {r.RatioCombined, r.RatioCombinedBuck})
        if (!std::isfinite(ratio) || (std::isfinite(largest) && ratio > largest)) largest = ratio;
    return largest;
}

std::string TailText(const EC5_VerifValues& v, const Head& head, const char* clause)
{
    const EC5_CalcRecord& r = v.Record();
    switch (head.tail) {
    case Tail::Largest: {
        const double ratio = LargestRatio(r);
        // The bars mark a negative ratio as a magnitude; otherwise blanks keep their places, so
        // the line has the same spacing either way.
        const std::string bar = ratio < 0.0 ? "|" : " ";
        return modulecore::SafeFormat(" = %c %s %c %c %s  %s",
                                      {bar, v.Quotient(ratio), bar, v.Comparison(ratio), v.Limit(), clause});
    }
    case Tail::BendingY: {
        // Divides the same stress and strength that the BendingY head shows, with the same switch
        // for fire design as Arg::BendY, so head and quotient agree. Changing one choice needs the
        // other changed too.
        const double q = LineQuotient(v.Fire() ? r.SigMyGov : r.SigMyd1, r.FmYd);
        return modulecore::SafeFormat(" = %s %c %s   %s",
                                      {v.Quotient(std::fabs(q)), v.Comparison(q), v.Limit(), clause});
    }
    case Tail::Compression: {
        // Taken from the stress and strength of the head, without kc. The reduced check of force
        // case 4 is the stability line, which shows RatioAxial with kc.
        const double q = LineQuotient(r.SigN0d, r.Fc0d);
        return modulecore::SafeFormat("  = %s %c %s   %s", {v.Quotient(q), v.Comparison(q), v.Limit(), clause});
    }
    }
    return std::string();
}

}  // namespace

// Selects the head first and formats afterwards. Since the output is emptied at the start, each
// early return leaves an empty line and not the text of an earlier call.
void BendingAxialLines(const EC5_Context& context, const BendingLineTable& table, std::string& out)
{
    out.clear();
    const EC5_CalcRecord* record = context.Record();
    if (record == nullptr) return;
    // Form and parity are worked out for every force case; rows that do not depend on them hold
    // Any and ignore them.
    HeadChoice choice{record->ForceCase, Axial::Any, CombinationForm(*record, table), GoverningParity(*record)};
    // The host is asked only when the head depends on the sign of N, so pure bending, tension and
    // compression lines do not need its force. When it is needed and cannot be read, the line
    // stays empty, as no head could be chosen.
    if (NeedsAxialForce(choice.forceCase)) {
        EC5_HostData* host = context.HostData();
        if (host == nullptr) return;
        const std::optional<double> n = ReadPointForce(*host, &EC5_HostData::GetForceFX);
        if (!n) return;
        // Compression as the engine took it: N above the zero tolerance.
        choice.axial = *n > kZeroTolerance ? Axial::Compression : Axial::Tension;
    }
    // No force (case 8) and a case outside the table have no line.
    const Head* head = FindHead(choice);
    if (head == nullptr) return;
    const EC5_VerifValues values(context, *record);
    // A module's table may leave clauses unset; they are then null, and the line below puts an
    // empty text in their place.
    const char* clause = table.clauses[static_cast<std::size_t>(head->id)];
    out = HeadText(values, *head) + TailText(values, *head, clause != nullptr ? clause : "");
    // Comes last because it takes the finished line; the assignment above would overwrite anything
    // it had put in the output.
    MarkNotCheckable(context, out);
}

// Clauses of ENV 1995-1-1 in square brackets; below both slenderness limits no column check is
// made (the limits as the results have always read them).
void BendingAxialLines(const EC5_Context& context, std::string& out)
{
    // Clauses go by position, in the order of BendingHead: the first is Tension, the last
    // TripleTensionEven. An entry dropped in the middle still compiles, but shifts the later
    // clauses to the wrong heads and leaves the last one null.
    static constexpr BendingLineTable kEu5Table{
        .clauses = {"[5.1.2]", "[5.1.6b]", "[5.1.6a]", "[5.1.6b]", "[5.1.6a]", "[5.2.1]", "[5.1.10a]",
                    "[5.2.1f]", "[5.2.1e]", "[5.1.9a]", "[5.1.10b]", "[5.2.1f]", "[5.2.1e]", "[5.1.9b]",
                    "[5.1.10a]", "[5.2.1f]", "[5.1.10b]", "[5.2.1e]", "[5.1.9b]", "[5.1.9b]"},
        .lamRelColumnY = 0.5,
        .lamRelColumnZ = 0.5,
    };
    BendingAxialLines(context, kEu5Table, out);
}

}  // namespace timberfw
