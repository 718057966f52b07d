// Resources as data: dialog templates (controls, numbers, positions and sizes in dialog
// units), string tables and icons, looked up by number. The program hands its table to the
// layer once at start-up; dialogs, icons and strings are then found by their numbers.
#pragma once

#include <span>
#include <string>

#include "platform/types.h"

namespace platform {

// Window styles a template uses (this layer's own bit values).
enum : DWORD {
    WS_POPUP = 1u << 0,
    WS_CHILD = 1u << 1,
    WS_VISIBLE = 1u << 2,
    WS_CAPTION = 1u << 3,
    WS_SYSMENU = 1u << 4,
    WS_BORDER = 1u << 5,
    WS_TABSTOP = 1u << 6,
    WS_GROUP = 1u << 7,
    DS_MODALFRAME = 1u << 8,
    DS_SETFONT = 1u << 9,
    DS_FIXEDSYS = 1u << 10,
    ES_AUTOHSCROLL = 1u << 11,
    SS_ICON = 1u << 12,
    SS_NOPREFIX = 1u << 13,
    BS_GROUPBOX = 1u << 14,
    BS_DEFPUSHBUTTON = 1u << 15,
};
// Extended window styles.
enum : DWORD {
    WS_EX_APPWINDOW = 1u << 0,  // the window has a taskbar entry
};

// The number of a control that is never addressed.
inline constexpr int IDC_STATIC = -1;
// The string resource holding the application's name, where the program gives one.
inline constexpr UINT AFX_IDS_APP_TITLE = 0xE000;

enum class CtlClass : unsigned char { Button, Edit, Static };

// One control: its class and style, number, text (UTF-8) or icon number, and its rectangle
// in dialog units.
struct DlgItemTemplate {
    CtlClass cls;
    DWORD style;
    int id;
    const char* text;  // the icon's number for an SS_ICON static, as "#128"
    short x, y, cx, cy;
};

// A dialog: caption, styles, position and client size in dialog units, font, controls in
// template order (which is also the tab order).
struct DlgTemplate {
    UINT id;
    const char* caption;
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    const char* font;
    int pointSize;
    std::span<const DlgItemTemplate> items;
};

struct StringResource {
    UINT id;
    const char* text;  // UTF-8
};

// An icon: one image in the XPM format (16 colours at most).
struct IconResource {
    UINT id;
    const char* const* xpm;
};

struct Resources {
    std::span<const DlgTemplate> dialogs;
    std::span<const StringResource> strings;
    std::span<const IconResource> icons;
};

// Makes `r` the table that numbers are looked up in; it must outlive every lookup.
void setResources(const Resources* r);
const DlgTemplate* findDialog(UINT id);
const char* findString(UINT id);
HICON findIcon(UINT id);

// A string of the program: the text of a string resource.
class CString {
public:
    CString() = default;
    // Loads string resource `id`; FALSE, leaving the string empty, when there is none.
    BOOL LoadString(UINT id);
    bool IsEmpty() const { return m_text.empty(); }
    operator const char*() const { return m_text.c_str(); }

private:
    std::string m_text;
};

}  // namespace platform
