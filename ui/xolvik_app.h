// The application: shows the main window modally and ends when it closes. F1 goes to the
// framework's help handler.
#pragma once

#include "platform/app.h"

class CXolvikApp : public platform::CWinApp {
public:
    CXolvikApp();
    ~CXolvikApp() override;

    const platform::MsgMap* GetMessageMap() const override;
    platform::BOOL InitInstance() override;
};

// The one application object.
extern CXolvikApp theApp;
