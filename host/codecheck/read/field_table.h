// The door's table: one row for every number a member file gives, in either format (a member of
// the COM path, a steelnl member), by its path in the file. A row says what the number is (its
// quantity and unit) and how the door holds it: to the span real members take, floor and ceiling,
// with the reason no real member lies beyond (refused from a small factor beyond it, warned of
// between); freely scaled, with the reason (forces, loads, deflections); or held where it is read
// (a code or a count within its codes, a position within the member). The refusals and warnings,
// the keys pages and docs/member-format.md all read the spans from here; relations between fields
// (relation_table.h) hold what no single span can.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace codecheck {

enum class Quantity {
    Length,        // m
    Area,          // m²
    Modulus,       // a section modulus, m³
    SecondMoment,  // m⁴
    Stress,        // a strength or modulus of the material
    UnitWeight,    // N/m³
    LengthFactor,  // a length as a multiple of another (a buckling length factor)
    Factor,        // a factor of a strength or of a check
    Fraction,      // a share of a whole, 0 to 1
    Angle,
    Time,
    Rate,
    Slenderness,
    LimitDivisor,  // n of a limit L/n
    Position,      // a place along the member
    Coordinate,    // a place in the frame around the member
    Count,
    Code,
    Force,
    Moment,
    Deflection,
    Load,          // a factor of a load in a combination
};

// The codes a row holds, by bit; a member file names one (a code name the table does not know,
// such as the test module's, holds the rows of every code).
enum CodeBits : unsigned {
    kSteeljp = 1u << 0,   // AIJ-ASD 05
    kSteelru = 1u << 1,   // SNiP II-23-81
    kSteelno = 1u << 2,   // NS 3472:2001
    kSteeluk = 1u << 3,   // BS 5950:2000
    kWoodeu = 1u << 4,    // EC5
    kWoodfi = 1u << 5,    // EC5 - Finnish NAD
    kWoodfr = 1u << 6,    // EC5_FR_12_05_2003
    kWoodpol = 1u << 7,   // PN-B-03150
    kOtherCode = 1u << 8,
    kSteelnl = 1u << 9,   // steelnl's own member format
};
inline constexpr unsigned kSteelCodes = kSteeljp | kSteelru | kSteelno | kSteeluk;
inline constexpr unsigned kEc5Codes = kWoodeu | kWoodfi | kWoodfr;
inline constexpr unsigned kTimberCodes = kEc5Codes | kWoodpol;
inline constexpr unsigned kComCodes = kSteelCodes | kTimberCodes | kOtherCode;

// The material a row's span is of: a section's or a material value's span differs for steel and
// timber.
enum MaterialBits : unsigned { kSteelMaterial = 1u, kTimberMaterial = 2u, kEitherMaterial = 3u };

enum class Held {
    Spanned,  // to the span of real members: refused beyond lowest..highest, warned of outside floor..ceiling
    Free,     // freely scaled: a user may give any value (forces, loads, deflections of a load case)
    Read,     // held where it is read: a code or count within its codes, a place within the member
    Unread,   // no module reads it: warned of, and passed on as given
};

// What a value below 0 is.
enum class Minus {
    Below,      // a value below the span
    Magnitude,  // a direction: its magnitude is held to the span
    Relative,   // -f: f times another length (a buckling length of the member length), f a length factor
    Default,    // the module's own value, as 0 is
    MinusOne,   // -1 is "none", as the field left out; any other below the span
};

// The span real members take of a value, both ends included, and where the door refuses it:
// lowest 0 takes floor / kRefusedBeyondSpan and highest 0 ceiling × kRefusedBeyondSpan;
// kUnbounded bounds nothing on that side.
struct Span {
    double floor = 0.0;
    double ceiling = 0.0;
    double lowest = 0.0;
    double highest = 0.0;
};

inline constexpr double kUnbounded = -1.0;

struct FieldRow {
    // The field's path in the member file: "*" stands for one key, "[*]" for any element; a
    // variable section's view ("section.variableProperties.3.h") reads as "section.properties.h",
    // a section property written as its number by its name ("section.properties.21" as
    // "section.properties.Iy"), a material value by its number ("material.reals.fy" as
    // "material.reals.4").
    std::string_view pattern;
    unsigned codes;
    unsigned materials;
    Quantity quantity;
    std::string_view unit;  // "m", "N/m²", "h"; empty for a factor
    // "the area of any %s section": what the span is of, %s the material's word.
    std::string_view what;
    Held held;
    Span span;               // Held::Spanned only
    std::string_view zero;   // what 0 means where the field takes it ("left out"); empty: 0 lies below the span
    Minus minus = Minus::Below;
    // Why no real member lies beyond the span; why the field is free, held where it is read, or
    // read by no module.
    std::string_view reason;
    bool trusted = true;  // --trust-units checks a value refused by this row as written
    // A length factor is held by the length it gives (m), at least this much, not by a floor of
    // its own: the relations (relation_rows_factors.cpp) refuse it where it gives less. 0: none.
    double leastLength = 0.0;
    // A slip of this kind ("× 0.01") that may leave the value a real one (a factor ÷ 100 that still
    // gives a real restraint spacing), so that the door cannot tell it. Empty: none.
    std::string_view untoldSlip = {};
};

// Every row, in the order the door reads them: a path takes the first row that holds it.
std::span<const FieldRow> FieldRows();

// The code's bit: kSteelnl for "steelnl", kOtherCode for a name the table does not know.
unsigned CodeBitOf(std::string_view codeName);

// The code's name as a member file writes it ("BS 5950:2000"); "the module" for another bit.
std::string_view CodeNameOf(unsigned codeBit);

// The path with its code keys written as names and its elements and variable views as the
// patterns write them: "section.variableProperties.3.21" is "section.properties.Iy",
// "points[4].forces.N" "points[*].forces.N".
std::string PatternPath(std::string_view path);

// Whether a pattern holds a path as PatternPath writes it.
bool PatternHolds(std::string_view pattern, std::string_view patternPath);

// The row holding path (as the file writes it) for the code and material: the first that holds
// it; for a member whose material is not known (kEitherMaterial) whose steel and timber rows
// differ, one that takes the wider span of the two and names both. None for a path no row holds.
std::optional<FieldRow> RowOf(std::string_view path, unsigned codeBit, unsigned materials);

// A row without its own refusal bounds refuses this many times beyond its floor and ceiling (no
// real grade lies 2 × above the strongest), warning between.
inline constexpr double kRefusedBeyondSpan = 2.0;

// Where the row refuses: lowest and highest with their defaults; kUnbounded where it does not.
double LowestOf(const FieldRow& row);
double HighestOf(const FieldRow& row);

// "steel", "timber", "steel or timber": the word of what a row's span is of.
std::string MaterialWordOf(unsigned materials);

// The power of m of the row's unit (1 for m, 4 for m⁴), 0 for another unit.
int MetrePower(const FieldRow& row);

}  // namespace codecheck
