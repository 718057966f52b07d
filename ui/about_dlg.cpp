#include "ui/about_dlg.h"

#include "ui/resource.h"

using namespace platform;

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

CAboutDlg::~CAboutDlg() = default;

const MsgMap* CAboutDlg::GetMessageMap() const {
    static const MsgMap map{CDialog::GetMessageMap(), nullptr, 0};
    return &map;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}
