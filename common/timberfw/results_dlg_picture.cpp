/*
 * Picks a bitmap number by buckling type and shows a bitmap on a static control. Both type lookups
 * share one range-checked table read whose fallback is the red cross.
 */
#include "common/timberfw/results_dlg_picture.h"

#include <array>

#include "common/timberfw/timber_module.h"
#include "platform/ui/gdi.h"

namespace timberfw {
namespace {

// Pinned, fixed, fixed-pinned, cantilever, truss chord, truss diagonal, none.
constexpr std::array<UINT, 7> kBucklingBitmaps = {11002, 11004, 11010, 11012, 11026, 11028, kBitmapNoCheck};
// Simply supported beam, fork supports, cantilever, none.
constexpr std::array<UINT, 4> kLateralBucklingBitmaps = {11034, 1002, 11038, kBitmapNoCheck};

template <std::size_t N>
UINT Lookup(const std::array<UINT, N>& table, SHORT type)
{
    // For the lateral table N is 4: type 1 gives 1002, while 4 and -1 both give 11032.
    return type >= 0 && static_cast<std::size_t>(type) < N ? table[static_cast<std::size_t>(type)] : kBitmapNoCheck;
}

}  // namespace

UINT BucklingBitmap(SHORT type) { return Lookup(kBucklingBitmaps, type); }
UINT LateralBucklingBitmap(SHORT type) { return Lookup(kLateralBucklingBitmaps, type); }

void ResultsPicture::Show(UINT bitmapId)
{
    const HMODULE module = ThisModule().Instance();
    const HBITMAP loaded =
        module != nullptr ? LoadBitmap(module, MAKEINTRESOURCE(static_cast<WORD>(bitmapId))) : HBITMAP{};
    // The control gets the new bitmap before Reset gives up the old one, so it is not left showing
    // a released handle.
    if (control_.m_hWnd) control_.SetBitmap(loaded);
    bitmap_.Reset(loaded);
}

}  // namespace timberfw
