// The About box: the program's name and version, a line about it and its icon, with an OK
// button. Shown modally over the main window from its system menu.
#pragma once

#include "platform/dialog.h"

class CAboutDlg : public platform::CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

    const platform::MsgMap* GetMessageMap() const override;

protected:
    void DoDataExchange(platform::CDataExchange* pDX) override;
};
