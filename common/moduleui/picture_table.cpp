/*
 * Collects the bitmaps of one picture kind from the module's file into a vector the table owns
 * until a caller detaches it. A load passes the start check, reads the id list, which sets count
 * and columns, clips the range to that list and fetches position by position while size_ gathers
 * the largest width and height. Detaching moves the vector out and zeroes count and columns, so
 * the table can load again.
 */
#include "common/moduleui/picture_table.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "common/moduleui/module_ui_identity.h"

namespace moduleui {
namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr SHORT kLastPosition = 1000;

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP info;
    // A handle GetObject cannot describe counts as 0 × 0, which leaves the table's largest size as
    // it is.
    if (GetObject(bitmap, sizeof info, &info) == 0) return SIZE{};
    return SIZE{info.bmWidth, info.bmHeight};
}

}  // namespace

PictureTable::~PictureTable()
{
    for (HBITMAP bitmap : bitmaps_) {
        if (bitmap) DeleteObject(bitmap);
    }
}

const SHORT* PictureTable::BitmapIds()
{
    const SHORT* ids = GetModulePictures().IdList(kind_);
    if (ids == nullptr) return nullptr;
    // The first negative entry ends the list and carries the column count: {101, 0, 102, -2} gives
    // count 3 and columns 2.
    SHORT count = 0;
    while (ids[count] >= 0) ++count;
    count_ = count;
    if (count == 0) return nullptr;
    columns_ = static_cast<SHORT>(-ids[count]);
    return ids;
}

int PictureTable::Load(SHORT first, SHORT last)
{
    size_ = SIZE{};
    if (!CanStart(first, last)) return kFailed;
    const SHORT* ids = BitmapIds();
    if (ids == nullptr) return kFailed;
    // last may lie past the list, as LoadAll's does: with 5 ids, 1000 becomes 4.
    const int end = std::min<int>(last, count_ - 1);
    if (end < first) return kFailed;
    return LoadPositions(ids, first, end);
}

int PictureTable::LoadPair(SHORT position) { return Load(position, static_cast<SHORT>(position + 1)); }

int PictureTable::LoadAll()
{
    Load(0, kLastPosition);
    return kDone;
}

std::vector<HBITMAP> PictureTable::DetachBitmaps(SHORT& count, SHORT& columns, SIZE& size)
{
    // A load that started past the first position holds fewer bitmaps than the list counts:
    // the caller gets the count it can index.
    count = static_cast<SHORT>(std::min<std::size_t>(static_cast<std::size_t>(std::max<SHORT>(count_, 0)), bitmaps_.size()));
    // Must be read before the call below, which zeroes both fields.
    columns = columns_;
    return DetachBitmapsAndSize(size);
}

std::vector<HBITMAP> PictureTable::DetachBitmapsAndSize(SIZE& size)
{
    size = size_;
    count_ = 0;
    columns_ = 0;
    return std::exchange(bitmaps_, {});
}

double PictureTable::Coefficient(int kind, SHORT index, bool raw)
{
    const PictureCatalog& pictures = GetModulePictures();
    return pictures.coefficient != nullptr ? pictures.coefficient(kind, index, raw) : 1.0;
}

// A table loads once until its bitmaps are detached.
bool PictureTable::CanStart(SHORT first, SHORT last) const
{
    return bitmaps_.empty() && count_ == 0 && first >= 0 && last >= 0;
}

int PictureTable::LoadPositions(const SHORT* ids, int first, int last)
{
    // Slots count from first: after a load of 4..5, position 5 is in slot 1.
    bitmaps_.assign(static_cast<std::size_t>(last - first + 1), HBITMAP{});
    HMODULE module = GetModuleHandle(GetModuleDllName());
    for (int position = first; position <= last; ++position) {
        if (!LoadPosition(module, ids, first, position)) {
            // The menu shows the choices before the missing picture.
            count_ = static_cast<SHORT>(position + 1);
            return kFailed;
        }
    }
    return kDone;
}

bool PictureTable::LoadPosition(HMODULE module, const SHORT* ids, int first, int position)
{
    const SHORT id = ids[position];
    // Id 0 is a position without picture: its slot stays null and the load goes on.
    if (id == 0) return true;
    // Without the module file nothing is found, not even the executable's pictures.
    HBITMAP bitmap = module != nullptr ? LoadBitmap(module, MAKEINTRESOURCE(static_cast<WORD>(id))) : HBITMAP{};
    if (!bitmap) return false;
    bitmaps_[static_cast<std::size_t>(position - first)] = bitmap;
    const SIZE size = BitmapSize(bitmap);
    size_.cx = std::max(size_.cx, size.cx);
    size_.cy = std::max(size_.cy, size.cy);
    return true;
}

}  // namespace moduleui
