// The pages of woodfr's detailed-checks dialog (ModuleCatalogues::detailPages): compression
// perpendicular to the grain, openings and the framework's notch, made openings first.
#pragma once

#include <span>

#include "common/timberfw/module_catalogues.h"

namespace woodfr {

std::span<const timberfw::DetailPage> FrDetailPages();

}  // namespace woodfr
