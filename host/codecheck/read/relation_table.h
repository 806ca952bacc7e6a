// The door's table of relations between a member file's values, beside its table of fields
// (field_table.h): one row for each relation no real member breaks, with where it holds (the
// families of sections of shape_kinds.h, or the member), the room it leaves beyond its bound, why
// it holds and the real section or member that comes nearest its bound. The door reads the rows of
// the section over each view of the section, then the rows of the member once, in one pass
// (RelationFindings). Where one view breaks a row and swapping back two given values of one
// quantity (two fibre distances, two thicknesses, two widths) makes every row hold, the refusal
// names both and asks whether they were swapped.
//
// A row of the section reads a RelationInput (a view), a row of the member a MemberInput (the
// model and its code): its lengths, length factors, material, apex zone and forces. What a row
// holds is its kind, with its data, written in the row (relation_kinds.h).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/codecheck/read/described_section.h"
#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/relation_kinds.h"
#include "host/codecheck/read/section_view.h"
#include "host/codecheck/read/shape_kinds.h"
#include "host/codecheck/read/span_judge.h"
#include "host/objects/member_model.h"

namespace codecheck {

// The materials a row holds for, by bit: a section of steel, of timber, or of a material the file
// does not show.
enum RelationMaterials : unsigned {
    kOfSteel = 1u,
    kOfTimber = 2u,
    kOfUnknown = 4u,
    kNotTimber = kOfSteel | kOfUnknown,
    kOfAny = kOfSteel | kOfTimber | kOfUnknown,
};

// The families of a row read once for the member, not over its section's views: no view is of it.
inline constexpr FamilySet kTheMember = FamilySet{1} << 31;
static_assert((kAllFamilies & kTheMember) == 0);

struct RelationRow {
    std::string_view name;      // the relation, short: "A ≤ (ey1 + ey2)·(ez1 + ez2)"
    FamilySet families;         // the families it holds, or kTheMember
    unsigned materials;         // RelationMaterials
    double margin;              // the room beyond its bound: 0.05 is 5 %
    std::string_view reason;    // why no real section or member breaks it
    std::string_view nearest;   // the real section or member nearest its bound, with its values
    relation_rows::RelationKind kind;  // what it holds, with its data (relation_kinds.h)
    // A row of the member: the member files it holds, kComCodes those of the COM path, kSteelnl
    // steelnl's own.
    unsigned codes = kComCodes | kSteelnl;
};

// Whether the row's kind checks the member, once, rather than each view of its section.
bool OfTheMember(const RelationRow& row);

// Whether the input breaks the row, each breach said into breaches where it is given: a view of
// the section a row of the section, the member a row of the member (a row of the other holds).
bool BreaksRow(const RelationRow& row, const RelationInput& in, std::vector<Breach>* breaches);
bool BreaksRow(const RelationRow& row, const MemberInput& in, std::vector<Breach>* breaches);

// Every row, in the order the door reads them: the section's, then the member's.
std::span<const RelationRow> RelationRows();

// What the rows say of the member, in the order of the rows: each view's breaches of the rows of
// the section (SectionFindings), then the member's of the rows of the member.
std::vector<Finding> RelationFindings(const host::MemberModel& model, SectionMaterial material, unsigned codeBit);

// Each view's breaches of the rows, in order; of a view that breaks some, the swap that mends
// them all, named in the first breach's place. codeBit: the code checked (CodeBits), whose module's
// reading of a shape's sides holds (shape_kinds.h); 0 for the shapes' own.
std::vector<Finding> SectionFindings(const host::MemberModel& model, SectionMaterial material, unsigned codeBit = 0);

// The texts of SectionFindings' refusals.
std::vector<std::string> SectionRefusals(const host::MemberModel& model, SectionMaterial material,
                                         unsigned codeBit = 0);

// "every section", "rolled I, welded I and tee": the families of a row, in words.
std::string FamiliesWord(FamilySet families);

// A row's room beyond its bound, as its refusals and the door's table say it: "5 %", "100 %".
std::string RoomText(double margin);

namespace relation_rows {
std::span<const RelationRow> ExactRows();     // relation_rows_exact.cpp: every section's
std::span<const RelationRow> ReadRows();      // relation_rows_reads.cpp: plates the module does not read
std::span<const RelationRow> PlateRows();     // relation_rows_plates.cpp: the described section's
std::span<const RelationRow> PartRows();      // relation_rows_parts.cpp: an I's web, flange parts, shear
std::span<const RelationRow> BoxRows();       // relation_rows_boxes.cpp: boxes' plates, cruciforms
std::span<const RelationRow> NoSectionRows(); // relation_rows_plates.cpp: plates that describe nothing
std::span<const RelationRow> TimberRows();    // relation_rows_timber.cpp: rectangles, two pieces
std::span<const RelationRow> SizeRows();      // relation_rows_sizes.cpp: plates within the section
std::span<const RelationRow> ElasticRows();   // relation_rows_exact.cpp: a plastic modulus above the elastic
std::span<const RelationRow> LengthRows();    // relation_rows_lengths.cpp: lengths given as -f, steelnl's
std::span<const RelationRow> FactorRows();    // relation_rows_factors.cpp: the lengths length factors give
std::span<const RelationRow> MemberRows();    // relation_rows_member.cpp: the member against its section,
                                              // its material's orders, its partial factor, its forces
std::span<const RelationRow> ApexRows();      // relation_rows_apex.cpp: an apex's depth and volume

// The room of a row that holds as section tables round their values.
inline constexpr double kRounding = kRoundingRoom - 1.0;

// I's and tees: a web between flanges, or below one.
inline constexpr FamilySet kFlanged = kIFamilies | Bit(Family::Tee);

// A value this many times beyond its bound or span is taken for a unit slip, the smallest of which
// (cm² for m²) is 1e4, and the unit it seems written in is named.
inline constexpr double kSlipExcess = 100.0;

// A row of the member, read once whatever its material, its bound exact: codes the member files it
// holds.
constexpr RelationRow MemberRow(std::string_view name, std::string_view reason, std::string_view nearest,
                                RelationKind kind, unsigned codes = kComCodes | kSteelnl)
{
    return {name, kTheMember, kOfAny, 0.0, reason, nearest, kind, codes};
}

// Whether any of the items breaks its bound, each said where breaches is given; the first enough
// where it is not.
template <typename Items, typename Breaks>
bool AnyBreaks(const Items& items, std::vector<Breach>* breaches, Breaks breaks)
{
    bool broken = false;
    for (const auto& item : items) {
        broken |= breaks(item);
        if (broken && !breaches) return true;
    }
    return broken;
}

}  // namespace relation_rows

}  // namespace codecheck
