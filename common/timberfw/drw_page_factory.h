// A page of the detailed-checks dialog made over its part of the dialog's working copy of the
// input, for a module's table of pages (ModuleCatalogues::detailPages).
#pragma once

#include <memory>
#include <type_traits>

#include "common/timberfw/drw_common.h"
#include "common/timberfw/ec5_detail_input.h"
#include "common/timberfw/module_catalogues.h"

namespace timberfw {

// A page that reads the member through the detailed checks takes them after its part.
template <class Page, auto Part>
std::unique_ptr<DRW_Common> MakeDetailPage(const LangDllHolder* holder, EC5_DetailInput& input,
                                           const EC5_DetailChecks* checks, CWnd* parent)
{
    auto* part = &(input.*Part);
    if constexpr (std::is_constructible_v<Page, const LangDllHolder*, decltype(part), const EC5_DetailChecks*, CWnd*>)
        return std::make_unique<Page>(holder, part, checks, parent);
    else
        return std::make_unique<Page>(holder, part, parent);
}

}  // namespace timberfw
