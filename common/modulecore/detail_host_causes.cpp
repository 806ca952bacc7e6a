#include "common/modulecore/detail_host_causes.h"

#include <algorithm>

namespace modulecore {

void DetailHostCauses::Put(std::string_view part, LONG row, std::string cause)
{
    std::erase_if(causes_, [&](const Cause& c) { return c.part == part && c.row == row; });
    if (!cause.empty()) causes_.push_back({std::string(part), row, std::move(cause)});
}

std::string DetailHostCauses::Joined(std::string reason, std::string_view part, LONG row) const
{
    if (reason.empty()) return reason;
    const auto found = std::ranges::find_if(causes_, [&](const Cause& c) { return c.part == part && c.row == row; });
    return found == causes_.end() ? reason : reason + "; " + found->text;
}

}  // namespace modulecore
