// steeljp's result items over the framework's item protocol: the row and cell types over its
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

using ItemRow = codefw::ItemRow<AijResults>;
using ItemCell = codefw::ItemCell<AijResults>;
// The table constructors (Always(), Lit(), Fld(), ...) for tables written in a class derived
// from it.
using ItemTable = codefw::Rows<AijResults>;
using codefw::kPresentAbove;
using codefw::Verdict;

}  // namespace steeljp
