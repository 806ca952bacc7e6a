// The check a point fails by its limit slenderness, named from what the module shows: the
// slenderness about each axis that reached the limit, as the governing check of the point
// ("limit slenderness: λy 45.1848 > 40"). A point failed by the limit alone is never named by a
// check that passed.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/memberrun/code_readings.h"
#include "host/memberrun/governing_check.h"
#include "host/memberrun/result_item_value.h"

namespace codecheck {

// The slenderness about one axis as the module shows it; none where it shows none.
struct AxisSlendernessShown {
    const char* axis = "y";
    std::optional<ItemValue> lambda;
    std::optional<ItemValue> limit;  // the module's own limit of the axis, where it shows one
};

// The slenderness items of both axes of a results object; where neither axis shows its own, those
// the module's limit row shows (SlendernessItems::limitRow).
std::vector<AxisSlendernessShown> ReadAxisSlenderness(IQDsnMembRes* results, const SlendernessItems& items);

// "limit slenderness: λy 45.1848 > 40, λz 41.2 > 40": each axis whose slenderness is at or
// above its limit (the module's own, else limit). Where no axis shows that, the limit alone:
// "limit slenderness 40 reached", "limit slenderness reached" when that is not known either.
std::string LimitReachedText(std::span<const AxisSlendernessShown> axes, std::optional<double> limit);

// What failed a point of the limit's status: the limit, as LimitReachedText names it, or the
// module's local stability of its plates, which shares that status.
struct LimitFailure {
    std::string word;   // the point's word: "limit slenderness reached", "local stability not satisfied"
    std::string check;  // "limit slenderness: λy 45.1848 > 40", "local stability: UFS[LocStab] 1.15435 > 1"
};

// The module's local-stability check as its item shows it: its symbol and its ratio.
struct LocalStabilityShown {
    std::string symbol;
    double ratio = 0.0;
};

// The item of a module's local-stability check, where it is present with a number.
std::optional<LocalStabilityShown> ReadLocalStability(IQDsnMembRes* results, LONG item);

// The limit where an axis shows its slenderness at or beyond it; else the local stability where
// its ratio is above 1; else the limit as LimitReachedText says it.
LimitFailure NameLimitFailure(std::span<const AxisSlendernessShown> axes, std::optional<double> limit,
                              const std::optional<LocalStabilityShown>& localStability);

// The governing check of a point failed by its limit slenderness: the limit, followed by the
// module's check of the point's ratio where that fails as well (with that check's clause).
NamedCheck LimitGoverningCheck(const std::string& limitText, const std::optional<NamedCheck>& line, bool lineFails);

}  // namespace codecheck
