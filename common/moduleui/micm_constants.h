// The icon-menu control's item states, choice styles and messages.
#pragma once

#include <cstdint>

#include "platform/com/types.h"

namespace moduleui {

// Item state flags. An item whose state is exactly ICM_ITEM_HIDDEN has no picture: it is not
// drawn, not picked and not changed by the state messages.
inline constexpr std::uint32_t ICM_ITEM_ENABLED = 0x0001;
inline constexpr std::uint32_t ICM_ITEM_SELECTED = 0x0002;
inline constexpr std::uint32_t ICM_ITEM_HIDDEN = 0x1000;

// Choice styles; a click uses the first one set, in this order.
inline constexpr WORD ICM_STYLE_TOGGLE = 0x0001;  // each click toggles the item
inline constexpr WORD ICM_STYLE_SINGLE = 0x0002;  // one selected item; arrow keys; double clicks
inline constexpr WORD ICM_STYLE_MATRIX = 0x0004;  // a click applies a row of the choice matrix

// Posted to the parent: wParam control id; lParam item index, high word 1 when now selected.
inline constexpr UINT ICM_NOTIFY_SELECT = 2481;
// Posted to the parent: wParam control id; lParam the first enabled and selected item.
inline constexpr UINT ICM_NOTIFY_DBLCLK = 2482;
// Sent to the control: wParam item index; lParam 0 clear, 1 set, 0xFFFF toggle. Answers the
// item's new state, 0 for a hidden item.
inline constexpr UINT ICM_SELECTITEM = 2483;
inline constexpr UINT ICM_ENABLEITEM = 2484;
// Sent to the control: wParam 1 enable, 2 select; lParam a mask of items (bit i mod 32).
inline constexpr UINT ICM_SETITEMS = 2485;

// The state argument of ICM_SELECTITEM and ICM_ENABLEITEM.
inline constexpr WORD kIcmClear = 0;
inline constexpr WORD kIcmSet = 1;
inline constexpr WORD kIcmToggle = 0xFFFF;

// What ICM_SETITEMS sets.
inline constexpr int kIcmSetItemsEnable = 1;
inline constexpr int kIcmSetItemsSelect = 2;

}  // namespace moduleui
