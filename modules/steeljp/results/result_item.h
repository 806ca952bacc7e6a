// steeljp's result items over the framework's item protocol: the table constructors over its
// results record, and the language strings of its verdicts.
#pragma once

#include "common/codefw/results/result_item.h"
#include "modules/steeljp/results/tab_record.h"

namespace steeljp {

namespace verdict_text {
inline constexpr int kPassed = 21235;
inline constexpr int kFailed = 21234;
inline constexpr int kSlenderFailed = 21236;  // limit slenderness exceeded
inline constexpr int kLimitNotMet = 21298;    // width-thickness limit exceeded
}  // namespace verdict_text

using ItemRow = codefw::ItemRow;
using ItemCell = codefw::ItemCell;
using codefw::kPresentAbove;
using codefw::Verdict;

// The table constructors (Always(), Lit(), Fld<&CODE_Result::x>(), ...) for tables written in a
// class derived from it; those named by a field read it from steeljp's record.
struct ItemTable : codefw::FieldItemRows<CODE_Result, &AijRecord> {};

}  // namespace steeljp
