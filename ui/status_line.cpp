// SPDX-License-Identifier: MIT
#include "ui/status_line.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

namespace {

// Whether `text` fits `width` without laying it out. Laying the text out to measure it costs as
// much again as drawing it, and the caption changes with every key; a text whose characters' own
// advances leave a character's room to spare (kerning moves them a little) fits. False for a
// text that needs the layout to tell (marks, surrogates, format and control characters).
bool fitsPlainly(const QFontMetrics& metrics, const QString& text, int width) {
    int sum = metrics.maxWidth();
    for (QChar c : text) {
        if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Format ||
            c.category() == QChar::Other_Control) {
            return false;
        }
        sum += metrics.horizontalAdvance(c);
        if (sum > width) {
            return false;
        }
    }
    return true;
}

// The room between the text and the note.
constexpr int kGap = 6;

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QWidget(parent) {}

int StatusLine::linesHeight() const {
    return 2 * fontMetrics().height() + 4;
}

void StatusLine::setText(const QString& text) {
    QString shown = text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text;
    if (shown != m_text) {
        m_text = shown;
        lay();
        update();
    }
}

void StatusLine::setNote(const QString& note) {
    if (note != m_note) {
        m_note = note;
        lay();
        update();
    }
}

QString StatusLine::whole() const {
    if (!m_shown.cut) {
        return {};
    }
    return m_note.isEmpty() ? m_text : m_text + QLatin1Char('\n') + m_note;
}

void StatusLine::resizeEvent(QResizeEvent*) {
    lay();
}

void StatusLine::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        lay();
    }
    QWidget::changeEvent(e);
}

void StatusLine::lay() {
    const QFontMetrics fm = fontMetrics();
    const int width = this->width();
    Shown s;
    // Most texts (a cell's caption) fit the first line beside a short note, as drawn before
    // there was a second line.
    if (fitsPlainly(fm, m_note, width / 2)) {
        int noteWidth = m_note.isEmpty() ? 0 : fm.horizontalAdvance(m_note) + kGap;
        if (fitsPlainly(fm, m_text, width - noteWidth)) {
            s.first = m_text;
            s.note = m_note;
            s.noteLine = m_note.isEmpty() ? 0 : 1;
            m_shown = s;
            setToolTip(m_note);
            tellCut();
            return;
        }
    }
    // Else the text wraps, at spaces where it has them, anywhere else where it has none (as
    // Japanese has none); the note goes beside the text's last line, or under a text of one.
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << line;
    }
    layout.endLayout();
    int noteWidth = fm.horizontalAdvance(m_note);
    auto part = [&](const QTextLine& line) {
        return m_text.mid(line.textStart(), line.textLength()).trimmed();
    };
    auto fitsBeside = [&](const QString& text) {
        return fm.horizontalAdvance(text) + kGap + noteWidth <= width;
    };
    if (lines.size() <= 1) {
        s.first = m_text;
        if (m_note.isEmpty()) {
        } else if (fitsBeside(s.first)) {
            s.noteLine = 1;
            s.note = m_note;
        } else {
            s.noteLine = 2;
            s.note = fm.elidedText(m_note, Qt::ElideRight, width);
            s.cut = s.note != m_note;
        }
    } else {
        s.first = part(lines[0]);
        QString rest = m_text.mid(lines[1].textStart()).trimmed();
        s.second = fm.elidedText(rest, Qt::ElideRight, width);
        s.cut = lines.size() > 2 && s.second != rest;
        if (!m_note.isEmpty()) {
            if (!s.cut && fitsBeside(s.second)) {
                s.noteLine = 2;
                s.note = m_note;
            } else {
                s.cut = true;
            }
        }
    }
    m_shown = s;
    setToolTip(s.cut ? whole() : m_note);
    tellCut();
}

void StatusLine::tellCut() {
    // Against what was told last: one cut text after another is news too.
    QString cut = whole();
    if (cut != m_cutTold) {
        m_cutTold = cut;
        emit cutChanged(cut);
    }
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // Each line as high as the font with two pixels above and below, the second a font's
    // height under the first.
    QRect first(0, 0, width(), fontMetrics().height() + 4);
    QRect second = first.translated(0, fontMetrics().height());
    const Shown& s = m_shown;
    int noteWidth = s.note.isEmpty() ? 0 : fontMetrics().horizontalAdvance(s.note) + kGap;
    if (s.noteLine > 0) {
        p.drawText(s.noteLine == 1 ? first : second,
                   Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, s.note);
    }
    p.drawText(first.adjusted(0, 0, s.noteLine == 1 ? -noteWidth : 0, 0),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, s.first);
    if (!s.second.isEmpty()) {
        p.drawText(second.adjusted(0, 0, s.noteLine == 2 ? -noteWidth : 0, 0),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, s.second);
    }
}
