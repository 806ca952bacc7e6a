// The parts of a detailed report's keys that every framework-B module answers alike: the title
// and count keys, and the tables of its text and value keys with their lookup.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/timberfw/ec5_detail_report_view.h"
#include "common/timberfw/ec5_detail_results.h"
#include "platform/com/types.h"

namespace timberfw {

// "Title", "Title_Norm", "Title_BarNo", "OK" and "NotOK" (the words of the detailed checks) by
// their texts, "BarNo" the host's bar number (empty when the host cannot give it); 0 and the key
// unchanged for any other.
int DetailTitleKeys(const DetailReportView& view, std::string& key);
// "OpeningsCount": the number of positions of the input (0 without one); 0 for any other key.
int DetailCountKeys(const DetailReportView& view, const std::string& key);

// A value key that answers a text of the language library, with a suffix.
struct DetailTextKey {
    const char* key;
    UINT id;
    const char* suffix;
};

// The text of key in the module's own table, else in the names and descriptions all modules
// share (the compression's lengths, load and strength, the openings' position, depth, shear and
// strength, and the notch's); none for a key neither has.
std::optional<std::string> DetailTextKeyText(const DetailReportView& view, std::span<const DetailTextKey> own,
                                             std::string_view key);

// Where a field of a result comes from: the input, copied as the check starts, or the check's own
// reading of the host and its computation.
enum class DetailFieldFrom : unsigned char { kComputed, kInput };

// A value key that answers one field of a result in a unit kind.
template <class Result>
struct DetailFieldKey {
    const char* key;
    double Result::*field;
    int kind;
    DetailFieldFrom from = DetailFieldFrom::kComputed;
};

// Whether a field of a check with this reason holds what the check found: every field of a check
// made, the input of one that stopped on its way, nothing of one never made (its result is clear).
inline bool DetailFieldShown(DetailFieldFrom from, EC5_DetailReason reason)
{
    if (reason == EC5_DetailReason::kNone) return true;
    return from == DetailFieldFrom::kInput && reason != EC5_DetailReason::kNotMade;
}

// The field of key in table as a quantity of its kind; empty without a result, and where the check
// was not made (reason) for a field it did not hold then. None for a key the table does not have.
template <class Result>
std::optional<std::string> DetailFieldText(const DetailReportView& view, std::span<const DetailFieldKey<Result>> table,
                                           std::string_view key, const Result* result, EC5_DetailReason reason)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [key](const DetailFieldKey<Result>& entry) { return key == entry.key; });
    if (found == table.end()) return std::nullopt;
    if (!result || !DetailFieldShown(found->from, reason)) return std::string();
    return view.Quantity(found->kind, result->*found->field);
}

}  // namespace timberfw
