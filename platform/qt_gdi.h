// The toolkit's side of the drawing objects: colours, icon images, the painter behind a
// device context.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "platform/gdi.h"

namespace platform {

struct Surface {
    QPainter* painter;
};

inline QColor toQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline COLORREF toColorref(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

// The icon's image scaled to `size` pixels square, pixels kept sharp; null for a null icon.
QPixmap iconPixmap(HICON icon, int size);
// The icon at the small (16) and the standard (GetSystemMetrics) sizes.
QIcon toQIcon(HICON icon);

}  // namespace platform
