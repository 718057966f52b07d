// The Qt entry field: a QLineEdit that is a NativeField. It reports every change of its
// text (typing, pasting, deleting, undo, an input method) and every focus change to its
// host, and asks the host for its colours each time it paints.
#pragma once

#include <QColor>
#include <QLineEdit>

#include "platform/field.h"

namespace platform {

// The colours a field paints with: its background, and the colour behind its text when the
// background mode is opaque.
struct FieldColors {
    QColor fill;
    bool opaque;
    QColor textBack;
};

class FieldHost : public FieldSink {
public:
    virtual FieldColors fieldColors(int id) = 0;
};

class QtField : public QLineEdit, public NativeField {
public:
    QtField(QWidget* parent, int id, FieldHost* host);

    int id() const { return m_id; }
    // Stops all notifications, for a window being taken down.
    void detachHost() { m_host = nullptr; }

    // NativeField; these hide QLineEdit's members of the same names, which stay reachable
    // qualified.
    std::string text() const override;
    void setText(const char* utf8) override;
    void invalidate() override;
    void select(int from, int to) override;
    void setFocus() override;
    void setAccessibleName(const char* utf8) override;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void initStyleOption(QStyleOptionFrame* option) const override;

private:
    int m_id;
    FieldHost* m_host;
    bool m_writing = false;  // inside setText, which notifies once itself
};

}  // namespace platform
