// The door's table (host/codecheck/read/field_table.h) as a test outside the host reads it: the
// rows a member of one code may give, each pattern once and how the door holds it, and a field of
// a member file written as the rows' patterns write it. The hostile run tells the reach of its
// slips against them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace codecheck_test {

enum class DoorHeld {
    Spanned,  // held to the span of real members
    Free,     // freely scaled: forces, loads, deflections of a load case
    Read,     // held where it is read: a code or count within its codes, a place within the member
    Unread,   // no module reads it
};

struct DoorRow {
    std::string pattern;  // "section.properties.Iy", "material.reals.4", "points[*].forces.*"
    DoorHeld held;
    bool readByNoCheck = false;  // no check of the code reads it (code_reads.h)
    // A slip of this kind ("× 0.01") that may leave the value real, which the door cannot tell
    // (a length factor ÷ 100 that still gives a restraint spacing of 0.1 m or more): a sweep counts
    // a member it lets pass apart from the passes it must not have. Empty: none.
    std::string untoldSlip = {};
    // What a section's value is a measure of ("length", "area", "modulus", "second moment"): two
    // values of one section of the same quantity may be written in each other's place. Empty for
    // any other value.
    std::string sectionQuantity = {};
};

// The rows a member file of the code named codeName ("NS 3472:2001", "steelnl") may give, of the
// code's material (a steel code's steel rows, a timber code's timber rows; both for a code the
// table does not know), in the table's order: the first of each pattern, as the door takes it.
std::vector<DoorRow> DoorRowsOf(std::string_view codeName);

// A field as a member file names it ("material.reals.fy", "points[3].forces.N") as the rows'
// patterns write it ("material.reals.4", "points[*].forces.N").
std::string DoorPatternPath(std::string_view field);

// Whether a row's pattern holds a field written as DoorPatternPath writes it.
bool DoorPatternHolds(std::string_view pattern, std::string_view patternPath);

}  // namespace codecheck_test
