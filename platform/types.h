// The plain types and numbers that the framework-style classes (windows, dialogs, the
// application, brushes, menus) and the program share: no toolkit behind them.
#pragma once

#include <cstdint>

namespace platform {

using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using INT_PTR = std::intptr_t;

// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) {
    return c & 0xFF;
}
constexpr int GetGValue(COLORREF c) {
    return c >> 8 & 0xFF;
}
constexpr int GetBValue(COLORREF c) {
    return c >> 16 & 0xFF;
}

class CDC;
struct BrushData;
struct IconResource;

// Handles: a brush, an icon (also serving as the drag cursor), a device context.
using HBRUSH = const BrushData*;
using HICON = const IconResource*;
using HCURSOR = HICON;
using HDC = CDC*;

// Window messages the program names.
enum : UINT {
    WM_ICONERASEBKGND = 0x0027,  // erase a minimised window's background; WPARAM is the HDC
    WM_KEYDOWN = 0x0100,         // a key without Alt
    WM_SYSKEYDOWN = 0x0104,      // a key with Alt
};

// Virtual key codes: letters and digits are their upper-case ASCII codes.
enum : WPARAM {
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,  // Alt
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_F1 = 0x70,
    VK_F4 = 0x73,
};

// Command numbers: dialog buttons, the help command, and the system commands (their low
// four bits are always zero, so a program may use them for its own flags).
enum : UINT {
    IDOK = 1,
    IDCANCEL = 2,
    ID_HELP = 0xE146,
    SC_CLOSE = 0xF060,
    SC_MOUSEMENU = 0xF090,  // system menu opened by the mouse; LPARAM holds the screen point
    SC_KEYMENU = 0xF100,    // system menu opened from the keyboard
};

// Help contexts of dialog templates: this base plus the template number.
inline constexpr DWORD HID_BASE_RESOURCE = 0x20000;

// A key message as the dialog's PreTranslateMessage sees it.
struct MSG {
    UINT message;   // WM_KEYDOWN or WM_SYSKEYDOWN
    WPARAM wParam;  // the virtual key code, 0 for a key without one
    LPARAM lParam;  // 0
};

// Whether `vk` (VK_SHIFT, VK_CONTROL, VK_MENU) is held during the key being handled:
// negative when it is, 0 when not.
short GetKeyState(int vk);

}  // namespace platform
