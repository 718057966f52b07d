#include "platform/resource.h"

namespace platform {
namespace {

const Resources* g_resources = nullptr;

}  // namespace

void setResources(const Resources* r) {
    g_resources = r;
}

const DlgTemplate* findDialog(UINT id) {
    if (g_resources) {
        for (const DlgTemplate& d : g_resources->dialogs) {
            if (d.id == id) {
                return &d;
            }
        }
    }
    return nullptr;
}

const char* findString(UINT id) {
    if (g_resources) {
        for (const StringResource& s : g_resources->strings) {
            if (s.id == id) {
                return s.text;
            }
        }
    }
    return nullptr;
}

HICON findIcon(UINT id) {
    if (g_resources) {
        for (const IconResource& i : g_resources->icons) {
            if (i.id == id) {
                return &i;
            }
        }
    }
    return nullptr;
}

BOOL CString::LoadString(UINT id) {
    const char* text = findString(id);
    m_text = text ? text : "";
    return text ? TRUE : FALSE;
}

}  // namespace platform
