// SPDX-License-Identifier: MIT
// The entry field of the window: a QLineEdit that shows one cell's text. It raises `changed`
// for every edit of the user's (typing, pasting, deleting, undo, an input method, and what
// type() leaves it holding) and `focused` whenever it gains the focus other than back from a
// popup; the program's own writes (write()) raise nothing. Its fill colour is set by the window
// when its cell's state changes; on a fill the palette's text does not read on (at least
// 4.5:1), its text is black or white.
//
// Like a classic entry field it holds no text past a NUL (text pasted or typed is cut at its
// first NUL, so the field shows what the cell reads), shows its selection only while it has
// the focus (a selection the program makes in another field waits there for it), selects its
// text when a click brings the focus to it (as the arrow keys and Tab do, so that a digit typed
// next replaces the one there; a click in the field that has the focus places the caret), and
// keeps one level of undo: Ctrl+Z, or
// Undo in its context menu, swaps the text with the one before the last edit, and undoes the
// undo when given again. The program's own writes leave nothing to undo.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QMenu>
#include <functional>

namespace platform {

class QtField : public QLineEdit {
    Q_OBJECT

public:
    // Adds the window's entries to the field's context menu.
    using MenuExtension = std::function<void(QMenu&)>;

    explicit QtField(QWidget* parent);
    // The colour to fill the field with; an invalid colour keeps the system's.
    void setFill(const QColor& fill);
    const QColor& fill() const { return m_fill; }
    // What the whole field is filled with before its frame and text are drawn.
    QColor background() const {
        return m_fill.isValid() ? m_fill : palette().color(QPalette::Base);
    }
    void setMenuExtension(MenuExtension extend) { m_extendMenu = std::move(extend); }
    // What the context menu's Paste does instead of inserting the clipboard's text (the
    // window's paste, which enters a puzzle as Ctrl+V does).
    void setPaste(std::function<void()> paste) { m_paste = std::move(paste); }
    // Swaps the text with the one before the last edit, as a user's edit.
    void undoOnce();
    // What a user does who leaves the field holding `text`: an edit, notified even when the
    // text was there already.
    void type(const QString& text);

    // The program writes `text` (a digit the board placed, or an empty text): no edit of the
    // user's, nothing to undo, no `changed`.
    void write(const QString& text);
    // Selects characters [from, to), clamped to the text, and scrolls the caret into view.
    void select(int from, int to);
    // Takes the focus as the program gives it; `focused` follows unless the field had it.
    void takeFocus();

signals:
    void changed();
    void focused();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void initStyleOption(QStyleOptionFrame* option) const override;

private:
    void edited();
    // Sets the field's own palette roles over those it inherits: the text colour that reads
    // on the fill, the selection drawn as plain text while it is hidden.
    void applyPalette();
    // The same, only where the palette would draw differently.
    void updatePalette();
    QPalette inheritedPalette() const;

    QColor m_fill;
    MenuExtension m_extendMenu;
    std::function<void()> m_paste;
    QString m_lastText;  // the text after the last change
    QString m_undoText;  // the text before the last edit
    bool m_canUndo = false;
    bool m_writing = false;         // inside write(), which is no edit
    bool m_selectionShown = false;  // the field has the focus (or lent it to a popup)
    bool m_clickedIn = false;       // the focus came with a click not yet pressed through
    bool m_applyingPalette = false;
    bool m_paletteHides = false;  // the palette draws the selection as plain text
    QColor m_paletteText;         // the text colour the palette was given
    // The palette the style draws the panel with, and the key of the field's palette it was
    // made from.
    mutable QPalette m_panelPalette;
    mutable qint64 m_panelSource = 0;
};

}  // namespace platform
