#include "ui/status_line.h"

#include <QPainter>

void StatusLine::setText(const QString& text) {
    QString shown = text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text;
    if (shown != m_text) {
        m_text = shown;
        update();
    }
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
}
