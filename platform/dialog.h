// Dialogs built from a template: the window, its controls, the dialog manager's keys (Tab
// order, Enter, Escape, F1), data exchange that binds field objects to controls, the system
// menu, icons and the modal loop. A program derives from CDialog and overrides the virtual
// members it needs; notifications reach it through its message map.
#pragma once

#include <memory>

#include "platform/field.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/types.h"
#include "platform/window.h"

namespace platform {

class CDialog;

// The context of one data exchange: the dialog, and the direction (only FALSE, controls
// from objects, is used).
class CDataExchange {
public:
    CDataExchange(CDialog* dlg, BOOL saveAndValidate)
        : m_pDlgWnd(dlg), m_bSaveAndValidate(saveAndValidate) {}
    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
};

// Binds `control` to the dialog's control number `id`: from then on the object reads and
// writes that control, and the control's colour requests name the object.
void DDX_Control(CDataExchange* pDX, int id, CEdit& control);

class CDialog : public CWnd {
public:
    // The dialog of template `templateId`; `parent` owns it (null: the application's main
    // window, if any, when it opens).
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    const MsgMap* GetMessageMap() const override;

    // Creates the window, runs it modally and returns the number EndDialog was given (-1 when
    // the window could not be created). The window is destroyed before it returns.
    virtual INT_PTR DoModal();
    // Creates the window without a modal loop and shows it (a modeless dialog); FALSE when
    // the template is missing or the window exists already.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL DestroyWindow();

    // Called once the controls exist: binds the controls (data exchange); TRUE lets the
    // dialog manager give the focus to the first control in tab order.
    virtual BOOL OnInitDialog();
    // Sees every key-down message meant for a control of this dialog before the control
    // does; TRUE when it handled the key, which then goes nowhere else. The base is the
    // dialog manager: Tab and Shift+Tab move through the tab order, Enter sends the default
    // button's command (IDOK without one), Escape sends IDCANCEL, F1 without Shift, Ctrl or
    // Alt sends ID_HELP.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // Ends the modal loop with `result` and hides the window.
    void EndDialog(int result);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // The window's system menu (null without one, or while the window does not exist).
    CMenu* GetSystemMenu(BOOL revert);
    // Sets the window's large or small icon; returns the one it replaces.
    HICON SetIcon(HICON icon, BOOL bigIcon);
    BOOL IsIconic() const;
    void GetClientRect(CRect* rect) const;
    // Only WM_ICONERASEBKGND (WPARAM: the HDC to erase with) is understood; returns 0.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    UINT templateId() const { return m_templateId; }

    struct Impl;  // the toolkit's side of the window, while it exists
    Impl* impl() const { return m_impl.get(); }

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    // The base handling of the notifications a message map may take over.
    void OnSysCommand(UINT id, LPARAM param);
    void OnPaint();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT ctlColor);

private:
    friend struct Impl;
    UINT m_templateId;
    CWnd* m_parent;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform
