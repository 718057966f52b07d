#include <QApplication>
#include <QStyle>

#include "platform/dialog.h"
#include "platform/qt_dialog.h"
#include "platform/qt_gdi.h"
#include "platform/resource.h"

namespace platform {

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    if (m_created) {
        return FALSE;
    }
    m_data = {color, false};
    m_created = true;
    return TRUE;
}

HBRUSH systemWindowBrush() {
    static const BrushData brush{0, true};
    return &brush;
}

int CDC::SetBkMode(int mode) {
    int old = m_bkMode;
    m_bkMode = mode;
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color) {
    COLORREF old = m_bkColor;
    m_bkColor = color;
    return old;
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    if (!m_surface || !icon) {
        return FALSE;
    }
    int size = GetSystemMetrics(SM_CXICON);
    m_surface->painter->drawPixmap(x, y, iconPixmap(icon, size));
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* wnd) {
    auto* dlg = dynamic_cast<CDialog*>(wnd);
    if (dlg && dlg->impl() && dlg->impl()->painting) {
        m_surface = new Surface{new QPainter(dlg->impl()->window)};
    }
}

CPaintDC::~CPaintDC() {
    if (m_surface) {
        delete m_surface->painter;
        delete m_surface;
    }
}

int GetSystemMetrics(int index) {
    if (index == SM_CXICON || index == SM_CYICON) {
        QStyle* style = qApp ? QApplication::style() : nullptr;
        return style ? style->pixelMetric(QStyle::PM_LargeIconSize) : 32;
    }
    return 0;
}

QPixmap iconPixmap(HICON icon, int size) {
    if (!icon) {
        return {};
    }
    QPixmap image(icon->xpm);
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon toQIcon(HICON icon) {
    QIcon result;
    if (icon) {
        result.addPixmap(iconPixmap(icon, 16));
        result.addPixmap(iconPixmap(icon, GetSystemMetrics(SM_CXICON)));
    }
    return result;
}

}  // namespace platform
