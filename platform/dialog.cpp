#include "platform/dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "platform/app.h"
#include "platform/qt_dialog.h"
#include "platform/qt_gdi.h"

namespace platform {
namespace {

// Faces that render the Japanese texts where the template's face is missing, best first.
const char* const kJapaneseFallbacks[] = {"IPAPGothic",         "IPAGothic",  "Noto Sans CJK JP",
                                          "Source Han Sans JP", "VL PGothic", "TakaoPGothic"};

// The Close entry every system menu starts with.
const char* const kCloseText = "閉じる(&C)\tAlt+F4";

// a * b / c rounded to the nearest integer, for a, b, c >= 0.
int mulDiv(int a, int b, int c) {
    return (a * b + c / 2) / c;
}

// A screen point packed into a system command's parameter, 16 signed bits each.
LPARAM packPoint(QPoint p) {
    return static_cast<LPARAM>(static_cast<std::uint16_t>(p.x()) |
                               static_cast<std::uint32_t>(static_cast<std::uint16_t>(p.y())) << 16);
}
QPoint unpackPoint(LPARAM l) {
    return {static_cast<std::int16_t>(l & 0xFFFF), static_cast<std::int16_t>(l >> 16 & 0xFFFF)};
}

// A static text without SS_NOPREFIX: '&' marks an access key and "&&" stands for '&'.
QString withoutPrefix(const char* text) {
    QString in = QString::fromUtf8(text);
    QString out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == u'&' && i + 1 < in.size()) {
            ++i;
        }
        out += in[i];
    }
    return out;
}

// The modifiers of the key being handled, for GetKeyState.
bool g_inKey = false;
Qt::KeyboardModifiers g_keyModifiers;

WPARAM virtualKey(const QKeyEvent* e) {
    int k = e->key();
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) {
        return static_cast<WPARAM>(k);  // the same codes as ASCII
    }
    switch (k) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_F1:
            return VK_F1;
        case Qt::Key_F4:
            return VK_F4;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        default:
            return 0;
    }
}

// A group box: an etched frame whose top edge runs at half the font's height, as where its
// title would stand. Clicks go through to the dialog behind it.
class GroupFrame : public QWidget {
public:
    explicit GroupFrame(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionFrame opt;
        opt.initFrom(this);
        opt.rect = rect().adjusted(0, fontMetrics().height() / 2, 0, 0);
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_FrameGroupBox, &opt, &p, this);
    }
};

QWidget* ownerWidget(const CDialog& dlg, CWnd* parent) {
    CWnd* owner = parent;
    CWinApp* app = AfxGetApp();
    if (!owner && app && app->m_pMainWnd != &dlg) {
        owner = app->m_pMainWnd;
    }
    if (auto* d = dynamic_cast<CDialog*>(owner)) {
        if (QWidget* w = nativeWindow(*d)) {
            return w;
        }
    }
    CDialog* active = activeDialog();
    return active && active != &dlg ? nativeWindow(*active) : nullptr;
}

}  // namespace

short GetKeyState(int vk) {
    Qt::KeyboardModifiers m = g_inKey ? g_keyModifiers : QGuiApplication::keyboardModifiers();
    Qt::KeyboardModifier want = vk == VK_SHIFT     ? Qt::ShiftModifier
                                : vk == VK_CONTROL ? Qt::ControlModifier
                                : vk == VK_MENU    ? Qt::AltModifier
                                                   : Qt::NoModifier;
    return want != Qt::NoModifier && (m & want) ? static_cast<short>(-32768) : 0;
}

// ---- the window

DialogWindow::DialogWindow(CDialog::Impl& impl, QWidget* owner, Qt::WindowFlags flags)
    : QDialog(owner, flags), m_impl(impl) {}

void DialogWindow::setCaption(const char* utf8) {
    setWindowTitle(QString::fromUtf8(utf8));
    // The caption is what a screen reader reads out, and Qt 6.4 does not tell it of a new
    // window title.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    // Installed on every control: keys go to PreTranslateMessage before the control.
    if (event->type() == QEvent::KeyPress && watched != this &&
        m_impl.keyPress(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWindow::keyPressEvent(QKeyEvent* e) {
    // Keys meant for the window itself (no control has the focus) get the same treatment
    // as a control's; keys a control passed on stop here. QDialog's own Enter and Escape
    // handling never runs: that is PreTranslateMessage's business.
    if (!focusWidget()) {
        m_impl.keyPress(e);
    }
    e->accept();
}

void DialogWindow::closeEvent(QCloseEvent* e) {
    // The window manager's close button (or Alt+F4 caught by it): the Close system command,
    // which ends the dialog through its own handlers, or not.
    e->ignore();
    m_impl.sysCommand(SC_CLOSE, 0);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* e) {
    // Reached only from the window's background: fields keep their own context menus.
    if (e->reason() == QContextMenuEvent::Mouse) {
        m_impl.sysCommand(SC_MOUSEMENU, packPoint(e->globalPos()));
    } else {
        m_impl.sysCommand(SC_KEYMENU, VK_SPACE);
    }
}

void DialogWindow::paintEvent(QPaintEvent*) {
    m_impl.paint();
}

QWidget* nativeWindow(const CDialog& dlg) {
    return dlg.impl() ? dlg.impl()->window : nullptr;
}

QWidget* nativeControl(const CDialog& dlg, int id) {
    return dlg.impl() ? dlg.impl()->control(id) : nullptr;
}

CDialog* activeDialog() {
    if (auto* w = dynamic_cast<DialogWindow*>(QApplication::activeWindow())) {
        return &w->dialog();
    }
    if (auto* w = dynamic_cast<DialogWindow*>(QApplication::activeModalWidget())) {
        return &w->dialog();
    }
    return nullptr;
}

// ---- the toolkit's side of a dialog

CDialog::Impl::Impl(CDialog& d, const DlgTemplate& t, QWidget* owner) : dlg(d), tmpl(t) {
    // A window with a taskbar entry is a main window; any other is a dialog of its owner.
    Qt::WindowFlags flags = (t.exStyle & WS_EX_APPWINDOW) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (t.style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    window = new DialogWindow(*this, owner, flags);
    window->setWindowTitle(QString::fromUtf8(t.caption));

    if (t.style & DS_SETFONT) {
        QFont font = window->font();
        QStringList families{QString::fromUtf8(t.font)};
        for (const char* f : kJapaneseFallbacks) {
            families << QString::fromLatin1(f);
        }
        font.setFamilies(families);
        font.setPointSize(t.pointSize);
        window->setFont(font);
    }
    // The dialog base units, measured as the system's dialog manager measures them.
    QFontMetrics fm = window->fontMetrics();
    int letters = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseX = (letters / 26 + 1) / 2;
    baseY = fm.height();
    auto px = [&](int x, int y, int cx, int cy) {
        return QRect(mulDiv(x, baseX, 4), mulDiv(y, baseY, 8), mulDiv(cx, baseX, 4),
                     mulDiv(cy, baseY, 8));
    };
    // The template's size is the client area; the window cannot be resized.
    window->setFixedSize(px(0, 0, t.cx, t.cy).size());

    QWidget* previousStop = nullptr;
    for (const DlgItemTemplate& item : t.items) {
        Control c{&item, nullptr, nullptr, nullptr};
        QRect r = px(item.x, item.y, item.cx, item.cy);
        switch (item.cls) {
            case CtlClass::Button:
                if (item.style & BS_GROUPBOX) {
                    c.widget = new GroupFrame(window);
                } else {
                    auto* button = new QPushButton(QString::fromUtf8(item.text), window);
                    button->setAutoDefault(false);
                    button->setDefault(item.style & BS_DEFPUSHBUTTON);
                    int id = item.id;
                    QObject::connect(button, &QPushButton::clicked, window,
                                     [this, id] { command(static_cast<UINT>(id)); });
                    c.widget = button;
                }
                break;
            case CtlClass::Edit:
                c.field = new QtField(window, item.id, this);
                c.widget = c.field;
                break;
            case CtlClass::Static:
                if (item.style & SS_ICON) {
                    // Shown at the system's icon size, the control taking the icon's size.
                    auto* label = new QLabel(window);
                    int size = GetSystemMetrics(SM_CXICON);
                    HICON icon = item.text && item.text[0] == '#'
                                     ? findIcon(static_cast<UINT>(std::atoi(item.text + 1)))
                                     : nullptr;
                    label->setPixmap(iconPixmap(icon, size));
                    r.setSize(QSize(size, size));
                    c.widget = label;
                } else {
                    auto* label = new QLabel(window);
                    label->setTextFormat(Qt::PlainText);
                    label->setText((item.style & SS_NOPREFIX) ? QString::fromUtf8(item.text)
                                                              : withoutPrefix(item.text));
                    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                    label->setWordWrap(true);
                    c.widget = label;
                }
                break;
        }
        c.widget->setGeometry(r);
        c.widget->setObjectName(QString::number(item.id));
        c.widget->installEventFilter(window);
        if (item.style & WS_TABSTOP) {
            if (previousStop) {
                QWidget::setTabOrder(previousStop, c.widget);
            }
            previousStop = c.widget;
        }
        controls.push_back(c);
    }

    if (t.style & WS_SYSMENU) {
        sysMenu.AppendMenu(MF_STRING, SC_CLOSE, kCloseText);
        hasSysMenu = true;
    }
    dlg.CWnd::attach(window);
}

CDialog::Impl::~Impl() {
    for (Control& c : controls) {
        if (c.field) {
            c.field->detachHost();
        }
        if (c.bound && detachOnDestroy) {
            c.bound->attach(static_cast<NativeField*>(nullptr));
        }
    }
    dlg.CWnd::attach(nullptr);
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == &dlg) {
        app->m_pMainWnd = nullptr;
    }
    delete window;
}

void CDialog::Impl::initDialog() {
    if (dlg.OnInitDialog()) {
        for (Control& c : controls) {
            if (c.item->style & WS_TABSTOP) {
                c.widget->QWidget::setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
}

CDialog::Impl::Control* CDialog::Impl::find(int id) {
    for (Control& c : controls) {
        if (c.item->id == id) {
            return &c;
        }
    }
    return nullptr;
}

QWidget* CDialog::Impl::control(int id) {
    Control* c = find(id);
    return c ? c->widget : nullptr;
}

void CDialog::Impl::moveFocus(bool backwards) {
    std::vector<QWidget*> stops;
    for (Control& c : controls) {
        if ((c.item->style & WS_TABSTOP) && c.widget->isEnabled()) {
            stops.push_back(c.widget);
        }
    }
    if (stops.empty()) {
        return;
    }
    int n = static_cast<int>(stops.size());
    int at = -1;
    for (int i = 0; i < n; ++i) {
        if (stops[i] == window->focusWidget()) {
            at = i;
        }
    }
    int next = at < 0 ? (backwards ? n - 1 : 0) : (at + (backwards ? n - 1 : 1)) % n;
    stops[next]->QWidget::setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

UINT CDialog::Impl::enterCommand() {
    for (Control& c : controls) {
        if (qobject_cast<QPushButton*>(c.widget) && c.widget->hasFocus()) {
            return static_cast<UINT>(c.item->id);
        }
    }
    for (Control& c : controls) {
        if (c.item->cls == CtlClass::Button && (c.item->style & BS_DEFPUSHBUTTON)) {
            return static_cast<UINT>(c.item->id);
        }
    }
    return IDOK;
}

void CDialog::Impl::command(UINT id) {
    MsgArgs a;
    a.id = id;
    if (!dlg.dispatch(Msg::Command, static_cast<int>(id), a)) {
        if (CWinApp* app = AfxGetApp()) {
            app->dispatch(Msg::Command, static_cast<int>(id), a);
        }
    }
}

void CDialog::Impl::sysCommand(UINT id, LPARAM param) {
    MsgArgs a;
    a.id = id;
    a.param = param;
    if (!dlg.dispatch(Msg::SysCommand, 0, a)) {
        dlg.OnSysCommand(id, param);
    }
}

void CDialog::Impl::openSystemMenu(QPoint globalPos) {
    if (!hasSysMenu) {
        return;
    }
    QMenu menu(window);
    for (const CMenu::Item& item : sysMenu.items()) {
        if (item.flags & MF_SEPARATOR) {
            menu.addSeparator();
        } else {
            menu.addAction(QString::fromUtf8(item.text))->setData(item.id);
        }
    }
    // An entry chosen by mouse or key, or triggered by other means (accessibility).
    QAction* chosen = nullptr;
    QObject::connect(&menu, &QMenu::triggered, [&chosen](QAction* a) { chosen = a; });
    if (QAction* result = menu.exec(globalPos)) {
        chosen = result;
    }
    if (chosen) {
        sysCommand(chosen->data().toUInt(), 0);
    }
}

bool CDialog::Impl::keyPress(QKeyEvent* e) {
    bool alt = e->modifiers() & Qt::AltModifier;
    MSG msg{alt ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey(e), 0};
    bool savedIn = g_inKey;
    Qt::KeyboardModifiers savedModifiers = g_keyModifiers;
    g_inKey = true;
    g_keyModifiers = e->modifiers();
    if (e->key() == Qt::Key_Backtab) {
        g_keyModifiers |= Qt::ShiftModifier;  // Shift+Tab, whatever the platform reports
    }
    bool handled = dlg.PreTranslateMessage(&msg);
    if (!handled && msg.message == WM_SYSKEYDOWN) {
        // What the window does with system keys: Alt+F4 closes, Alt+Space opens the
        // system menu; no other Alt combination means anything here, and none types text.
        if (msg.wParam == VK_F4) {
            sysCommand(SC_CLOSE, 0);
        } else if (msg.wParam == VK_SPACE) {
            sysCommand(SC_KEYMENU, VK_SPACE);
        }
        handled = true;
    }
    g_inKey = savedIn;
    g_keyModifiers = savedModifiers;
    return handled;
}

void CDialog::Impl::paint() {
    painting = true;
    MsgArgs a;
    if (!dlg.dispatch(Msg::Paint, 0, a)) {
        dlg.OnPaint();
    }
    painting = false;
}

void CDialog::Impl::fieldChanged(int id) {
    MsgArgs a;
    dlg.dispatch(Msg::EditChange, id, a);
}

void CDialog::Impl::fieldFocused(int id) {
    MsgArgs a;
    dlg.dispatch(Msg::EditSetFocus, id, a);
}

FieldColors CDialog::Impl::fieldColors(int id) {
    Control* c = find(id);
    QColor system = c ? c->widget->palette().color(QPalette::Base) : QColor(Qt::white);
    CDC dc(toColorref(system));
    MsgArgs a;
    a.dc = &dc;
    a.wnd = c && c->bound ? static_cast<CWnd*>(c->bound) : &unbound;
    a.ctlColor = CTLCOLOR_EDIT;
    HBRUSH brush =
        dlg.dispatch(Msg::CtlColor, 0, a) ? a.brush : dlg.OnCtlColor(&dc, a.wnd, CTLCOLOR_EDIT);
    QColor fill = !brush || brush->system ? system : toQColor(brush->color);
    return {fill, dc.GetBkMode() == OPAQUE, toQColor(dc.GetBkColor())};
}

// ---- CDialog

void DDX_Control(CDataExchange* pDX, int id, CEdit& control) {
    CDialog::Impl* impl = pDX->m_pDlgWnd->impl();
    CDialog::Impl::Control* c = impl ? impl->find(id) : nullptr;
    if (c && c->field) {
        control.attach(static_cast<NativeField*>(c->field));
        c->bound = &control;
    }
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

CDialog::~CDialog() {
    if (m_impl) {
        // The derived parts, the bound field objects among them, are gone already.
        m_impl->detachOnDestroy = false;
        m_impl.reset();
    }
}

const MsgMap* CDialog::GetMessageMap() const {
    static constexpr MsgMapEntry entries[] = {
        onCommand<&CDialog::OnOK>(IDOK),
        onCommand<&CDialog::OnCancel>(IDCANCEL),
    };
    static const MsgMap map{CWnd::GetMessageMap(), entries, std::size(entries)};
    return &map;
}

INT_PTR CDialog::DoModal() {
    const DlgTemplate* t = findDialog(m_templateId);
    if (!t || m_impl || !qApp) {
        return -1;
    }
    m_impl = std::make_unique<Impl>(*this, *t, ownerWidget(*this, m_parent));
    m_impl->initDialog();
    INT_PTR result = m_impl->window->exec();
    m_impl.reset();
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    const DlgTemplate* t = findDialog(templateId);
    if (!t || m_impl || !qApp) {
        return FALSE;
    }
    m_templateId = templateId;
    m_parent = parent;
    m_impl = std::make_unique<Impl>(*this, *t, ownerWidget(*this, m_parent));
    m_impl->initDialog();
    if (t->style & WS_VISIBLE) {
        m_impl->window->show();
    }
    return TRUE;
}

BOOL CDialog::DestroyWindow() {
    if (!m_impl) {
        return FALSE;
    }
    m_impl.reset();
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (!m_impl || pMsg->message != WM_KEYDOWN) {
        return FALSE;
    }
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    switch (pMsg->wParam) {
        case VK_TAB:
            m_impl->moveFocus(shift);
            return TRUE;
        case VK_RETURN:
            m_impl->command(m_impl->enterCommand());
            return TRUE;
        case VK_ESCAPE:
            m_impl->command(IDCANCEL);
            return TRUE;
        case VK_F1:
            if (shift || ctrl) {
                return FALSE;
            }
            m_impl->command(ID_HELP);
            return TRUE;
        default:
            return FALSE;
    }
}

void CDialog::EndDialog(int result) {
    if (m_impl) {
        m_impl->window->done(result);
    }
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (!m_impl) {
        return FALSE;
    }
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

CMenu* CDialog::GetSystemMenu(BOOL revert) {
    if (!m_impl || !m_impl->hasSysMenu) {
        return nullptr;
    }
    if (revert) {
        m_impl->sysMenu = CMenu();
        m_impl->sysMenu.AppendMenu(MF_STRING, SC_CLOSE, kCloseText);
        return nullptr;
    }
    return &m_impl->sysMenu;
}

HICON CDialog::SetIcon(HICON icon, BOOL bigIcon) {
    if (!m_impl) {
        return nullptr;
    }
    HICON& slot = bigIcon ? m_impl->bigIcon : m_impl->smallIcon;
    HICON old = slot;
    slot = icon;
    QIcon shown;
    if (m_impl->smallIcon) {
        shown.addPixmap(iconPixmap(m_impl->smallIcon, 16));
    }
    if (m_impl->bigIcon) {
        shown.addPixmap(iconPixmap(m_impl->bigIcon, GetSystemMetrics(SM_CXICON)));
    }
    m_impl->window->setWindowIcon(shown);
    return old;
}

BOOL CDialog::IsIconic() const {
    return m_impl && m_impl->window->isMinimized();
}

void CDialog::GetClientRect(CRect* rect) const {
    *rect = {};
    if (m_impl) {
        rect->right = m_impl->window->width();
        rect->bottom = m_impl->window->height();
    }
}

LRESULT CDialog::SendMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_ICONERASEBKGND && m_impl) {
        auto* dc = reinterpret_cast<CDC*>(wParam);
        if (dc && dc->surface()) {
            dc->surface()->painter->fillRect(m_impl->window->rect(),
                                             m_impl->window->palette().window());
        }
    }
    return 0;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnSysCommand(UINT id, LPARAM param) {
    if (!m_impl) {
        return;
    }
    switch (id & 0xFFF0) {
        case SC_CLOSE:
            m_impl->command(IDCANCEL);
            break;
        case SC_KEYMENU:
            m_impl->openSystemMenu(m_impl->window->mapToGlobal(QPoint(0, 0)));
            break;
        case SC_MOUSEMENU:
            m_impl->openSystemMenu(unpackPoint(param));
            break;
        default:
            break;
    }
}

void CDialog::OnPaint() {
    // The toolkit has painted the background already; a dialog draws nothing else.
}

HBRUSH CDialog::OnCtlColor(CDC*, CWnd*, UINT) {
    return systemWindowBrush();
}

}  // namespace platform
