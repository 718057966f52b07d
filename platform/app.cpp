#include "platform/app.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/dialog.h"
#include "platform/qt_backend.h"
#include "platform/qt_dialog.h"
#include "platform/services.h"

namespace platform {
namespace {

CWinApp* g_app = nullptr;

// Whether the toolkit can reach a display: a platform named on the command line or in
// QT_QPA_PLATFORM, or an X or Wayland display in the environment.
bool hasDisplay(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return true;
        }
    }
    return false;
}

// Whether the user chose a widget style (-style on the command line or QT_STYLE_OVERRIDE).
bool styleChosen(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-style", 6) == 0 || std::strncmp(argv[i], "--style", 7) == 0) {
            return true;
        }
    }
    const char* value = std::getenv("QT_STYLE_OVERRIDE");
    return value && *value;
}

QString appName(const CWinApp& app) {
    if (app.m_pszAppName) {
        return QString::fromUtf8(app.m_pszAppName);
    }
    if (const char* title = findString(AFX_IDS_APP_TITLE)) {
        return QString::fromUtf8(title);
    }
    return QCoreApplication::applicationName();
}

}  // namespace

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName) {
    g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this) {
        g_app = nullptr;
    }
}

CWinApp* AfxGetApp() {
    return g_app;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    return QApplication::exec();
}

int CWinApp::ExitInstance() {
    return 0;
}

void CWinApp::DoWaitCursor(int code) {
    if (code != 0) {
        waitCursor(code > 0 ? 1 : -1);
    }
}

HICON CWinApp::LoadIcon(UINT id) const {
    return findIcon(id);
}

void CWinApp::SetRegistryKey(const char* key) {
    m_registryKey = key;
    QCoreApplication::setOrganizationName(QString::fromUtf8(key));
}

void CWinApp::OnHelp() {
    CDialog* active = activeDialog();
    WinHelp(HID_BASE_RESOURCE + (active ? active->templateId() : 0));
}

void CWinApp::WinHelp(DWORD context) {
    CDialog* active = activeDialog();
    QString name = appName(*this);
    QMessageBox box(QMessageBox::Information, name,
                    QStringLiteral("%1 にはヘルプ ファイルがありません。\n"
                                   "There is no help file for %1 (help context 0x%2).")
                        .arg(name)
                        .arg(context, 5, 16, QLatin1Char('0')),
                    QMessageBox::Ok, active ? nativeWindow(*active) : nullptr);
    box.exec();
}

void InitCommonControls() {}

void AfxEnableControlContainer() {}

int AfxWinMain(int& argc, char** argv, const Resources& resources) {
    if (!hasDisplay(argc, argv)) {
        const char* name = argc > 0 && argv[0] ? argv[0] : "xolvik";
        if (const char* slash = std::strrchr(name, '/')) {
            name = slash + 1;
        }
        std::fprintf(stderr,
                     "%s: no display to open the window on (DISPLAY and WAYLAND_DISPLAY "
                     "are not set)\n",
                     name);
        return 1;
    }
    bool keepStyle = styleChosen(argc, argv);  // before the toolkit takes its options out
    QApplication app(argc, argv);
    // What the desktop knows the program by: its version, and its launcher, by which a
    // Wayland desktop matches the window to the launcher's name and icon.
    QApplication::setApplicationVersion(QStringLiteral(XOLVIK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(XOLVIK_APP_ID));
    // The controls keep the classic, unthemed look unless the user chose a style.
    if (!keepStyle) {
        if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
            QApplication::setStyle(classic);
        }
    }
    QtBackend services;
    Backend* previous = installBackend(&services);
    setResources(&resources);

    int status = 1;
    if (CWinApp* a = AfxGetApp()) {
        status = a->InitInstance() ? a->Run() : a->ExitInstance();
    }
    setResources(nullptr);
    installBackend(previous);
    return status;
}

}  // namespace platform
