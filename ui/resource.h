// The numbers of the program's resources and the table that holds them.
#pragma once

#include "platform/resource.h"

enum : unsigned {
    IDD_ABOUTBOX = 100,       // the About box's template
    IDS_ABOUTBOX = 101,       // the About entry of the system menu
    IDD_XOLVIK_DIALOG = 102,  // the main window's template
    IDR_MAINFRAME = 128,      // the application icon
    IDM_ABOUTBOX = 0x0010,    // the About entry's system command
};

// The control number of entry field k (k = 9 * box + place in box, box by box): box 1
// uses 1001..1009, boxes 2 to 9 use 1030..1101.
constexpr int ctlOfField(int k) {
    return k < 9 ? 1001 + k : 1021 + k;
}

// Dialog templates 100 and 102, string 101 and icon 128.
extern const platform::Resources g_resources;
