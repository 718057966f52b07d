// The toolkit's side of a dialog while its window exists: the Qt window built from the
// template, its controls, and the routing of keys, notifications, colours, painting and
// system commands to the CDialog object.
#pragma once

#include <QDialog>
#include <QPoint>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt_field.h"
#include "platform/resource.h"

class QKeyEvent;

namespace platform {

class DialogWindow;

struct CDialog::Impl : public FieldHost {
    struct Control {
        const DlgItemTemplate* item;
        QWidget* widget;
        QtField* field;  // for an entry field, else null
        CEdit* bound;    // the object bound by data exchange, if any
    };

    // Builds the window (hidden) and its controls from `tmpl`, owned by `owner`.
    Impl(CDialog& dlg, const DlgTemplate& tmpl, QWidget* owner);
    ~Impl() override;

    // The initialisation the dialog manager does once the controls exist: OnInitDialog,
    // then the focus to the first control in tab order when it returns TRUE.
    void initDialog();

    Control* find(int id);
    QWidget* control(int id);
    // Moves the focus to the next (previous) control in tab order, wrapping around.
    void moveFocus(bool backwards);
    // The command Enter sends: the focused push button's, else the default button's, else IDOK.
    UINT enterCommand();
    // A command: the dialog's message map first, then the application's.
    void command(UINT id);
    void sysCommand(UINT id, LPARAM param);
    void openSystemMenu(QPoint globalPos);
    // A key press meant for one of the controls: PreTranslateMessage, then the system keys. True
    // when it was handled and goes no further.
    bool keyPress(QKeyEvent* e);
    void paint();

    // FieldHost
    void fieldChanged(int id) override;
    void fieldFocused(int id) override;
    FieldColors fieldColors(int id) override;

    CDialog& dlg;
    const DlgTemplate& tmpl;
    DialogWindow* window;
    std::vector<Control> controls;
    CMenu sysMenu;
    bool hasSysMenu = false;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    int baseX = 0;  // dialog base units: average character width and character height, px
    int baseY = 0;
    bool painting = false;        // inside the window's paint notification
    bool detachOnDestroy = true;  // false when the dialog object itself is going away
    CWnd unbound;                 // names a control that no object is bound to in colour requests
};

class DialogWindow : public QDialog, public NativeWindow {
public:
    DialogWindow(CDialog::Impl& impl, QWidget* owner, Qt::WindowFlags flags);

    void setCaption(const char* utf8) override;
    CDialog& dialog() const { return m_impl.dlg; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    CDialog::Impl& m_impl;
};

// The window of `dlg` and one of its controls, null while the window does not exist.
QWidget* nativeWindow(const CDialog& dlg);
QWidget* nativeControl(const CDialog& dlg, int id);
// The dialog whose window is active (or, failing that, the innermost modal one), or null.
CDialog* activeDialog();

}  // namespace platform
