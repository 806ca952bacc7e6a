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

// The slenderness items of both axes of a results object.
std::vector<AxisSlendernessShown> ReadAxisSlenderness(IQDsnMembRes* results, const SlendernessItems& items);

// "limit slenderness: λy 45.1848 > 40, λz 41.2 > 40": each axis whose slenderness is at or
// above its limit (the module's own, else limit). Where no axis shows that, the limit alone:
// "limit slenderness 40 reached", "limit slenderness reached" when that is not known either.
std::string LimitReachedText(std::span<const AxisSlendernessShown> axes, std::optional<double> limit);

// The governing check of a point failed by its limit slenderness: the limit, followed by the
// module's check of the point's ratio where that fails as well (with that check's clause).
NamedCheck LimitGoverningCheck(const std::string& limitText, const std::optional<NamedCheck>& line, bool lineFails);

}  // namespace codecheck
