#include "platform/field.h"

#include "platform/cp932.h"

namespace platform {

int CEdit::GetWindowText(char* buf, int size) {
    m_shown[0] = '\0';
    if (!m_native || size < 1) {
        return 0;
    }
    return readCp932(m_native->text(), buf, size, m_shown, sizeof m_shown);
}

void CEdit::SetWindowText(const char* text) {
    if (m_native) {
        m_native->setText(text);
    }
}

void CEdit::Invalidate() {
    if (m_native) {
        m_native->invalidate();
    }
}

void CEdit::SetSel(int start, int end) {
    if (m_native) {
        m_native->select(start, end);
    }
}

void CEdit::SetAccessibleName(const char* text) {
    if (m_native) {
        m_native->setAccessibleName(text);
    }
}

void CEdit::SetFocus() {
    if (m_native) {
        m_native->setFocus();
    }
}

}  // namespace platform
