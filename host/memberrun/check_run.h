// What a member check gives, point by point, as codecheck prints it: the same whichever way the
// module was driven.
#pragma once

#include <array>
#include <iosfwd>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/memberrun/buckling_length.h"
#include "host/memberrun/governing_check.h"
#include "host/memberrun/load_duration.h"
#include "host/memberrun/report_template.h"
#include "host/objects/member_model.h"
#include "platform/com/types.h"

namespace codecheck {

struct CheckOptions {
    LONG language = 1;
    std::string languageDirectory;  // the modules' language libraries and report templates
    bool items = false;
    bool report = false;
    // Where warnings of the member's check go, and the file they name; none: not said.
    std::ostream* err = nullptr;
    std::string file;
    // Every warning said of the member, kept for a printout that lists them (the JSON document's
    // "warnings"); none: not kept.
    std::vector<std::string>* warnings = nullptr;
};

// "codecheck: warning: FILE: text" on err, and the text kept in warnings, where options give them.
void SayWarning(const CheckOptions& options, const std::string& text);

// The host's results table: symbol, value, unit or verdict, description, reference.
inline constexpr std::size_t kItemColumns = 5;

struct ItemRow {
    LONG item = 0;
    LONG kind = 0;
    std::array<std::string, kItemColumns> columns;
    // For a line of a framework-C presentation, which is asked for every line: what it answers
    // to whether the line is shown.
    std::optional<LONG> active;
};

// A control of the host's results dialog as a presentation left it: its number, the host's name
// of the field it shows (empty for the module's own fields) and its text.
struct DialogControlText {
    LONG control = 0;
    std::string field;
    std::string text;
};

struct ReportAnswer {
    ReportField field;
    LONG result = 0;   // condition: whether the answer matched; table: its rows; others: known (1) or not
    std::string text;  // value, text: the module's text
    // A condition: whether the module said it knows the key; a module that cannot say is taken
    // at its answer.
    bool known = true;
};

// The deflection checks of a point over the member's load-case set, as a module of deflection
// checks answers them: over the set against the host's ratio limit, against the limits L/n of
// the definition (unscaled), and the largest deflection ratio.
// A check the definition does not ask for is "not asked", never passed; one it asks for that
// cannot be evaluated (no limit L/n, no finite deflection, no load cases) is not checkable and
// never passes.
enum class DeflectionState { Checked, NotAsked, NotCheckable };

// One deflection check of a module whose lines codecheck reads: its line (the deflection against
// its limit), its verdict and its governing load case, as the module words them.
struct DeflectionLine {
    std::string line;
    std::string verdict;
    std::string governingCase;
};

struct DeflectionChecks {
    LONG caseSet = 0;          // the set's identifier; 0 without one
    LONG passedSet = 0;        // 1 passed
    LONG passedLimits = 0;     // 1 passed
    double ratio = 0.0;
    DeflectionState state = DeflectionState::Checked;
    std::string reason;        // not checkable: why
    // Checked deflections that failed beside a check that could not be evaluated: why that one
    // could not.
    std::string notCheckable{};
    std::vector<DeflectionLine> lines{};  // of the checks made, for a module whose lines are read
    bool Passed() const
    {
        if (state != DeflectionState::Checked) return state == DeflectionState::NotAsked;
        return passedSet == 1 && passedLimits == 1 && notCheckable.empty();
    }
};

// What a calculation object made through a factory export reports beside its status: the state
// flags and whether it rejected the section.
struct CalcStateReport {
    LONG flags = 0;
    LONG unsupported = 0;
};

struct PointResult {
    std::size_t index = 0;
    double position = 0.0;     // a fraction of the member length: 0 at its start, 1 at its end
    host::ForceValues forces;  // as the member file gives them, in N and N·m
    // 1 passed, 0 failed; others as the member's statusWords name them, else -3 limit
    // slenderness reached and -2 not checkable
    LONG status = 0;
    // The word of its status where the module's results tell more closely what gave it (a point
    // of the limit's status failed by its local stability); empty: the status's own word.
    std::string statusWord;
    double ratio = 0.0;
    std::vector<std::string> lines;  // the verification lines that are present
    // What the check asked of the host that the member file does not give (host/objects/forces_data.h).
    std::vector<std::string> notGiven;
    // For a point the module could not check: the fields of the file behind its reason whose
    // value it cannot take, each with the reason (file_fields.h).
    std::vector<std::string> fromFile;
    std::vector<ItemRow> items;      // present items, with the column titles as item 0
    // For a module checked through a factory export: the section-property and material lines of
    // its presentation, where the presentation gives any, and its results dialog.
    std::vector<ItemRow> profileLines;
    std::vector<ItemRow> materialLines;
    std::vector<DialogControlText> dialog;
    std::vector<ReportAnswer> report;
    // For a member the host holds adjoining-members data of, and a code whose items show it: the
    // buckling length about y the check used.
    std::optional<BucklingLength> bucklingY;
    // For a module of deflection checks and a member with load cases.
    std::optional<DeflectionChecks> deflections;
    // For a timber module: the load-duration class its strength checks took, with kmod.
    std::optional<LoadDuration> loadDuration;
    // For a module checked through a factory export.
    std::optional<CalcStateReport> calcState;
    // The check whose ratio is the point's, as the module names it; none when it names none.
    std::optional<NamedCheck> governingCheck;

    // Passed: its status and, where checked, its deflections.
    bool Passed() const { return status == 1 && (!deflections || deflections->Passed()); }
};

// What a status means for the member's verdict: no check, or a check made that passed or failed.
// A status word that gives no outcome means no check.
enum class Outcome { NotChecked, Passed, Failed };

// A status of a module's calculation, the printout's word for it and what it means.
struct StatusWord {
    LONG status;
    const char* word;
    Outcome outcome;
};

// The buckling length factor of one axis that the module computed from the members adjoining
// the member's ends, once before the points; none when the module reported none for the axis.
struct AdjoiningFactor {
    char axis = 'y';  // 'y' or 'z'
    std::optional<double> factor;
};

// The member a check is about, as the printout names it.
struct CheckedMember {
    std::string code;
    std::string name;
    double length = 0.0;  // m
    // The word of status -2: the module could not check the point, or its check stopped.
    std::string notChecked = "not checkable";
    // The words of a module whose statuses mean other things; they win over those above.
    std::span<const StatusWord> statusWords{};
    // The definition's parameter values the check used, defaults included ("TimbClass 1, ...");
    // empty when the module lists none.
    std::string parameters{};
    // The limit slenderness the check took, where it came from and whether the check stops at it
    // (limit_slenderness.h); empty for a code codecheck knows no source of.
    std::string limitSlenderness{};
    // The axes whose buckling length the definition takes from the adjoining members, each with
    // the factor the module reported; empty for a module that reports none.
    std::vector<AdjoiningFactor> adjoiningFactors{};
    // The deflection limits and precamber the file gives, as the definition holds them ("final y
    // L/125, ..."); empty when the file gives none.
    std::string deflectionLimits{};
};

// A message of the module after the points: its text, and its kind where the module gives one
// (1 a note, 2 a condition that stopped a check; 0 none given).
struct CheckMessage {
    std::string text;
    LONG kind = 0;
};

class MemberSummary;

// Takes a member check as it runs: the code and member, each point as soon as it is checked,
// then the module's messages and the member's summary. A long member is never held whole.

class CheckListener {
public:
    virtual ~CheckListener() = default;

    virtual void Started(const CheckedMember& member) = 0;
    virtual void PointChecked(const PointResult& point) = 0;
    virtual void Finished(const std::vector<CheckMessage>& messages, const MemberSummary& summary) = 0;
};

}  // namespace codecheck
