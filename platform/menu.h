// Menus: the list of entries of a window's system menu, which the program extends and the
// toolkit backend shows as a popup.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace platform {

enum : UINT { MF_STRING = 0x0000, MF_SEPARATOR = 0x0800 };

class CMenu {
public:
    struct Item {
        UINT flags;        // MF_STRING or MF_SEPARATOR
        UINT id;           // the command it sends; 0 for a separator
        std::string text;  // UTF-8; '&' marks the access key, a tab starts the shortcut text
    };

    // Appends a string entry sending `id`, or a separator (id and text unused).
    BOOL AppendMenu(UINT flags, UINT id = 0, const char* text = nullptr);
    const std::vector<Item>& items() const { return m_items; }

private:
    std::vector<Item> m_items;
};

}  // namespace platform
