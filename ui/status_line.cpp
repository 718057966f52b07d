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
        setToolTip(note);
        update();
    }
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // The note takes at most half the line.
    QString note = fontMetrics().elidedText(m_note, Qt::ElideRight, width() / 2);
    int noteWidth = note.isEmpty() ? 0 : fontMetrics().horizontalAdvance(note) + 6;
    p.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, note);
    p.drawText(rect().adjusted(0, 0, -noteWidth, 0),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               fontMetrics().elidedText(m_text, Qt::ElideRight, width() - noteWidth));
}
