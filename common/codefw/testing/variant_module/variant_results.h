// The variant module's results, made up for the framework's tests: a small results record and
// one schema for each shape of the results lattice. VariantTwoTables has four ultimate and two
// serviceability items and two grid rows; VariantChain is one chain of 102 items whose
// serviceability grid is one empty column.
#pragma once

#include <memory>

#include "common/codefw/int_value_table.h"
#include "common/codefw/member_results.h"
#include "common/codefw/results/code_result_text.h"
#include "common/codefw/results/report_keys.h"
#include "common/codefw/results/results_record_of.h"
#include "common/codefw/results/results_schema.h"
#include "common/codefw/testing/variant_module/variant_record.h"

namespace variantmodule {

struct VariantResultFields {
    LONG status = 1;
    double ratio = 0.0;        // governing ratio
    double limit = 1.0;        // admissible ratio
    double slenderY = 0.0;
    double slenderZ = 0.0;
    double width = 0.0;        // m
    double stress = 0.0;       // N/m²
    double deflection = 0.0;   // m
    // Not streamed: the check's message flags and why its point was not checkable.
    LONG flags = 0;
    LONG reason = 0;
};

struct VariantResult : VariantResultFields {
    codefw::CODE_ResultText text;
    // The fields; the text block stays.
    void Reset() { static_cast<VariantResultFields&>(*this) = VariantResultFields{}; }
};

// The record's stream: the eight fields in order.
int WriteVariantResult(const VariantResult& record, HostDataStream* stream);
int ReadVariantResult(HostDataStream* stream, VariantResult& record);

inline constexpr codefw::HostValueTables kVariantResultsHostValues{};

// Language strings of the variant's results.
namespace results_text {
inline constexpr int kTwoTablesTitles = 31100;  // 31100..31104
inline constexpr int kChainTitles = 309;        // 309..313
inline constexpr int kPassed = 31120;
inline constexpr int kFailed = 31121;
inline constexpr int kLimitNotMet = 31122;
inline constexpr int kSlenderFailed = 31123;
inline constexpr int kUltimateHeading = 31110;
inline constexpr int kWidth = 31111;
inline constexpr int kRatio = 31112;
inline constexpr int kServiceHeading = 31113;
inline constexpr int kGridWidth = 31114;
inline constexpr int kChainHeadings = 31130;  // 31130 + k / 20 for headings k = 1, 21, ..., 101
}  // namespace results_text

// The variant's record described for the framework, and as the framework's results hold it.
extern const codefw::ResultFields<VariantResult> kVariantResultFields;
using VariantResultRecord = codefw::ResultsRecordOf<VariantResult>;

// The variant's record behind results of either schema.
VariantResult& VariantRecordOf(codefw::TAB_Record& results);

// The two results descriptions: the same record, each with its schema; plain results without
// report keys or a dialog.
extern const codefw::ResultsModule kTwoTablesResults;
extern const codefw::ResultsModule kChainResults;

// The variant's results objects: the chain over the framework's container.
std::unique_ptr<codefw::MemberResults> CreateVariantMemberResults();

}  // namespace variantmodule
