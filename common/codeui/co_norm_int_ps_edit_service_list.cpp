#include "common/codeui/co_norm_int_ps_edit_service_list.h"

#include <algorithm>
#include <cstddef>

#include "common/moduleui/picture_table.h"

namespace codeui {
namespace {

void DeleteFrom(const std::vector<HBITMAP>& bitmaps, std::size_t first)
{
    for (std::size_t i = first; i < bitmaps.size(); ++i)
        if (bitmaps[i]) DeleteObject(bitmaps[i]);
}

}  // namespace

IntPsEditList::~IntPsEditList()
{
    for (const Picture& picture : pictures_)
        if (picture.owned && picture.bitmap) DeleteObject(picture.bitmap);
}

SIZE IntPsEditList::Load(int kind)
{
    if (!pictures_.empty()) return SIZE{};
    moduleui::PictureTable table(kind);
    table.LoadAll();
    SHORT count = 0;
    SHORT columns = 0;
    SIZE size;
    const std::vector<HBITMAP> loaded = table.DetachBitmaps(count, columns, size);
    TakeOver(loaded, std::min(static_cast<std::size_t>(std::max<SHORT>(count, 0)), loaded.size()));
    // Choice k has the coefficients at 2k and 2k + 1 of the kind's list.
    for (SHORT k = 0; k < IntervalCount(); ++k)
        coefficients_.emplace_back(moduleui::PictureTable::Coefficient(kind, static_cast<SHORT>(2 * k), true),
                                   moduleui::PictureTable::Coefficient(kind, static_cast<SHORT>(2 * k + 1), true));
    return size;
}

// The first count bitmaps become the list's; any past them (there are none after a load that
// stopped at a missing picture) are deleted.
void IntPsEditList::TakeOver(const std::vector<HBITMAP>& loaded, std::size_t count)
{
    try {
        pictures_.reserve(count);
        coefficients_.reserve(count / 2);
    } catch (...) {
        DeleteFrom(loaded, 0);
        throw;
    }
    for (std::size_t i = 0; i < count; ++i) pictures_.push_back(Picture{true, loaded[i]});
    DeleteFrom(loaded, count);
}

bool IntPsEditList::HasInterval(LONG index) const
{
    return index >= 1 && static_cast<std::size_t>(index) <= pictures_.size() / 2;
}

std::pair<HBITMAP, HBITMAP> IntPsEditList::HandOver(LONG index)
{
    Picture& first = pictures_[Position(index)];
    Picture& second = pictures_[Position(index) + 1];
    first.owned = false;
    second.owned = false;
    return {first.bitmap, second.bitmap};
}

}  // namespace codeui
