// What the host asks a results object for its full results: the object made ready (language,
// units, definition, host data), then every result item with its columns and every field of the
// module's report template, the keys made once as the host keeps them. The benchmarks of every
// module time it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/codecheck/report_template.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/bstr.h"

namespace codecheck {

struct KeptReportField {
    ReportFieldKind kind;
    platform::BStr key;
    // A value whose line the checked point may leave empty (a force it does not have).
    bool mayBeEmpty = false;
};

using KeptReportFields = std::vector<KeptReportField>;

// The fields of the template file; throws std::runtime_error when it cannot be read.
KeptReportFields LoadKeptReportFields(const std::string& path);
// Marks the value keys named as ones that may be empty; throws std::runtime_error for a name
// that is no value key of the template.
void AllowEmptyValues(KeptReportFields& fields, std::initializer_list<std::string_view> keys);

// What a results object is handed before it is asked for texts; none of it may be null.
struct ResultsBinding {
    LONG language;
    HostUnitService* units;
    IQDsnMembDef* definition;
    HostMemberData* member;
    HostSectionData* section;
    HostForcesData* forces;
};

// What the texts of a full read came to: how many had content, and those that should have had
// content and came back empty or as a placeholder (an unfilled "%s", a host's "[T<n>]").
struct TextTally {
    int answered = 0;
    int faulty = 0;
    std::string firstFaulty;  // where the first such text was asked for; empty when none

    // Counts text; one that should have content and has none (or a placeholder) is faulty.
    // True for the first faulty text: the caller names where it was asked for.
    bool Note(const platform::BStr& text, bool shouldHaveContent);
    void Name(const std::string& where, const platform::BStr& text);
};

// Null when every call succeeded, else what failed. A module without its language library
// answers no text.
const char* PrepareResults(IQDsnMembRes* results, const ResultsBinding& binding);
// Every item with its columns: the column titles, and the symbol and value of every present
// item of a value row (kinds 6 and 7), should have content.
const char* AskItems(IQDsnMembRes* results, TextTally& tally);
// Both grid tables, every cell: a cell the module does not flag empty should have content.
const char* AskGridTables(IQDsnMembRes* results, TextTally& tally);
// Every field: a value or text key the module handles should have content, unless marked as one
// that may be empty.
const char* AskReportFields(IQDsnMembRes* results, const KeptReportFields& fields, TextTally& tally);
// The name of the results object's report template; throws std::runtime_error when it does
// not answer.
std::string ReportTemplateName(IQDsnMembRes* results);
// The template's name, every item, both grid tables and every field.
const char* ReadFullResults(IQDsnMembRes* results, const KeptReportFields& fields, TextTally& tally);
// The template's name, every item and every field, counting only the texts with content.
const char* ReadFullResults(IQDsnMembRes* results, const KeptReportFields& fields, int& answered);

}  // namespace codecheck
