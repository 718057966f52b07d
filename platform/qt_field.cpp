#include "platform/qt_field.h"

#include <algorithm>

#include <QFocusEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform {

QtField::QtField(QWidget* parent, int id, FieldHost* host)
    : QLineEdit(parent), m_id(id), m_host(host) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_writing && m_host) {
            m_host->fieldChanged(m_id);
        }
    });
}

std::string QtField::text() const {
    return QLineEdit::text().toStdString();
}

void QtField::setText(const char* utf8) {
    m_writing = true;
    QLineEdit::setText(QString::fromUtf8(utf8));
    m_writing = false;
    // Every write notifies, inside the write, whether or not the text differs.
    if (m_host) {
        m_host->fieldChanged(m_id);
    }
}

void QtField::invalidate() {
    update();
}

void QtField::select(int from, int to) {
    int length = static_cast<int>(QLineEdit::text().size());
    from = std::clamp(from, 0, length);
    to = std::clamp(to, from, length);
    setSelection(from, to - from);
}

void QtField::setAccessibleName(const char* utf8) {
    QLineEdit::setAccessibleName(QString::fromUtf8(utf8));
}

void QtField::setFocus() {
    if (!hasFocus()) {
        QWidget::setFocus(Qt::OtherFocusReason);
    }
}

void QtField::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // A popup (this field's context menu, the system menu) closing gives the focus back
    // without it having moved.
    if (e->reason() != Qt::PopupFocusReason && m_host) {
        m_host->fieldFocused(m_id);
    }
}

void QtField::paintEvent(QPaintEvent* e) {
    if (m_host) {
        FieldColors colors = m_host->fieldColors(m_id);
        QPainter p(this);
        p.fillRect(rect(), colors.fill);
        if (colors.opaque && colors.textBack != colors.fill && !displayText().isEmpty()) {
            // The cells behind the characters, as far as they are visible.
            QStyleOptionFrame panel;
            QLineEdit::initStyleOption(&panel);
            QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
            r = r.marginsRemoved(textMargins());
            int height = fontMetrics().height();
            QRect text(r.x() + 2, r.y() + (r.height() - height + 1) / 2,
                       fontMetrics().horizontalAdvance(displayText()), height);
            p.fillRect(text.intersected(r), colors.textBack);
        }
    }
    QLineEdit::paintEvent(e);
}

void QtField::initStyleOption(QStyleOptionFrame* option) const {
    QLineEdit::initStyleOption(option);
    // The background is painted in paintEvent from the host's colours.
    if (m_host) {
        option->palette.setBrush(QPalette::Base, Qt::transparent);
    }
}

}  // namespace platform
