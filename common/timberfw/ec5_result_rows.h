// The rows of the results table as data: for each row code its group, its five cells and the
// condition under which it is shown. A cell is one of up to four texts picked by a choice
// (fire design, compression, built-up column, ...); a value is a record field, a host material
// datum or a small computation, shown with a value kind, plain, or as a state text.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/com/types.h"

struct MEMB_Definition;

namespace timberfw {

class EC5_Context;
class EC5_HostData;
struct EC5_CalcRecord;

// What a row reads: the record and definition (their constructed state when the context has
// none) and the host data (null when the context has none).
struct RowInputs {
    const EC5_Context& context;
    const EC5_CalcRecord& record;
    const MEMB_Definition& definition;
    EC5_HostData* host;
};

// Which of a cell's texts applies.
enum class Choice : unsigned char {
    kFirst,           // always the first
    kFire,            // fire design ? 0 : 1
    kReduced,         // reduced properties ? 0 : 1
    kRoundedReduced,  // reduced properties and round corners both 1 ? 0 : 1
    kFireMethod,      // cross-section 0; reduced properties, sharp corners 1; round corners 2
    kCompression,     // N > 0 ? 0 : 1
    kCompressionFire, // compression: fire 0, else 1; otherwise: fire 2, else 3
    kMyGovDiffers,    // SigMyGov differs from SigMyd2 ? 0 : 1
    kMzGovDiffers,
    kBuiltUpY,        // BuckLay not 0 ? 0 : 1
    kBuiltUpZ,
    kTaperedEdge,     // row 49: angle form 0, apex form 1
    kShortTerm,       // HostShortB not 0 ? 0 : 1
    kServiceClass,    // class 1 -> 0, 2 -> 1, other -> 2
    kSide0,           // side protection bit set ? 0 : 1
    kSide1,
    kSide2,
    kSide3,
    kMoistureFull,    // MoisFull not 0 ? 0 : 1
    kMaterialKind,    // host datum 1: solid timber 0, glulam 1, other 2
};

enum class TextKind : unsigned char {
    kNone,           // empty
    kResource,       // language text
    kLiteral,        // symbol, unit or clause reference written here
    kMemberVerdict,  // the member's verdict line
};

struct TextSource {
    TextKind kind = TextKind::kNone;
    UINT id = 0;
    const char* literal = nullptr;
};

struct TextCell {
    Choice choice = Choice::kFirst;
    std::array<TextSource, 4> options{};
};

enum class ValueForm : unsigned char {
    kNone,   // empty cell
    kKind,   // multiplied by the kind's factor, formatted with the format kind
    kPlain,  // as stored, formatted with kind 10
    kState,  // one of the state texts
};

struct ValueSource {
    ValueForm form = ValueForm::kNone;
    int kind = 0;
    int formatKind = 0;
    double EC5_CalcRecord::*field = nullptr;   // a record field, or
    LONG datum = 0;                            // a host material datum (when above 0), or
    double (*compute)(const RowInputs&) = nullptr;  // a computed value
    TextCell state{};
};

enum class UnitForm : unsigned char { kNone, kOfKind, kLiteral };

struct UnitSource {
    UnitForm form = UnitForm::kNone;
    const char* literal = nullptr;
};

// When a row is shown.
enum class Shown : unsigned char {
    kAlways,
    kNever,
    kResults,             // R
    kResultsN,            // R and |N| > 1e-12
    kResultsMy,
    kResultsMz,
    kResultsVy,
    kResultsVz,
    kResultsV,            // R and |Vy| or |Vz| > 1e-12
    kResultsVyProperty,   // R+Vy and section property 24 not 0
    kResultsVzProperty,   // R+Vz and section property 25 not 0
    kFire,                // F
    kFireReduced,         // F+RP
    kFireSection,         // F-RP
    kFireRounded,         // F+RC
    kFireSection44,       // F44
    kResultsNoFire,       // R-F
    kCurveType0,          // T(type 0)
    kCurveTypeNot0,
    kCurveTypeNot2,
    kCurveTypeAbove1,
    kBuckling,            // B
    kBucklingY,           // BY
    kBucklingZ,           // BZ
    kLateralBuckling,     // LB
    kInitialDeflection,   // DI
    kDeflFinalY,          // D(0)
    kDeflFinalZ,          // D(1)
    kDeflInstY,           // D(2)
    kDeflInstZ,           // D(3)
    kDispX,               // D(10)
    kDispY,               // D(11)
    kAnyDeflection,       // D(0) to D(3)
    kAnyDisplacement,     // D(10) or D(11)
    kResultsTorsionY,     // R and |TauTorYd| > 1e-12
    kResultsTorsionZ,     // R and |TauTorZd| > 1e-12
    kResultsTorsion,      // R and either torsion stress
};

// Whose value a row shows: the strength run's, which a run that stopped did not compute (its
// record holds what a reset leaves: k_m 0, a strength of 1 Pa), so that it is not shown then; or
// one that stands beside a stopped run: the host's forces and material values, the definition's,
// the deflection search's, the fire section formed before the checks, a verdict or a text. A row
// is the run's unless it says otherwise.
enum class RowValue : unsigned char { kRun, kStands };

struct ResultRow {
    SHORT code = 0;
    SHORT group = 0;
    TextCell symbol{};
    ValueSource value{};
    UnitSource unit{};
    TextCell description{};
    TextCell reference{};
    Shown shown = Shown::kAlways;
    int verdictLine = 0;  // a full-width row that shows this deflection line kind (0: none)
    RowValue valueOf = RowValue::kRun;
};

// A row whose value stands beside a stopped run; every row of a table.
constexpr ResultRow Standing(ResultRow row)
{
    row.valueOf = RowValue::kStands;
    return row;
}
template <std::size_t N>
constexpr std::array<ResultRow, N> StandingRows(const ResultRow (&rows)[N])
{
    std::array<ResultRow, N> standing{};
    for (std::size_t i = 0; i < N; ++i) standing[i] = Standing(rows[i]);
    return standing;
}

// Builders that keep the row tables short.
constexpr TextSource Res(UINT id) { return {TextKind::kResource, id, nullptr}; }
constexpr TextSource Lit(const char* text) { return {TextKind::kLiteral, 0, text}; }
constexpr TextCell Text(UINT id) { return {Choice::kFirst, {Res(id)}}; }
constexpr TextCell Text(const char* literal) { return {Choice::kFirst, {Lit(literal)}}; }
constexpr TextCell Pick(Choice choice, TextSource a, TextSource b, TextSource c = {}, TextSource d = {})
{
    return {choice, {a, b, c, d}};
}
constexpr TextCell Pick(Choice choice, UINT a, UINT b, UINT c = 0, UINT d = 0)
{
    return {choice, {Res(a), Res(b), c ? Res(c) : TextSource{}, d ? Res(d) : TextSource{}}};
}
constexpr ValueSource KindField(double EC5_CalcRecord::*field, int kind, int formatKind = 0)
{
    return {ValueForm::kKind, kind, formatKind ? formatKind : kind, field, 0, nullptr, {}};
}
constexpr ValueSource KindComputed(double (*compute)(const RowInputs&), int kind, int formatKind = 0)
{
    return {ValueForm::kKind, kind, formatKind ? formatKind : kind, nullptr, 0, compute, {}};
}
constexpr ValueSource KindDatum(LONG datum, int kind) { return {ValueForm::kKind, kind, kind, nullptr, datum, nullptr, {}}; }
constexpr ValueSource PlainField(double EC5_CalcRecord::*field) { return {ValueForm::kPlain, 10, 10, field, 0, nullptr, {}}; }
constexpr ValueSource PlainComputed(double (*compute)(const RowInputs&))
{
    return {ValueForm::kPlain, 10, 10, nullptr, 0, compute, {}};
}
constexpr ValueSource State(TextCell texts) { return {ValueForm::kState, 0, 0, nullptr, 0, nullptr, texts}; }
inline constexpr UnitSource kNoUnit{};
inline constexpr UnitSource kKindUnit{UnitForm::kOfKind, nullptr};
constexpr UnitSource UnitLiteral(const char* text) { return {UnitForm::kLiteral, text}; }

// The row of a code in the module's row tables, or null for a code no table has.
const ResultRow* FindResultRow(SHORT code);

// The axial force counts as compression above this; forces and ratios below it count as zero.
inline constexpr double kForceZero = 1e-12;

// A host force asked at the moment of the call; 0 without host data.
enum class HostForce : unsigned char { kN, kVy, kVz, kMy, kMz };
double ForceOf(const RowInputs& in, HostForce force);
// The host's axial force is a compression (N > 1e-12; tension and no force are not).
bool IsCompression(const RowInputs& in);

// Whether the row's condition holds now; the choice a cell's texts take now.
bool IsShown(const RowInputs& in, Shown shown);
// The row's value is the strength run's, and the run stopped before it computed it.
bool IsValueOfStoppedRun(const RowInputs& in, const ResultRow& row);
int ChoiceIndex(const RowInputs& in, Choice choice);

}  // namespace timberfw
