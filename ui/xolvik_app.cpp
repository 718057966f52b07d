#include "ui/xolvik_app.h"

#include "ui/xolvik_dlg.h"

using namespace platform;

CXolvikApp theApp;

CXolvikApp::CXolvikApp() : CWinApp(nullptr) {}

CXolvikApp::~CXolvikApp() = default;

const MsgMap* CXolvikApp::GetMessageMap() const {
    static constexpr MsgMapEntry entries[] = {
        onCommand<&CWinApp::OnHelp>(ID_HELP),
    };
    static const MsgMap map{CWinApp::GetMessageMap(), entries, 1};
    return &map;
}

BOOL CXolvikApp::InitInstance() {
    InitCommonControls();
    CWinApp::InitInstance();
    AfxEnableControlContainer();
    // Settings would live under this name; nothing is ever stored.
    SetRegistryKey("アプリケーション ウィザードで生成されたローカル アプリケーション");

    CXolvikDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The window has closed: end the program instead of running a message loop.
    return FALSE;
}
