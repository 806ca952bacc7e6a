// A module's table for the hostile-input run: which fields of its example members are quantities
// that must be above 0 (or at least 0), codes with their domains, and demands; the changes allowed
// to lower a ratio, with the engineering that allows them; the unit slips, the sections written
// wholly in a smaller unit and the values no member can have, all of which codecheck must refuse;
// the fields a failing member's slips leave alone; the known failures not yet fixed.
// The format is described in docs/adding-a-module.md.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace hostile {

enum class FieldKind { Positive, NonNegative, Code, Demand };

// A code is valid within any of its ranges, both ends included.
struct CodeRange {
    long long low = 0;
    long long high = 0;
};

struct FieldRule {
    std::string pattern;  // a field path with "*" for any key and "[*]" for any element
    FieldKind kind = FieldKind::Positive;
    std::vector<CodeRange> domain;  // codes only
};

// Fields whose change to one of values may lower a ratio and still pass: a value a member may
// take, and the engineering reason a lower ratio is right for it.
struct AllowedChange {
    std::string pattern;
    std::vector<nlohmann::ordered_json> values;  // numbers, and "-x" for the field's value negated
    std::string reason;
};

// Fields whose value times any of factors (written in a smaller unit: mm⁴ for m⁴ is 1e12) can
// belong to no member with the rest of it as written: codecheck must refuse it, naming the field.
struct UnitSlip {
    std::vector<std::string> patterns;
    std::vector<double> factors;
    std::string reason;
};

// A section written wholly in a smaller unit: each field of it that the member gives above 0,
// multiplied at once by a factor per metre (100 for cm, 1000 for mm) to the power of m of the
// field's values (2 for an area). Its values still belong together; its size belongs to no member:
// codecheck must refuse it, naming one of the fields.
struct SectionSlip {
    std::vector<std::pair<std::string, int>> fields;  // a pattern and the power of m of its values
    std::vector<double> factors;
    std::string reason;
};

// Fields whose value set to any of values can belong to no member (an admissible ratio above 2, a
// strength at or below 0): codecheck must refuse it, naming the field. A field the member leaves
// out is set all the same where the member gives the object that holds it.
struct RefusedValues {
    std::vector<std::string> patterns;
    std::vector<double> values;
    std::string reason;
};

// Fields the slip sweep leaves alone, each list with its reason: those a user may scale freely
// (forces, loads, deflections), which also make the member fail; others whose slips a member may
// have (a notch's corner over its support), of every kind or of those listed.
struct FieldList {
    std::vector<std::string> patterns;
    std::string reason;
    std::vector<std::string> slips = {};  // of slipsAllowed: the kinds of slip allowed ("× -1"); none: every kind
};

struct HostileTable {
    // In the order a field takes them: the first that matches it, fields named outright before
    // patterns with fewer "*", before those with more.
    std::vector<FieldRule> rules;
    std::vector<AllowedChange> allowed;
    std::vector<UnitSlip> unitSlips;
    std::vector<SectionSlip> sectionSlips;
    std::vector<RefusedValues> refused;
    // A failing member must not pass by one of its numbers slipped, but for these.
    std::vector<FieldList> freelyScaled;
    std::vector<FieldList> slipsAllowed;
    // Faults not yet fixed, as the run names a mutation ("MEMBER FIELD = VALUE"), with their
    // reason. The run always makes them, prints them, and fails when one no longer goes wrong, so
    // that the list only shrinks.
    std::map<std::string, std::string> knownFailures;
    // Slips of a failing member the door cannot tell from a real member (a tee turned over, where
    // the module reads its flange on whichever side it lies), as the run names them, with their
    // reason: one that passes the member is counted apart from the passes it must not have.
    std::map<std::string, std::string> untoldSlips;
};

// Whether the table allows the change of field (as codecheck's errors name it) from current to
// value to lower a ratio.
bool AllowsLowerRatio(const HostileTable& table, const std::string& field, const nlohmann::ordered_json& current,
                      const nlohmann::ordered_json& value);

// The first rule of the table that names the field (as codecheck's errors name it), if any.
const FieldRule* RuleOf(const HostileTable& table, const std::string& field);

// Whether a list names the field (as codecheck's errors name it).
bool ListsField(const std::vector<FieldList>& lists, const std::string& field);

// Whether the table's slipsAllowed lets the field (as codecheck's errors name it) take the slip
// of kind ("× 1000", "× -1", "↔").
bool AllowsSlip(const HostileTable& table, const std::string& field, std::string_view kind);

// Throws std::runtime_error naming the file and what is wrong in it.
HostileTable ReadHostileTable(const std::filesystem::path& file);

}  // namespace hostile
