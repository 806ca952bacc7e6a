#include "host/testing/door_rows.h"

#include <algorithm>

#include "host/codecheck/read/code_reads.h"
#include "host/codecheck/read/field_table.h"

namespace codecheck_test {
namespace {

DoorHeld HeldOf(codecheck::Held held)
{
    switch (held) {
    case codecheck::Held::Spanned: return DoorHeld::Spanned;
    case codecheck::Held::Free: return DoorHeld::Free;
    case codecheck::Held::Read: return DoorHeld::Read;
    case codecheck::Held::Unread: break;
    }
    return DoorHeld::Unread;
}

// A steel code's member is of steel, a timber code's of timber; one of a code the table does not
// know may be either.
unsigned MaterialsOf(unsigned code)
{
    if ((code & (codecheck::kSteelCodes | codecheck::kSteelnl)) != 0) return codecheck::kSteelMaterial;
    if ((code & codecheck::kTimberCodes) != 0) return codecheck::kTimberMaterial;
    return codecheck::kEitherMaterial;
}

// The quantities a section's values are of: the door holds a swap of two of one quantity by the
// section their plates describe.
std::string SectionQuantityOf(const codecheck::FieldRow& row)
{
    const std::string_view pattern = row.pattern;
    if (!pattern.starts_with("section.") && !pattern.starts_with("profile.")) return {};
    switch (row.quantity) {
    case codecheck::Quantity::Length: return "length";
    case codecheck::Quantity::Area: return "area";
    case codecheck::Quantity::Modulus: return "modulus";
    case codecheck::Quantity::SecondMoment: return "second moment";
    default: return {};
    }
}

}  // namespace

std::vector<DoorRow> DoorRowsOf(std::string_view codeName)
{
    const unsigned code = codecheck::CodeBitOf(codeName);
    const unsigned materials = MaterialsOf(code);
    std::vector<DoorRow> rows;
    for (const codecheck::FieldRow& row : codecheck::FieldRows()) {
        if ((row.codes & code) == 0 || (row.materials & materials) == 0) continue;
        const bool known = std::any_of(rows.begin(), rows.end(), [&row](const DoorRow& kept) {
            return kept.pattern == row.pattern;
        });
        if (!known)
            rows.push_back({std::string(row.pattern), HeldOf(row.held),
                            codecheck::NoCheckReads(row.pattern, code).has_value(), std::string(row.untoldSlip),
                            SectionQuantityOf(row)});
    }
    return rows;
}

std::string DoorPatternPath(std::string_view field) { return codecheck::PatternPath(field); }

bool DoorPatternHolds(std::string_view pattern, std::string_view patternPath)
{
    return codecheck::PatternHolds(pattern, patternPath);
}

}  // namespace codecheck_test
