// Drawing objects: solid brushes, the device context a handler paints with or sets colours
// on, rectangles and the system's icon size.
#pragma once

#include "platform/types.h"

namespace platform {

class CWnd;
struct Surface;  // what a context draws on; defined by the toolkit backend

// What a brush paints: one colour, or the system's window colour.
struct BrushData {
    COLORREF color;
    bool system;  // the system's window (field background) colour; `color` unused
};

class CBrush {
public:
    CBrush() = default;
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;

    // Makes this a solid brush of `color`; fails when it already is one.
    BOOL CreateSolidBrush(COLORREF color);
    // The handle, null while no brush was created.
    operator HBRUSH() const { return m_created ? &m_data : nullptr; }

private:
    BrushData m_data{};
    bool m_created = false;
};

// The brush of the system's window colour: what a field paints with unless told otherwise.
HBRUSH systemWindowBrush();

enum { TRANSPARENT = 1, OPAQUE = 2 };  // background modes
enum : UINT { CTLCOLOR_EDIT = 1 };     // the control kind of an entry field's colour request

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// A device context: the background mode and colour behind text, and, while a window
// paints, the surface to draw on.
class CDC {
public:
    CDC() = default;
    // A context whose background colour starts as `bkColor`, mode opaque.
    explicit CDC(COLORREF bkColor) : m_bkColor(bkColor) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    HDC GetSafeHdc() { return this; }
    // Draws `icon` at the system's icon size with its top left corner at (x, y); FALSE
    // when this context has no surface.
    BOOL DrawIcon(int x, int y, HICON icon);

    // What this context draws on, null when it has no surface.
    Surface* surface() const { return m_surface; }

protected:
    Surface* m_surface = nullptr;

private:
    int m_bkMode = OPAQUE;
    COLORREF m_bkColor = RGB(255, 255, 255);
};

// The context for a window's paint handler: its surface is the window, for the duration of
// the paint notification.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
};

enum { SM_CXICON = 11, SM_CYICON = 12 };
// The system's standard icon width and height in pixels.
int GetSystemMetrics(int index);

}  // namespace platform
