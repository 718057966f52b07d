// Top-level windows: `NativeWindow` is what a toolkit backend implements, `CWnd` is the
// handle the program holds.
#pragma once

namespace platform {

class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    // Shows `utf8` as the caption, unchanged (a trailing newline included).
    virtual void setCaption(const char* utf8) = 0;
};

class CWnd {
public:
    void attach(NativeWindow* native) { m_native = native; }
    NativeWindow* native() const { return m_native; }
    void SetWindowText(const char* text) {
        if (m_native) {
            m_native->setCaption(text);
        }
    }

private:
    NativeWindow* m_native = nullptr;
};

}  // namespace platform
