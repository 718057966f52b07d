// The entry field of the window: a QLineEdit that is the cells' Field. It raises `changed`
// for every change of its text (typing, pasting, deleting, undo, an input method, and every
// write of the program, inside the write) and `focused` whenever it gains the focus other
// than back from a popup. Its background comes from the window each time it paints.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <functional>

#include "engine/field.h"
#include "platform/cp932.h"

namespace platform {

class QtField : public QLineEdit, public Field {
    Q_OBJECT

public:
    // The colour to fill the field with; an invalid colour keeps the system's.
    using Background = std::function<QColor(const QtField&)>;

    explicit QtField(QWidget* parent);
    void setBackground(Background background) { m_background = std::move(background); }

    // Field
    int readText(char* buf, int size) override;
    const char* shownText() const override { return m_reader.shown(); }
    void writeText(const char* text) override;
    void invalidate() override { update(); }
    void select(int from, int to) override;
    // Hides QWidget::setFocus, which stays reachable qualified.
    void setFocus() override;

signals:
    void changed();
    void focused();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void initStyleOption(QStyleOptionFrame* option) const override;

private:
    Background m_background;
    Cp932Reader m_reader;
    bool m_writing = false;  // inside writeText, which notifies once itself
};

}  // namespace platform
