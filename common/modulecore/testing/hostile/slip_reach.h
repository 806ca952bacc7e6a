// How far the slip sweep reached: for each field it slipped in a member made to fail, whether a
// slip of it was refused, moved the failing member's verdict or ratio (a check that fails reads the
// field), or left it as it was; and, against a list of fields (the door's table of every field a
// member file may give, or those the members gave), the rows it never reached and why.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/modulecore/testing/hostile/field_paths.h"
#include "common/modulecore/testing/hostile/hostile_table.h"
#include "common/modulecore/testing/hostile/run_judge.h"

namespace hostile {

enum class SlipOutcome { Refused, Moved, Unmoved };

// What a slip did to the member as failing ran: refused (exit 2), its exit code, verdict, ratio or
// governing check changed, or none of them.
SlipOutcome OutcomeOf(const CheckRun& failing, const CheckRun& slipped);

// A field a member file may give, as a pattern ("section.properties.Iy", "points[*].forces.*"), and
// whether a user may scale it freely (a force, a load, a deflection), which the sweep does not slip,
// or the door holds it where it is read (a code, a count, a place within the member) or no module
// reads it: neither is a quantity whose slips the reach tells of.
struct FieldRow {
    std::string pattern;
    bool freelyScaled = false;
    bool heldWhereRead = false;
    bool readByNoCheck = false;  // no check of the members' code reads it: the slips must move nothing
    // The slip ("× 0.01") that may leave the value a real one, which the door cannot tell: a member
    // it lets pass is counted apart. Empty: none.
    std::string untoldSlip = {};
    // A section's value of this quantity ("length", "area"): the sweep swaps it with each other
    // value of its section of the same quantity. Empty: no section's value.
    std::string sectionQuantity = {};
};

// The rows of a list of fields: [{"field": PATTERN, "freelyScaled": true, "heldWhereRead": true,
// "readByNoCheck": true, "untoldSlip": "× 0.01", "sectionQuantity": "length"}, ...]
// (false or empty when left out). Throws std::runtime_error naming the file and what is wrong in it.
std::vector<FieldRow> ReadFieldRows(const std::filesystem::path& file);

// How the rows of a list name the fields a member file gives: the field as the rows write it
// ("points[*].forces.N" of "points[3].forces.N"), and whether a row's pattern holds it.
struct RowNaming {
    std::function<std::string(std::string_view field)> written;
    std::function<bool(std::string_view pattern, std::string_view written)> holds;
};

// The naming of field_paths.h: elements as "[*]", "*" for one key.
RowNaming PathNaming();

// The reach of the slips of one module's members, by the module's table: a field the table holds
// to codes is no quantity a unit can slip, and one whose every slip a member may have is slipped
// by none; neither is a row of the reach.
class SlipReach {
public:
    // The rows told of are named as naming names them (the door's table writes a material value
    // by its number, a section property by its name).
    // rows: those told against, whose claims that no check reads a field the slips hold.
    explicit SlipReach(const HostileTable& table, RowNaming naming = PathNaming(), std::vector<FieldRow> rows = {})
        : table_(table), naming_(std::move(naming)), rows_(std::move(rows))
    {
    }

    // The numbers a member gives: a row wider than the table's lists is free of slips where every
    // field of it the members gave is.
    void Given(const Json& member);
    // A slip of fields (as codecheck's errors name them), of its kind ("× 1000", "↔"), and what it did.
    void Record(const std::vector<std::string>& fields, SlipOutcome outcome, const std::string& kind = {});

    // What is wrong with a slip of fields (as codecheck's errors name them) whose every row says no
    // check reads it, where it moved a member made to fail: one line naming the rows; none otherwise.
    std::vector<std::string> ReadThoughSaidUnread(const std::vector<std::string>& fields, SlipOutcome outcome) const;

    // Whether a slip of fields of its kind is one the door cannot tell from a real value: the row
    // of each field says so.
    bool Untold(const std::vector<std::string>& fields, const std::string& kind) const;
    // The quantity of a section's value a field is (its row's), or empty.
    std::string SectionQuantityOf(const std::string& field) const;

    // The rows of the fields the members gave, each once, elements as "[*]": a list of its own to
    // tell the reach against.
    std::vector<FieldRow> GivenRows() const;
    // One line for each row told of (neither freely scaled, held where read, a code, nor free of
    // slips) that no slip reached, with why: no member made to fail gives it other than 0, or no
    // check that fails them reads it (every slip of it the door let through left the failing
    // member as it was). A row is reached where a slip of a field it names moved a failing
    // member, or the door refused every slip of it.
    std::vector<std::string> Unreached(const std::vector<FieldRow>& rows) const;
    // "48 fields ...: 30 read by a check that fails, 10 held at the door, 8 not reached; 5 read by no
    // check of the code".
    std::string Summary(const std::vector<FieldRow>& rows) const;

private:
    struct Reach {
        std::size_t slips = 0;
        std::size_t refused = 0;
        std::size_t moved = 0;
        std::set<std::string> unmovedBy;  // the kinds of the slips that left a failing member as it was
    };
    Reach ReachOf(const FieldRow& row) const;
    // Whether the reach tells of the row: a quantity, neither freely scaled nor free of slips.
    bool Told(const FieldRow& row) const;
    // Whether the table lets a member have every slip of the field, or of each field of the row
    // the members gave.
    bool EverySlipAllowed(const std::string& field) const;
    bool FreeOfSlips(const FieldRow& row) const;

    const FieldRow* RowHolding(const std::string& field) const;

    const HostileTable& table_;
    RowNaming naming_;
    std::vector<FieldRow> rows_;

    std::map<std::string, bool> given_;  // as the rows write them, and whether freely scaled
    std::map<std::string, Reach> reach_;  // by field, as the rows write them
};

}  // namespace hostile
