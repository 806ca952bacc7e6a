// What a detailed-checks tab dialog does with its pages, whatever its dialog base: one page shown
// at a time, every page read into the working copy, the calculate button enabled while any page's
// check is on. Pages is a range of owning pointers to DetailCheckPage (null for a page without a
// window).
#pragma once

#include "common/moduleui/detail_check_page.h"
#include "platform/ui/control_messages.h"

namespace moduleui {

// Shows the page of tab and hides the others.
template <class Pages>
void ShowDetailPage(Pages& pages, int tab)
{
    int index = 0;
    for (auto& page : pages) {
        if (page) page->ShowWindow(index == tab ? SW_SHOW : SW_HIDE);
        ++index;
    }
}

// Every page's controls into its copy and the copy into the working input; false when a page
// refused a value (its copy keeps what it held).
template <class Pages>
bool ReadDetailPages(Pages& pages)
{
    bool read = true;
    for (auto& page : pages) {
        if (!page) continue;
        if (!page->UpdateData(TRUE)) read = false;
        page->StoreData();
    }
    return read;
}

// Asks every page, not only up to the first that is on, and enables the calculate button.
template <class Pages>
void EnableDetailCalculate(CWnd& dialog, int calculateId, Pages& pages)
{
    bool on = false;
    for (auto& page : pages)
        if (page && page->IsCalcOn() != 0) on = true;
    if (CWnd* calculate = dialog.GetDlgItem(calculateId)) calculate->EnableWindow(on ? TRUE : FALSE);
}

// Whether a notification is the tab control's selection change.
inline bool IsDetailTabChange(LPARAM lParam, int tabsId)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    return header && header->idFrom == static_cast<UINT_PTR>(tabsId) && header->code == TCN_SELCHANGE;
}

}  // namespace moduleui
