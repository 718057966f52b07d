// Windows: `NativeWindow` is what a toolkit backend implements for a top-level window,
// `CWnd` is the window object the program holds, the base of entry fields and dialogs.
#pragma once

#include "platform/msgmap.h"

namespace platform {

class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    // Shows `utf8` as the caption, unchanged (a trailing newline included).
    virtual void setCaption(const char* utf8) = 0;
};

class CWnd : public CCmdTarget {
public:
    void attach(NativeWindow* native) { m_native = native; }
    NativeWindow* native() const { return m_native; }
    // Sets the caption; does nothing while no native window is attached.
    void SetWindowText(const char* text) {
        if (m_native) {
            m_native->setCaption(text);
        }
    }

private:
    NativeWindow* m_native = nullptr;
};

}  // namespace platform
