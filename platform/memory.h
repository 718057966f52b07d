// The in-memory backend: fields, a window and the system services without a toolkit, every
// effect written as one line to a stream. Tests, benchmarks and the replay driver use it.
//
// Lines: "trace TEXT" (final newline dropped), "caption TEXT" (newlines as \n),
// "beep default" / "beep information", "write LABEL TEXT", "select LABEL",
// "message CAPTION: TEXT", "exit STATUS". Nothing is written while `out` is null.
#pragma once

#include <ostream>
#include <string>

#include "platform/backend.h"
#include "platform/field.h"
#include "platform/window.h"

namespace platform {

class MemoryField;

class MemoryDesk : public Backend {
public:
    explicit MemoryDesk(std::ostream* out, bool trace = true) : m_out(out), m_trace(trace) {}

    bool traceOn() const override { return m_trace && m_out; }
    void trace(const char* text, int length) override;
    void beep(Beep kind) override;
    void messageBox(const char* text, const char* caption) override;
    [[noreturn]] void exitProcess(int status) override;
    void waitCursor(int change) override { m_waitDepth += change; }

    std::ostream* out() const { return m_out; }
    int waitDepth() const { return m_waitDepth; }
    // The longest text any trace call formatted, to check it fits the trace buffer.
    int longestTrace() const { return m_longestTrace; }

    MemoryField* focus = nullptr;  // the field holding the focus, if any

private:
    std::ostream* m_out;
    bool m_trace;
    int m_waitDepth = 0;
    int m_longestTrace = 0;
};

class MemoryWindow : public NativeWindow {
public:
    explicit MemoryWindow(MemoryDesk& desk) : m_desk(desk) {}
    void setCaption(const char* utf8) override;
    const std::string& caption() const { return m_caption; }

private:
    MemoryDesk& m_desk;
    std::string m_caption;
};

class MemoryField : public NativeField {
public:
    // `label` names the field in the lines written; `id` is passed to `sink`.
    MemoryField(MemoryDesk& desk, std::string label, FieldSink* sink, int id)
        : m_desk(desk), m_label(std::move(label)), m_sink(sink), m_id(id) {}

    std::string text() const override { return m_text; }
    void setText(const char* utf8) override;
    void invalidate() override {}
    void select(int from, int to) override;
    void setFocus() override;

    // What the user does: leaves the field holding `text`; the change notification fires.
    void type(std::string text);

private:
    MemoryDesk& m_desk;
    std::string m_label;
    FieldSink* m_sink;
    int m_id;
    std::string m_text;
};

}  // namespace platform
