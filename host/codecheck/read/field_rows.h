// The rows of the door's table by the part of a member file they hold (field_table.h), and the
// makers each part writes them with.
#pragma once

#include <span>
#include <string_view>

#include "host/codecheck/read/field_table.h"

namespace codecheck::rows {

// A length factor of a buckling or lateral-buckling length: 0.5 for a member held against rotation
// at both ends, 2 for a cantilever, up to about 5 for a column of a frame that sways, and down to
// 0.1 for a member braced at every tenth of its length written as one segment or one length; ÷ 100
// or × 100 of any factor from 0.5 to 5 lies beyond where it is refused.
inline constexpr Span kLengthFactor{0.1, 10.0, 0.06, 20.0};
inline constexpr std::string_view kLengthFactorWhy =
    "0.5 (both ends held against rotation) to 2 (a cantilever) and about 5 (a column of a frame that sways); 0.1 "
    "of a member braced at every tenth of its length";

// A member's length: no member a code checks is shorter than 0.1 m (a shorter piece is a part of a
// joint), none longer than about 150 m (the longest steel chords and arch ribs). 6 m written in mm
// is 6000; a member up to 0.4 m long in mm lies within.
inline constexpr Span kMemberLength{0.1, 200.0, 0.1, 400.0};
inline constexpr std::string_view kMemberLengthWhy =
    "no member is shorter than 0.1 m (a shorter piece is a part of a joint) or longer than the longest steel "
    "chords and arch ribs, about 150 m";

// A timber member's length: no longer than the longest glulam made and carried in one piece, 40 m
// by road and 50 to 60 m from the longest presses (beams, arch and chord segments; a longer arch
// or chord is jointed from such members). Refused above 100 m: a 1.2 m member in cm is 120.
inline constexpr Span kTimberMemberLength{0.1, 60.0, 0.1, 100.0};
inline constexpr std::string_view kTimberMemberLengthWhy =
    "no timber member is shorter than 0.1 m or longer than the longest glulam made and carried in one piece, 40 "
    "m by road and 50 to 60 m from the longest presses (a longer arch or chord is jointed from such members); a "
    "1.2 m member typed in cm is 120";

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

constexpr FieldRow Free(std::string_view pattern, unsigned codes, Quantity quantity, std::string_view unit,
                        std::string_view what, std::string_view reason)
{
    return {pattern, codes, kEitherMaterial, quantity, unit, what, Held::Free, {}, {}, Minus::Magnitude, reason};
}

constexpr FieldRow AtRead(std::string_view pattern, unsigned codes, Quantity quantity, std::string_view what,
                          std::string_view reason)
{
    return {pattern, codes, kEitherMaterial, quantity, "", what, Held::Read, {}, {}, Minus::Magnitude, reason};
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
