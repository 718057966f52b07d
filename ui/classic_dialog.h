// A fixed-size dialog built from a layout in dialog units (layout.h), with the keys and the
// window menu of a classic desktop dialog: Tab and Shift+Tab go round the tab stops, Enter
// presses the OK button, Escape cancels, F1 asks for help, Alt+F4 closes, and Alt+Space or a
// right click on the background opens the window menu (Close, then what the window adds).
// Every key meant for one of its controls passes PreTranslateMessage first. The main window
// and the About box are built on it.
#pragma once

#include <QDialog>
#include <QMenu>
#include <QString>
#include <vector>

#include "platform/qt_field.h"
#include "ui/layout.h"

class ClassicDialog : public QDialog {
public:
    // The window menu's Close entry; a window's own entries use other numbers.
    static constexpr int kCloseCommand = 1;

    // `kind` is Qt::Window for a main window (a taskbar entry of its own), else Qt::Dialog.
    ClassicDialog(const DialogLayout& layout, QWidget* owner, Qt::WindowType kind);

    // A rectangle in dialog units, in pixels of this window.
    QRect toPixels(int x, int y, int cx, int cy) const;

    // The layout's entry fields, in layout order.
    const std::vector<platform::QtField*>& fields() const { return m_fields; }

protected:
    // Called once by the derived window's constructor, its controls built: runs
    // OnInitDialog and, when that returns true, gives the focus to the first tab stop.
    void initDialog();
    virtual bool OnInitDialog() { return true; }
    // Sees every key press meant for a control, without Alt, before the control does; true
    // when handled, and the key goes nowhere else. This base does the dialog keys.
    virtual bool PreTranslateMessage(QKeyEvent* e);
    // A window-menu command; this base handles Close.
    virtual void OnSysCommand(int command);

    // An entry of the window menu: command 0 is a separator, and an entry with `items` is a
    // submenu.
    struct MenuEntry {
        int command;
        QString text;
        std::vector<MenuEntry> items;
        QAction* action = nullptr;  // an entry that is a QAction of the window's
    };
    // Adds an entry to the window menu.
    void appendMenu(int command, const QString& text = {}, std::vector<MenuEntry> items = {});
    void appendMenu(QAction* action) { m_menu.push_back({0, {}, {}, action}); }
    void openWindowMenu(QPoint globalPos);
    // Appends the window menu's entries to `menu` (a field's context menu): a separator, then
    // each entry, which runs its command when chosen.
    void appendWindowMenu(QMenu& menu);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // Adds `entries` to `menu`; each runs its command once the menu has closed.
    void fillMenu(QMenu& menu, const std::vector<MenuEntry>& entries);
    bool keyPress(QKeyEvent* e);
    void moveFocus(bool backwards);

    int m_helpId;
    int m_baseX;  // the dialog base units: average character width and height, in pixels
    int m_baseY;
    std::vector<platform::QtField*> m_fields;
    std::vector<QWidget*> m_tabStops;
    std::vector<MenuEntry> m_menu;
};
