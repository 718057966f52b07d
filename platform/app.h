// The application: one global object derived from CWinApp, whose InitInstance the
// framework's entry runs once the toolkit is up. Also the system services a start-up
// routine calls.
#pragma once

#include "platform/msgmap.h"
#include "platform/resource.h"
#include "platform/types.h"
#include "platform/window.h"

namespace platform {

class CWinApp : public CCmdTarget {
public:
    // There is exactly one application object. Its name is `appName`, or when that is null
    // the string resource AFX_IDS_APP_TITLE, or failing that the program file's name.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    // Start-up. TRUE runs the event loop (Run) afterwards, FALSE ends the program at once.
    virtual BOOL InitInstance();
    virtual int Run();
    // Clean-up; its result is the process's exit status.
    virtual int ExitInstance();

    // 1 shows the wait cursor, -1 takes one back, 0 shows it again after something changed
    // the cursor; nested pairs balance.
    void DoWaitCursor(int code);
    HICON LoadIcon(UINT id) const;
    // Names the registry key settings would be kept under: the toolkit's organisation name.
    // Nothing is ever stored.
    void SetRegistryKey(const char* key);
    const char* registryKey() const { return m_registryKey; }

    // The default help handler (for ID_HELP): help for the active dialog's template.
    void OnHelp();
    // Opens the application's help file at `context`. There is no help file, so the user is
    // told so in a message box over the active window.
    void WinHelp(DWORD context);

    CWnd* m_pMainWnd = nullptr;  // the main window while it exists
    const char* m_pszAppName;    // as given to the constructor

private:
    const char* m_registryKey = nullptr;
};

// The application object, null before it is constructed.
CWinApp* AfxGetApp();

// What the start-up routine calls on a system that needs them; nothing to do here.
void InitCommonControls();
void AfxEnableControlContainer();

// The framework's entry: starts the toolkit (it takes its own command-line options, such as
// -platform, from argc and argv), installs the system services and `resources`, and runs
// the application object's InitInstance. Returns the exit status. Without a display it
// says so in one line on standard error and returns 1.
int AfxWinMain(int& argc, char** argv, const Resources& resources);

}  // namespace platform
