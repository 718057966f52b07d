// SPDX-License-Identifier: MIT
#include "ui/xolvik_app.h"

#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdlib>
#include <cstring>

#include "ui/arguments.h"
#include "ui/settings_folder.h"
#include "ui/xolvik_dlg.h"

bool hasDisplay(int argc, char** argv) {
    if (!displayAsked(argc, argv).isEmpty()) {
        return true;
    }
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

bool keepsAskedStyle(const QString& styleAsked) {
    return !styleAsked.isEmpty() && QStyleFactory::keys().contains(styleAsked, Qt::CaseInsensitive);
}

bool loadQtTranslations(QCoreApplication& app, const QLocale& locale) {
    auto* qt = new QTranslator(&app);
    if (!qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    return QCoreApplication::installTranslator(qt);
}

bool loadOwnTranslation(QCoreApplication& app, const QLocale& locale) {
    auto* own = new QTranslator(&app);
    if (!own->load(locale, QStringLiteral("xolvik"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        delete own;
        return false;
    }
    return QCoreApplication::installTranslator(own);
}

CXolvikApp::CXolvikApp(int& argc, char** argv, const QString& styleAsked)
    : QApplication(argc, argv) {
    // The program's own texts are Japanese, in English where the desktop's language is
    // English; Qt's follow the desktop's language.
    loadOwnTranslation(*this, QLocale());
    loadQtTranslations(*this, QLocale());
    // What the desktop knows the program by: its version, and its launcher, by which a
    // Wayland desktop matches the window to the launcher's name and icon.
    setApplicationVersion(QStringLiteral(XOLVIK_VERSION));
    setDesktopFileName(QStringLiteral(XOLVIK_APP_ID));
    if (!keepsAskedStyle(styleAsked)) {
        if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
            setStyle(classic);
        }
    }
}

CXolvikApp::~CXolvikApp() = default;

int CXolvikApp::run(const std::optional<Puzzle>& puzzle, const std::string& file, int number) {
    // The settings live in the program's own folder, ~/.config/xolvik/.
    useOwnSettingsFolder();
    CXolvikDlg window(m_backend);
    m_backend.setMainWindow(&window);
    if (puzzle) {
        window.enterPuzzle(*puzzle);
        if (!file.empty()) {
            window.followFile(file, number);
        }
    }
    // Closing the window (Close, Alt+F4, the title bar's button) ends the program.
    connect(&window, &QDialog::finished, this, &QCoreApplication::quit);
    window.show();
    int status = exec();
    m_backend.setMainWindow(nullptr);
    return status;
}
