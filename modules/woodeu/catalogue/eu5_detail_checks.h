// The Eurocode 5 module's detailed checks and the pages of their dialog, for its catalogues.
#pragma once

#include <memory>
#include <span>

#include "common/timberfw/module_catalogues.h"

namespace woodeu {

// Compression perpendicular to the grain, openings and a notch, over the holder's context.
std::unique_ptr<timberfw::EC5_DetailChecks> MakeEu5DetailChecks(const timberfw::EC5_Context& context);

// Tab 0 compression perpendicular to the grain, 1 openings, 2 notch; made openings first.
std::span<const timberfw::DetailPage> Eu5DetailPages();

}  // namespace woodeu
