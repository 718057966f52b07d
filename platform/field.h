// Entry fields: `NativeField` is what a toolkit backend implements, `CEdit` is the field
// object the program holds and calls.
#pragma once

#include <string>

#include "platform/window.h"

namespace platform {

// Receives the notifications of the fields it is attached to; `id` is the field's control id.
class FieldSink {
public:
    virtual ~FieldSink() = default;
    virtual void fieldChanged(int id) = 0;
    virtual void fieldFocused(int id) = 0;
};

class NativeField {
public:
    virtual ~NativeField() = default;
    // The text as UTF-8.
    virtual std::string text() const = 0;
    // Replaces the text and raises the change notification before returning.
    virtual void setText(const char* utf8) = 0;
    // Asks for a repaint, background erased.
    virtual void invalidate() = 0;
    // Selects characters [from, to) (clamped to the text) and scrolls the caret into view.
    virtual void select(int from, int to) = 0;
    // Takes the focus; raises the focus notification unless the field had it already.
    virtual void setFocus() = 0;
    // The name a screen reader speaks for the field; a backend without one ignores it.
    virtual void setAccessibleName(const char* /*utf8*/) {}
};

// An entry field of a dialog. It is a window, so colour requests can name it.
class CEdit : public CWnd {
public:
    // Binds the object to its native field (the data-exchange binding).
    void attach(NativeField* native) { m_native = native; }
    NativeField* native() const { return m_native; }

    // Reads the text in code page 932 into `buf` (at most size - 1 bytes, terminated; a
    // double-byte character that does not fit keeps its first byte) and returns the bytes
    // stored. Unbound or size < 1: stores nothing and returns 0.
    int GetWindowText(char* buf, int size);
    // The characters the last GetWindowText kept, as UTF-8; one it cut is shown whole.
    const char* readShown() const { return m_shown; }

    void SetWindowText(const char* text);
    void Invalidate();
    void SetSel(int start, int end);
    void SetFocus();
    void SetAccessibleName(const char* text);

private:
    NativeField* m_native = nullptr;
    char m_shown[16] = {};  // two characters of at most four bytes each, and the NUL
};

}  // namespace platform
