// The rows of the door's table by the part of a member file they hold (field_table.h), and the
// makers each part writes them with.
#pragma once

#include <span>
#include <string_view>

#include "host/codecheck/read/field_table.h"

namespace codecheck::rows {

// The rows' short words for a quantity, the codes of the COM path and the materials.
using Q = Quantity;
inline constexpr unsigned kCom = kComCodes;
inline constexpr unsigned kSteel = kSteelMaterial;
inline constexpr unsigned kEither = kEitherMaterial;

// No member buckles over less (m): a shorter piece is a part of a joint.
inline constexpr double kShortestBucklingLength = 0.1;

// ÷ 100, the slip of a factor or a buckling length that may leave it real: a length of 10 m or
// more ÷ 100 still gives a restraint spacing of 0.1 m or more, which the door cannot tell.
inline constexpr std::string_view kHundredthSlip = "× 0.01";

// A length factor of a buckling or lateral-buckling length: 0.5 for a member held against rotation
// at both ends, 2 for a cantilever, up to about 5 for a column of a frame that sways, and a share
// of the member where its restraints are written as one factor (purlins every 1.2 m on a 30 m
// rafter: 0.04; restraints every 0.3 m over a 60 m chord: 0.005). It is held by the length it
// gives, 0.1 m at least (relation_rows_factors.cpp), not by a floor of its own; × 100 of any factor from
// 0.2 lies above its ceiling.
inline constexpr Span kLengthFactor{0.0, 10.0, kUnbounded, 20.0};
inline constexpr std::string_view kLengthFactorWhy =
    "0.5 (ends held) to 2 (a cantilever), 5 in a sway frame, 0.005 for restraints every 0.3 m of a 60 m chord; "
    "÷ 100 of one giving 10 m or more is a real spacing, untold";

// A member's length: no member a code checks is shorter than 0.1 m (a shorter piece is a part of a
// joint), none longer than about 150 m (the longest steel chords and arch ribs). 6 m written in mm
// is 6000; a member up to 0.4 m long in mm lies within.
inline constexpr Span kMemberLength{0.1, 200.0, 0.1, 400.0};
inline constexpr std::string_view kMemberLengthWhy =
    "a shorter piece is a part of a joint; the longest steel chords and arch ribs span about 150 m";

// A timber member's length: no longer than the longest glulam made and carried in one piece, 40 m
// by road and 50 to 60 m from the longest presses (beams, arch and chord segments; a longer arch
// or chord is jointed from such members). Refused above 100 m: a 1.2 m member in cm is 120.
inline constexpr Span kTimberMemberLength{0.1, 60.0, 0.1, 100.0};
inline constexpr std::string_view kTimberMemberLengthWhy =
    "no glulam is made and carried in one piece beyond 50 to 60 m (40 m by road); 1.2 m typed in cm is 120";

// A load's height above the shear centre (below 0: under it) in half-depths of the section, 1 at
// the top flange: a crane wheel on its rail head, a load through a post or a stool above the
// flange and a hanger under the bottom flange lie beyond it (a HEB 300 with a 65 mm rail takes its
// wheel 150 + 65 = 215 mm above the shear centre: 215 / 150 = 1.43). Up to 3 half-depths either
// way, refused beyond 6.
inline constexpr Span kLoadLevel{0.0, 3.0};
inline constexpr std::string_view kLoadLevelWhy =
    "1 at the top flange; a wheel on its rail, a post, a stool or a hanger lies within 3 (a HEB 300 with a 65 mm "
    "rail: 215 / 150 = 1.43)";

constexpr FieldRow Spanned(std::string_view pattern, unsigned codes, unsigned materials, Quantity quantity,
                           std::string_view unit, std::string_view what, Span span, std::string_view reason,
                           std::string_view zero = {}, Minus minus = Minus::Below, bool trusted = true)
{
    return {pattern, codes, materials, quantity, unit, what, Held::Spanned, span, zero, minus, reason, trusted};
}

// A factor of every strength or of the check as a whole, held to its span exactly and whatever the
// user trusts: a value outside it is meant by no engineer, in any unit.
constexpr FieldRow Exact(std::string_view pattern, unsigned codes, std::string_view unit, std::string_view what,
                         double floor, double ceiling, std::string_view reason, std::string_view zero = {})
{
    return {pattern, codes, kEitherMaterial, Quantity::Factor, unit, what, Held::Spanned,
            Span{floor, ceiling, floor, ceiling}, zero, Minus::Below, reason, false};
}

// A value a user scales freely; one beyond largest either way (kUnbounded: none) is carried by no
// member, and refused unless the user trusts it.
constexpr FieldRow Free(std::string_view pattern, unsigned codes, Quantity quantity, std::string_view unit,
                        std::string_view what, std::string_view reason, double largest = kUnbounded)
{
    const Span bound{0.0, 0.0, kUnbounded, largest};
    return {pattern, codes, kEitherMaterial, quantity, unit, what, Held::Free, bound, {}, Minus::Magnitude, reason};
}

// No member carries a force of 1e12 N or a moment of 1e12 N·m (a large bridge's moments reach 1e9
// N·m); in kN and kN·m, 1e9.
inline constexpr double kLargestForce = 1e12;
inline constexpr double kLargestForceInKn = 1e9;

constexpr FieldRow AtRead(std::string_view pattern, unsigned codes, Quantity quantity, std::string_view what,
                          std::string_view reason)
{
    return {pattern, codes, kEitherMaterial, quantity, "", what, Held::Read, {}, {}, Minus::Magnitude, reason};
}

// A length factor: its span's ceiling, and the length it gives held to kShortestBucklingLength
// by the relations, ÷ 100 of it untold.
constexpr FieldRow LengthFactorRow(std::string_view pattern, unsigned codes, unsigned materials, std::string_view what,
                                   std::string_view zero, Minus minus = Minus::Below)
{
    FieldRow row{pattern, codes, materials, Quantity::LengthFactor, "", what, Held::Spanned, kLengthFactor, zero, minus,
                 kLengthFactorWhy};
    row.leastLength = kShortestBucklingLength;
    row.untoldSlip = kHundredthSlip;
    return row;
}

// A row whose slip of kind slip may leave the value real: the door cannot tell it.
constexpr FieldRow Untold(FieldRow row, std::string_view slip)
{
    row.untoldSlip = slip;
    return row;
}

constexpr FieldRow Unread(std::string_view pattern, unsigned codes, Quantity quantity, std::string_view what,
                          std::string_view reason)
{
    return {pattern, codes, kEitherMaterial, quantity, "", what, Held::Unread, {}, {}, Minus::Magnitude, reason};
}

std::span<const FieldRow> SectionRows();     // field_rows_section.cpp: section properties, steelnl's profile
std::span<const FieldRow> MemberRows();      // field_rows_member.cpp: definition, case, subjects, points, ...
std::span<const FieldRow> KeyRows();         // field_rows_keys.cpp: each code's keys and detailed checks
std::span<const FieldRow> SteelnlRows();     // field_rows_steelnl.cpp: steelnl's definition, forces, material
std::span<const FieldRow> MaterialRows();    // field_table.cpp: the material values (host/objects/material_values.h)

}  // namespace codecheck::rows
