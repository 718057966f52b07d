#include "ui/status_line.h"

#include <QPainter>

void StatusLine::setText(const QString& text) {
    QString shown = text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text;
    if (shown != m_text) {
        m_text = shown;
        update();
    }
}

void StatusLine::setNote(const QString& note) {
    if (note != m_note) {
        m_note = note;
        update();
    }
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    int room = width();
    if (!m_note.isEmpty()) {
        p.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m_note);
        room -= fontMetrics().horizontalAdvance(m_note) + fontMetrics().averageCharWidth();
    }
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               fontMetrics().elidedText(m_text, Qt::ElideRight, room));
}
