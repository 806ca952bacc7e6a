// Messages and notification codes of the standard controls, with their Windows values.
#pragma once

#include "platform/ui/messages.h"
#include "platform/ui/win_types.h"

// Buttons
inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
inline constexpr UINT BM_SETSTYLE = 0x00F4;
inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr UINT BM_GETIMAGE = 0x00F6;
inline constexpr UINT BM_SETIMAGE = 0x00F7;
inline constexpr int BST_UNCHECKED = 0x0000;
inline constexpr int BST_CHECKED = 0x0001;
inline constexpr int BST_INDETERMINATE = 0x0002;
// BST_PUSHED and BST_FOCUS are bits added to the check state in a BM_GETSTATE answer: a checked
// button with the focus gives 0x0009, so mask the low two bits before comparing with BST_CHECKED.
inline constexpr int BST_PUSHED = 0x0004;
inline constexpr int BST_FOCUS = 0x0008;
// Zero is also the notify code of a menu command, which is why CDialog::OnCommand serves both with
// one test.
inline constexpr WORD BN_CLICKED = 0;
inline constexpr WORD BN_DOUBLECLICKED = 5;
// Same value as BN_DOUBLECLICKED, so the two cannot both be case labels in one switch.
inline constexpr WORD BN_DBLCLK = 5;
inline constexpr WORD BN_SETFOCUS = 6;
inline constexpr WORD BN_KILLFOCUS = 7;

// Edits
inline constexpr UINT EM_GETSEL = 0x00B0;
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_GETMODIFY = 0x00B8;
inline constexpr UINT EM_SETMODIFY = 0x00B9;
inline constexpr UINT EM_REPLACESEL = 0x00C2;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
// Another name for EM_LIMITTEXT with the same number; a handler needs only one of them.
inline constexpr UINT EM_SETLIMITTEXT = 0x00C5;
inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr UINT EM_GETLIMITTEXT = 0x00D5;
inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;
inline constexpr WORD EN_UPDATE = 0x0400;
inline constexpr WORD EN_MAXTEXT = 0x0501;

// Combo boxes
inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_FINDSTRING = 0x014C;
inline constexpr UINT CB_SELECTSTRING = 0x014D;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;
inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
// Upper end of the range that ComboBoxProc sends to ListMessage, with CB_ADDSTRING as the lower. A
// new list message outside these bounds would need its own dispatch there.
inline constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
inline constexpr int CB_OKAY = 0;
// Doubles as "no selection" in the combo box code, which relies on it being negative and so below
// every entry index.
inline constexpr int CB_ERR = -1;
inline constexpr int CB_ERRSPACE = -2;
// Notification codes have meaning only together with the kind of control that sent them: 1 is
// CBN_SELCHANGE from a combo box but STN_DBLCLK from a static.
inline constexpr WORD CBN_SELCHANGE = 1;
inline constexpr WORD CBN_DBLCLK = 2;
inline constexpr WORD CBN_SETFOCUS = 3;
inline constexpr WORD CBN_KILLFOCUS = 4;
inline constexpr WORD CBN_EDITCHANGE = 5;
inline constexpr WORD CBN_EDITUPDATE = 6;
inline constexpr WORD CBN_DROPDOWN = 7;
inline constexpr WORD CBN_CLOSEUP = 8;
inline constexpr WORD CBN_SELENDOK = 9;
inline constexpr WORD CBN_SELENDCANCEL = 10;

// Statics
inline constexpr UINT STM_SETICON = 0x0170;
inline constexpr UINT STM_GETICON = 0x0171;
inline constexpr UINT STM_SETIMAGE = 0x0172;
inline constexpr UINT STM_GETIMAGE = 0x0173;
// Goes in wParam to say which kind of handle is meant. CStatic sends it for bitmaps and uses
// STM_SETICON and STM_GETICON for icons.
inline constexpr WPARAM IMAGE_BITMAP = 0;
inline constexpr WPARAM IMAGE_ICON = 1;
inline constexpr WORD STN_CLICKED = 0;
inline constexpr WORD STN_DBLCLK = 1;

// Common-control notifications (WM_NOTIFY); codes are negative numbers in a UINT.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom = 0;
    // Unsigned although the common codes are negative, so compare it with the UINT constants below
    // and not with a plain negative int.
    UINT code = 0;
};
using LPNMHDR = NMHDR*;
// The cast wraps: -2 becomes 0xFFFFFFFE, far above the small codes that controls send through
// WM_COMMAND.
inline constexpr UINT NM_CLICK = static_cast<UINT>(-2);
inline constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
inline constexpr UINT NM_SETFOCUS = static_cast<UINT>(-7);
inline constexpr UINT NM_KILLFOCUS = static_cast<UINT>(-8);

// Spin buttons (msctls_updown32). UDM_SETRANGE takes MAKELPARAM(upper, lower); UDM_GETPOS
// answers MAKELONG(position, error), the error nonzero when the buddy's text is not a number
// in the range.
inline constexpr UINT UDM_SETRANGE = WM_USER + 101;
// Answers both limits as 16-bit halves, upper in the low word; CSpinButtonCtrl::GetRange unpacks
// them with their signs.
inline constexpr UINT UDM_GETRANGE = WM_USER + 102;
inline constexpr UINT UDM_SETPOS = WM_USER + 103;
inline constexpr UINT UDM_GETPOS = WM_USER + 104;
inline constexpr UINT UDM_SETBUDDY = WM_USER + 105;
inline constexpr UINT UDM_GETBUDDY = WM_USER + 106;
inline constexpr UINT UDM_SETBASE = WM_USER + 109;
inline constexpr UINT UDM_GETBASE = WM_USER + 110;
// The 32 forms carry full integers. A limit of 40000 sent through UDM_SETRANGE would read back as
// -25536 when its word is taken as signed.
inline constexpr UINT UDM_SETRANGE32 = WM_USER + 111;
inline constexpr UINT UDM_GETRANGE32 = WM_USER + 112;
inline constexpr UINT UDM_SETPOS32 = WM_USER + 113;
inline constexpr UINT UDM_GETPOS32 = WM_USER + 114;
inline constexpr int UD_MAXVAL = 0x7FFF;
// -32767, not -32768, so the limits are symmetric and both fit a signed 16-bit word.
inline constexpr int UD_MINVAL = -UD_MAXVAL;
inline constexpr UINT UDN_DELTAPOS = static_cast<UINT>(-722);
// hdr must stay the first member: a WM_NOTIFY handler receives an NMHDR pointer and casts it to
// this type once the code is UDN_DELTAPOS. iPos is the current position and iDelta the proposed
// change, so 5 and 1 announce a move to 6.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;
    int iDelta = 0;
};

// Tab controls (SysTabControl32)
inline constexpr UINT TCM_FIRST = 0x1300;
// Tab messages are offsets from TCM_FIRST, so this one is 0x1304.
inline constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
inline constexpr UINT TCM_GETITEM = TCM_FIRST + 5;
inline constexpr UINT TCM_SETITEM = TCM_FIRST + 6;
inline constexpr UINT TCM_INSERTITEM = TCM_FIRST + 7;
inline constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
inline constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
inline constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;
inline constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
inline constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
// Bits for TCITEM::mask, combined with or: text and item data together are 0x0009.
inline constexpr UINT TCIF_TEXT = 0x0001;
inline constexpr UINT TCIF_IMAGE = 0x0002;
inline constexpr UINT TCIF_PARAM = 0x0008;
inline constexpr UINT TCIF_STATE = 0x0010;
inline constexpr UINT TCN_SELCHANGE = static_cast<UINT>(-551);
inline constexpr UINT TCN_SELCHANGING = static_cast<UINT>(-552);
// mask tells which of the other fields count. A field whose bit is not set is neither read nor
// filled in, so set the mask before sending the structure.
struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    LPSTR pszText = nullptr;
    // Size of the pszText buffer when an item is read; setting an item takes a null-terminated
    // text instead.
    int cchTextMax = 0;
    // -1 stands for no image, since 0 is a valid image index.
    int iImage = -1;
    LPARAM lParam = 0;
};
using LPTCITEM = TCITEM*;

// Window class names of the controls
inline constexpr const char* WC_BUTTON = "Button";
// CEdit, CStatic and CSpinButtonCtrl pass these names to CWnd::Create, so the spelling must match
// that of the window class.
inline constexpr const char* WC_EDIT = "Edit";
inline constexpr const char* WC_STATIC = "Static";
inline constexpr const char* WC_COMBOBOX = "ComboBox";
inline constexpr const char* UPDOWN_CLASS = "msctls_updown32";
inline constexpr const char* WC_TABCONTROL = "SysTabControl32";
inline constexpr const char* WC_DIALOG = "#32770";
