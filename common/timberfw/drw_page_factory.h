// A page of the detailed-checks dialog made over its part of the dialog's working copy of the
// input, for a module's table of pages (ModuleCatalogues::detailPages).
#pragma once

#include <memory>

#include "common/timberfw/drw_common.h"
#include "common/timberfw/ec5_detail_input.h"

namespace timberfw {

template <class Page, auto Part>
std::unique_ptr<DRW_Common> MakeDetailPage(const LangDllHolder* holder, EC5_DetailInput& input, CWnd* parent)
{
    return std::make_unique<Page>(holder, &(input.*Part), parent);
}

}  // namespace timberfw
