// A page of the detailed-checks dialog made over its part of the dialog's working copy of the
// input, for a module's table of pages (ModuleCatalogues::detailPages).
#pragma once

#include <memory>
#include <span>
#include <type_traits>

#include "common/timberfw/drw_common.h"
#include "common/timberfw/drw_ids.h"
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

// The framework's three pages with a module's own classes of them at their tabs (compression
// perpendicular to the grain, openings, the notch), made openings first.
template <class Compression, class Slot, class Cut>
std::span<const DetailPage> CompressionSlotCutPages()
{
    static constexpr DetailPage kPages[] = {
        {drw::kSlotTab, drw::kSlotTabText, MakeDetailPage<Slot, &EC5_DetailInput::Openings>},
        {drw::kCutTab, drw::kCutTabText, MakeDetailPage<Cut, &EC5_DetailInput::Notch>},
        {drw::kCompressionTab, drw::kCompressionTabText, MakeDetailPage<Compression, &EC5_DetailInput::TransComp>},
    };
    return kPages;
}

}  // namespace timberfw
