// Message maps: each window or application class answers the notifications it handles
// through a static table of (notification, control or command number, handler), searched in
// table order, then through its base class's table. A handler is a member function; the
// table holds a small adapter per handler, made by the on...() helpers below.
#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/types.h"

namespace platform {

class CCmdTarget;
class CWnd;

enum class Msg : unsigned char {
    SysCommand,     // a system command: void (UINT id, LPARAM param)
    Paint,          // the window paints: void ()
    QueryDragIcon,  // the drag cursor of a minimised window: HCURSOR ()
    CtlColor,       // a control paints and asks its colours: HBRUSH (CDC*, CWnd*, UINT kind)
    EditChange,     // an entry field's text changed: void ()
    EditSetFocus,   // an entry field gained the focus: void ()
    Command,        // a button or a command: void ()
};

// The arguments of one notification and the place for its result.
struct MsgArgs {
    UINT id = 0;
    LPARAM param = 0;
    CDC* dc = nullptr;
    CWnd* wnd = nullptr;
    UINT ctlColor = 0;
    HBRUSH brush = nullptr;
    HCURSOR cursor = nullptr;
};

using MsgHandler = void (*)(CCmdTarget* target, MsgArgs& args);

struct MsgMapEntry {
    Msg msg;
    int id;  // control or command number; 0 for the window's own notifications
    MsgHandler handler;
};

struct MsgMap {
    const MsgMap* base;  // the base class's table, null for the root
    const MsgMapEntry* entries;
    std::size_t count;
};

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    virtual const MsgMap* GetMessageMap() const;

    // Runs the first handler for (msg, id) in this object's tables; false when there is none.
    bool dispatch(Msg msg, int id, MsgArgs& args);
};

namespace detail {

template <class>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using Class = C;
};

template <class>
inline constexpr bool unsupported = false;

template <auto F>
void callHandler(CCmdTarget* target, MsgArgs& a) {
    using Fn = decltype(F);
    using C = typename MemberOf<Fn>::Class;
    C* self = static_cast<C*>(target);
    if constexpr (std::is_same_v<Fn, void (C::*)()>) {
        (self->*F)();
    } else if constexpr (std::is_same_v<Fn, void (C::*)(UINT, LPARAM)>) {
        (self->*F)(a.id, a.param);
    } else if constexpr (std::is_same_v<Fn, HBRUSH (C::*)(CDC*, CWnd*, UINT)>) {
        a.brush = (self->*F)(a.dc, a.wnd, a.ctlColor);
    } else if constexpr (std::is_same_v<Fn, HCURSOR (C::*)()>) {
        a.cursor = (self->*F)();
    } else {
        static_assert(unsupported<Fn>, "no notification has this handler signature");
    }
}

}  // namespace detail

template <auto F>
constexpr MsgMapEntry onSysCommand() {
    return {Msg::SysCommand, 0, &detail::callHandler<F>};
}
template <auto F>
constexpr MsgMapEntry onPaint() {
    return {Msg::Paint, 0, &detail::callHandler<F>};
}
template <auto F>
constexpr MsgMapEntry onQueryDragIcon() {
    return {Msg::QueryDragIcon, 0, &detail::callHandler<F>};
}
template <auto F>
constexpr MsgMapEntry onCtlColor() {
    return {Msg::CtlColor, 0, &detail::callHandler<F>};
}
template <auto F>
constexpr MsgMapEntry onEnChange(int id) {
    return {Msg::EditChange, id, &detail::callHandler<F>};
}
template <auto F>
constexpr MsgMapEntry onEnSetFocus(int id) {
    return {Msg::EditSetFocus, id, &detail::callHandler<F>};
}
template <auto F>
constexpr MsgMapEntry onCommand(int id) {
    return {Msg::Command, id, &detail::callHandler<F>};
}

}  // namespace platform
