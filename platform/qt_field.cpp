#include "platform/qt_field.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <algorithm>

namespace platform {

QtField::QtField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_writing) {
            emit changed();
        }
    });
}

int QtField::readText(char* buf, int size) {
    return m_reader.read(text().toStdString(), buf, size);
}

void QtField::writeText(const char* utf8) {
    m_writing = true;
    setText(QString::fromUtf8(utf8));
    m_writing = false;
    // Every write notifies, inside the write, whether or not the text differs.
    emit changed();
}

void QtField::select(int from, int to) {
    int length = static_cast<int>(text().size());
    from = std::clamp(from, 0, length);
    to = std::clamp(to, from, length);
    setSelection(from, to - from);
}

void QtField::setFocus() {
    if (!hasFocus()) {
        QWidget::setFocus(Qt::OtherFocusReason);
    }
}

void QtField::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // A popup (this field's context menu, the window menu) closing gives the focus back
    // without it having moved.
    if (e->reason() != Qt::PopupFocusReason) {
        emit focused();
    }
}

void QtField::paintEvent(QPaintEvent* e) {
    QColor fill = m_background ? m_background(*this) : QColor();
    {
        QPainter p(this);
        p.fillRect(rect(), fill.isValid() ? fill : palette().color(QPalette::Base));
    }
    QLineEdit::paintEvent(e);
}

void QtField::initStyleOption(QStyleOptionFrame* option) const {
    QLineEdit::initStyleOption(option);
    // The background is painted in paintEvent.
    option->palette.setBrush(QPalette::Base, Qt::transparent);
}

}  // namespace platform
