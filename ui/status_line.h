// SPDX-License-Identifier: MIT
// The lines under the grid that show the caption's text, for desktops whose title bar cuts the
// caption short or shows none: the same text at the same moments, in the dialog's font, a
// trailing newline not drawn; and a note at the right (a mode that is on, a check running, the
// puzzle's place in its collection, its name). A text too long for the first line wraps onto
// the second, and the note goes under the text where it does not fit beside it; what still
// does not fit is cut short there, and shown whole in the tooltip and told to the window
// (cutChanged), which shows it in the why panel. It tells screen readers nothing itself: they
// hear the caption.
#pragma once

#include <QString>
#include <QWidget>

class StatusLine : public QWidget {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent);

    // The height of the two lines in the widget's font.
    int linesHeight() const;

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    // The note, kept until the next one.
    void setNote(const QString& note);
    const QString& note() const { return m_note; }
    // The text and the note as they are drawn: what goes on the first line and the second,
    // and the note beside the one it is drawn on (on neither when it does not fit).
    struct Shown {
        QString first;
        QString second;
        int noteLine = 0;  // 1 or 2, 0 when not drawn
        QString note;
        bool cut = false;  // something drawn ends in "…", or the note is not drawn
    };
    const Shown& shown() const { return m_shown; }
    // The text and the note whole, when they are cut short; else empty.
    QString whole() const;

signals:
    // What the status line cuts short changed: whole() is what to show elsewhere.
    void cutChanged(const QString& whole);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Works out what each line shows, and says when what is cut changed.
    void lay();
    // Emits cutChanged when whole() differs from what it told last.
    void tellCut();

    QString m_text;
    QString m_note;
    Shown m_shown;
    QString m_cutTold;  // whole() as cutChanged last told it
};
