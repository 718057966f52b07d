// SPDX-License-Identifier: MIT
#include "platform/qt_field.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "platform/contrast.h"
#include "platform/field_style.h"

namespace platform {

QtField::QtField(QWidget* parent) : QLineEdit(parent) {
    // The whole field is filled before QLineEdit draws on it: nothing beneath (the window, a
    // box's frame) needs painting again when the field changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (FieldStyle* style = FieldStyle::of(parent)) {
        setStyle(style);
    }
    applyPalette();
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_writing) {
            edited();
        }
    });
    // A selection made while the field has no focus (by the program, or kept as the window
    // loses the focus) is hidden before it is painted.
    connect(this, &QLineEdit::selectionChanged, this, [this] { updatePalette(); });
}

void QtField::edited() {
    QString now = text();
    qsizetype nul = now.indexOf(QChar(0));
    if (nul >= 0) {
        now.truncate(nul);
    }
    // QLineEdit keeps every edit for its undo, a character at a time: a long paste replaced
    // again and again would pile up without end. Setting the text anew drops that history;
    // the one level kept here takes its place.
    int cursor = std::min(cursorPosition(), static_cast<int>(now.size()));
    m_writing = true;
    setText(now);
    setCursorPosition(cursor);
    m_writing = false;
    m_undoText = m_lastText;
    m_canUndo = true;
    m_lastText = now;
    emit changed();
}

void QtField::type(const QString& text) {
    if (text == this->text()) {
        edited();
    } else {
        setText(text);  // notifies through textChanged
    }
}

void QtField::undoOnce() {
    if (m_canUndo) {
        setText(m_undoText);  // an edit: the text before it is the next undo's
        end(false);
    }
}

void QtField::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
        undoOnce();
        return;
    }
    // The context menu from the keyboard, at the caret.
    if (e->key() == Qt::Key_Menu ||
        (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier)) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, cursorRect().center(),
                               mapToGlobal(cursorRect().center()));
        contextMenuEvent(&menu);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void QtField::contextMenuEvent(QContextMenuEvent* e) {
    // QLineEdit's own menu would undo its own history, which edits drop (see edited), offer a
    // Redo the second undo is, and paste text where Ctrl+V enters a puzzle: the same entries,
    // in Qt's words, doing what the keys do.
    auto* menu = new QMenu(this);
    auto shortcut = [](QKeySequence::StandardKey key) {
        return QGuiApplication::styleHints()->showShortcutsInContextMenus()
                   ? QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText)
                   : QString();
    };
    bool editable = !isReadOnly();
    QAction* a = menu->addAction(QLineEdit::tr("&Undo") + shortcut(QKeySequence::Undo), this,
                                 &QtField::undoOnce);
    a->setEnabled(editable && m_canUndo);
    a->setObjectName(QStringLiteral("edit-undo"));
    menu->addSeparator();
    a = menu->addAction(QLineEdit::tr("Cu&t") + shortcut(QKeySequence::Cut), this, &QLineEdit::cut);
    a->setEnabled(editable && hasSelectedText());
    a = menu->addAction(QLineEdit::tr("&Copy") + shortcut(QKeySequence::Copy), this,
                        &QLineEdit::copy);
    a->setEnabled(hasSelectedText());
    a = menu->addAction(QLineEdit::tr("&Paste") + shortcut(QKeySequence::Paste), this, [this] {
        if (m_paste) {
            m_paste();
        } else {
            paste();
        }
    });
    a->setEnabled(editable && !QGuiApplication::clipboard()->text().isEmpty());
    a->setObjectName(QStringLiteral("edit-paste"));
    a = menu->addAction(QLineEdit::tr("Delete"), this, [this] { del(); });
    a->setEnabled(editable && hasSelectedText());
    menu->addSeparator();
    a = menu->addAction(QLineEdit::tr("Select All") + shortcut(QKeySequence::SelectAll), this,
                        &QLineEdit::selectAll);
    a->setEnabled(!text().isEmpty() && selectedText() != text());
    if (m_extendMenu) {
        m_extendMenu(*menu);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void QtField::write(const QString& text) {
    QString before = this->text();
    m_writing = true;
    setText(text);
    m_writing = false;
    m_lastText = this->text();
    // A write that changes nothing (the rebuild writes every field again) leaves the user's
    // last edit to undo.
    if (m_lastText != before) {
        m_canUndo = false;
    }
}

void QtField::select(int from, int to) {
    int length = static_cast<int>(text().size());
    from = std::clamp(from, 0, length);
    to = std::clamp(to, from, length);
    setSelection(from, to - from);
}

void QtField::takeFocus() {
    if (!hasFocus()) {
        setFocus(Qt::OtherFocusReason);
    }
}

void QtField::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    // The click that brought the focus selects the text, which QLineEdit would put the caret
    // into: a digit typed next replaces the one there.
    if (m_clickedIn && e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier)) {
        selectAll();
    }
    m_clickedIn = false;
}

void QtField::focusInEvent(QFocusEvent* e) {
    // Qt gives the focus before it delivers the press that brought it.
    m_clickedIn = e->reason() == Qt::MouseFocusReason;
    m_selectionShown = true;
    updatePalette();
    QLineEdit::focusInEvent(e);
    // A popup (this field's context menu, the window menu) closing gives the focus back
    // without it having moved.
    if (e->reason() != Qt::PopupFocusReason) {
        emit focused();
    }
}

void QtField::focusOutEvent(QFocusEvent* e) {
    // QLineEdit drops the selection first, unless the window lost the focus.
    QLineEdit::focusOutEvent(e);
    // A popup (a context menu) borrows the focus: the selection it works on stays in view.
    if (e->reason() != Qt::PopupFocusReason) {
        m_selectionShown = false;
        updatePalette();
    }
}

void QtField::changeEvent(QEvent* e) {
    // The inherited palette changed (a new desktop theme): the field's own roles follow it.
    if (e->type() == QEvent::PaletteChange && !m_applyingPalette) {
        applyPalette();
    }
    QLineEdit::changeEvent(e);
}

namespace {

// The text colour for a field filled with `fill`: the palette's own where it reads well
// (4.5:1), else black or white, whichever contrasts more.
QColor textOn(const QColor& fill, const QColor& text) {
    if (!fill.isValid() || contrast(fill, text) >= 4.5) {
        return text;
    }
    return contrast(fill, Qt::black) >= contrast(fill, Qt::white) ? QColor(Qt::black)
                                                                  : QColor(Qt::white);
}

}  // namespace

QPalette QtField::inheritedPalette() const {
    return parentWidget() ? parentWidget()->palette() : QApplication::palette();
}

void QtField::updatePalette() {
    // Setting a palette has the window work out again which of its children cover it, on the
    // next paint: only a palette that would draw differently is set. Without a selection the
    // highlight is never drawn, so a field that lost the focus keeps the one it had until a
    // selection shows in it.
    bool hide = m_paletteHides;
    if (m_selectionShown) {
        hide = false;
    } else if (hasSelectedText()) {
        hide = true;
    }
    if (hide != m_paletteHides ||
        textOn(m_fill, inheritedPalette().color(QPalette::Text)) != m_paletteText) {
        m_paletteHides = hide;
        applyPalette();
    }
}

void QtField::applyPalette() {
    QPalette inherited = inheritedPalette();
    QPalette own = inherited;
    own.setResolveMask(0);
    QColor text = inherited.color(QPalette::Text);
    QColor readable = textOn(m_fill, text);
    m_paletteText = readable;
    if (readable != text) {
        // A dark palette's light text on the red or blue fill: too faint.
        own.setColor(QPalette::Text, readable);
    }
    if (m_paletteHides) {
        // A classic entry field hides its selection without the focus, and keeps it.
        own.setBrush(QPalette::Highlight, Qt::transparent);
        own.setColor(QPalette::HighlightedText, readable);
    }
    m_applyingPalette = true;
    setPalette(own);
    m_applyingPalette = false;
}

void QtField::setFill(const QColor& fill) {
    if (fill != m_fill) {
        m_fill = fill;
        updatePalette();  // the text colour that reads on it
        update();
    }
}

void QtField::paintEvent(QPaintEvent* e) {
    // The field's own style fills it as it draws the panel.
    if (!qobject_cast<FieldStyle*>(style())) {
        QPainter p(this);
        p.fillRect(rect(), background());
    }
    QLineEdit::paintEvent(e);
}

void QtField::initStyleOption(QStyleOptionFrame* option) const {
    QLineEdit::initStyleOption(option);
    // The field's fill lies beneath the panel already (painted by its FieldStyle, or by
    // paintEvent without one). The palette without a background is kept while the field's
    // own stays the same: a copy of every role each paint showed in the profile.
    if (option->palette.cacheKey() != m_panelSource) {
        m_panelSource = option->palette.cacheKey();
        m_panelPalette = option->palette;
        m_panelPalette.setBrush(QPalette::Base, Qt::transparent);
    }
    QPalette::ColorGroup group = option->palette.currentColorGroup();
    option->palette = m_panelPalette;
    option->palette.setCurrentColorGroup(group);
}

}  // namespace platform
