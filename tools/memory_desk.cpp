#include "tools/memory_desk.h"

#include <cstdlib>
#include <cstring>

void MemoryDesk::trace(const char* text, int length) {
    if (length > m_longestTrace) {
        m_longestTrace = length;
    }
    if (!m_out) {
        return;
    }
    size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == '\n') {
        --n;
    }
    *m_out << "trace ";
    m_out->write(text, static_cast<std::streamsize>(n));
    *m_out << '\n';
}

void MemoryDesk::beep(platform::Beep kind) {
    if (m_out) {
        *m_out << (kind == platform::Beep::Default ? "beep default\n" : "beep information\n");
    }
}

void MemoryDesk::messageBox(const char* text, const char* caption) {
    if (m_out) {
        *m_out << "message " << caption << ": " << text << '\n';
    }
}

void MemoryDesk::exitProcess(int status) {
    if (m_out) {
        *m_out << "exit " << status << '\n';
        m_out->flush();
    }
    std::exit(status);
}

void MemoryDesk::setCaption(const char* utf8) {
    m_caption = utf8;
    if (std::ostream* out = m_out) {
        *out << "caption ";
        for (const char* p = utf8; *p; ++p) {
            if (*p == '\n') {
                *out << "\\n";
            } else {
                *out << *p;
            }
        }
        *out << '\n';
    }
}

void MemoryField::writeText(const char* utf8) {
    if (std::ostream* out = m_desk.out()) {
        *out << "write " << m_label;
        if (*utf8) {
            *out << ' ' << utf8;
        }
        *out << '\n';
    }
    m_text = utf8;
    if (m_sink) {
        m_sink->fieldChanged(m_id);
    }
}

void MemoryField::select(int, int) {
    if (std::ostream* out = m_desk.out()) {
        *out << "select " << m_label << '\n';
    }
}

void MemoryField::setFocus() {
    if (m_desk.focus == this) {
        return;
    }
    m_desk.focus = this;
    if (m_sink) {
        m_sink->fieldFocused(m_id);
    }
}

void MemoryField::type(std::string text) {
    // A field holds no text past a NUL, as the window's fields do: it never holds what the
    // engine cannot read.
    if (size_t nul = text.find('\0'); nul != std::string::npos) {
        text.resize(nul);
    }
    m_text = std::move(text);
    if (m_sink) {
        m_sink->fieldChanged(m_id);
    }
}
