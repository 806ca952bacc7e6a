// The door's table of relations between a section's values, beside its table of fields
// (field_table.h): one row for each relation no real section breaks, with the families it holds
// (shape_kinds.h), the room it leaves beyond its bound, why it holds and the real section that
// comes nearest its bound. The door reads every row over each view of the section in one pass
// (SectionFindings). Where one view breaks a row and swapping back two given values of one
// quantity (two fibre distances, two thicknesses, two widths) makes every row hold, the refusal
// names both and asks whether they were swapped.
//
// A row's check reads a RelationInput; the member's relations outside its section
// (member_relations.h) can join as rows whose check reads the member too.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/codecheck/read/described_section.h"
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

struct RelationInput {
    const SectionView& view;
    const DescribedSection& described;
    SectionMaterial material;
};

// A relation broken, said as "HEAD; HINT--trust-units checks it as written"; one that no unit
// explains (trusted false) as HEAD alone, refused whatever the user trusts.
struct Breach {
    std::string head;
    std::string hint = "the file takes m; ";
    bool trusted = true;
};

struct RelationRow;

// Whether the input breaks the row; each breach said into breaches where it is given (a check
// that only asks whether the rows hold gives none).
using RelationCheck = bool (*)(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches);

struct RelationRow {
    std::string_view name;      // the relation, short: "A ≤ (ey1 + ey2)·(ez1 + ez2)"
    FamilySet families;         // the families it holds
    unsigned materials;         // RelationMaterials
    double margin;              // the room beyond its bound: 0.05 is 5 %
    std::string_view reason;    // why no real section breaks it
    std::string_view nearest;   // the real section nearest its bound, with its values
    RelationCheck check;
    std::size_t item = 0;       // which of its check's own bounds the row is
};

// Every row, in the order the door reads them.
std::span<const RelationRow> RelationRows();

// Each view's breaches of the rows, in order; of a view that breaks some, the swap that mends
// them all, named in the first breach's place. codeBit: the code checked (CodeBits), whose module's
// reading of a shape's sides holds (shape_kinds.h); 0 for the shapes' own.
std::vector<Finding> SectionFindings(const host::MemberModel& model, SectionMaterial material, unsigned codeBit = 0);

// The texts of SectionFindings' refusals.
std::vector<std::string> SectionRefusals(const host::MemberModel& model, SectionMaterial material,
                                         unsigned codeBit = 0);

// "every section", "rolled I, welded I and tee": the families of a row, in words.
std::string FamiliesWord(FamilySet families);

namespace relation_rows {
std::span<const RelationRow> ExactRows();     // relation_rows_exact.cpp: every section's
std::span<const RelationRow> PlateRows();     // relation_rows_plates.cpp: the described section's
std::span<const RelationRow> PartRows();      // relation_rows_parts.cpp: an I's web, flange parts, shear
std::span<const RelationRow> BoxRows();       // relation_rows_boxes.cpp: boxes' plates, cruciforms
std::span<const RelationRow> TimberRows();    // relation_rows_timber.cpp: rectangles, two pieces
std::span<const RelationRow> SizeRows();      // relation_rows_sizes.cpp: plates within the section
std::span<const RelationRow> ElasticRows();   // relation_rows_exact.cpp: a plastic modulus above the elastic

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
