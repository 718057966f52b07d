// The program's resources as data: the About box (100), the main window (102), the About
// entry's text (101), the program's name and the application icon (128). Positions and sizes
// are in dialog units.
#include "ui/resource.h"

using namespace platform;

namespace {

constexpr CtlClass Button = CtlClass::Button;
constexpr CtlClass Edit = CtlClass::Edit;
constexpr CtlClass Static = CtlClass::Static;

// Every entry field: no text limit and no digits-only style, scrolling sideways.
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// The main window: nine group boxes, each followed by its nine fields row by row. This
// order is the tab order.
constexpr DlgItemTemplate kMainItems[] = {
    {Button, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, IDC_STATIC, "", 7, 9, 42, 54},
    {Edit, kEdit, 1001, nullptr, 10, 17, 9, 12},
    {Edit, kEdit, 1002, nullptr, 23, 17, 9, 12},
    {Edit, kEdit, 1003, nullptr, 36, 17, 9, 12},
    {Edit, kEdit, 1004, nullptr, 10, 33, 9, 12},
    {Edit, kEdit, 1005, nullptr, 23, 33, 9, 12},
    {Edit, kEdit, 1006, nullptr, 36, 33, 9, 12},
    {Edit, kEdit, 1007, nullptr, 10, 49, 9, 12},
    {Edit, kEdit, 1008, nullptr, 23, 49, 9, 12},
    {Edit, kEdit, 1009, nullptr, 36, 49, 9, 12},
    {Button, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, IDC_STATIC, "", 48, 9, 42, 54},
    {Edit, kEdit, 1030, nullptr, 51, 17, 9, 12},
    {Edit, kEdit, 1031, nullptr, 64, 17, 9, 12},
    {Edit, kEdit, 1032, nullptr, 77, 17, 9, 12},
    {Edit, kEdit, 1033, nullptr, 51, 33, 9, 12},
    {Edit, kEdit, 1034, nullptr, 64, 33, 9, 12},
    {Edit, kEdit, 1035, nullptr, 77, 33, 9, 12},
    {Edit, kEdit, 1036, nullptr, 51, 49, 9, 12},
    {Edit, kEdit, 1037, nullptr, 64, 49, 9, 12},
    {Edit, kEdit, 1038, nullptr, 77, 49, 9, 12},
    {Button, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, IDC_STATIC, "", 89, 9, 42, 54},
    {Edit, kEdit, 1039, nullptr, 93, 17, 9, 12},
    {Edit, kEdit, 1040, nullptr, 105, 17, 9, 12},
    {Edit, kEdit, 1041, nullptr, 118, 17, 9, 12},
    {Edit, kEdit, 1042, nullptr, 93, 33, 9, 12},
    {Edit, kEdit, 1043, nullptr, 105, 33, 9, 12},
    {Edit, kEdit, 1044, nullptr, 118, 33, 9, 12},
    {Edit, kEdit, 1045, nullptr, 93, 49, 9, 12},
    {Edit, kEdit, 1046, nullptr, 105, 49, 9, 12},
    {Edit, kEdit, 1047, nullptr, 118, 49, 9, 12},
    {Button, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, IDC_STATIC, "", 7, 57, 42, 54},
    {Edit, kEdit, 1048, nullptr, 10, 65, 9, 12},
    {Edit, kEdit, 1049, nullptr, 23, 65, 9, 12},
    {Edit, kEdit, 1050, nullptr, 36, 65, 9, 12},
    {Edit, kEdit, 1051, nullptr, 10, 81, 9, 12},
    {Edit, kEdit, 1052, nullptr, 23, 81, 9, 12},
    {Edit, kEdit, 1053, nullptr, 36, 81, 9, 12},
    {Edit, kEdit, 1054, nullptr, 10, 97, 9, 12},
    {Edit, kEdit, 1055, nullptr, 23, 97, 9, 12},
    {Edit, kEdit, 1056, nullptr, 36, 97, 9, 12},
    {Button, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, IDC_STATIC, "", 48, 57, 42, 54},
    {Edit, kEdit, 1057, nullptr, 51, 65, 9, 12},
    {Edit, kEdit, 1058, nullptr, 64, 65, 9, 12},
    {Edit, kEdit, 1059, nullptr, 77, 65, 9, 12},
    {Edit, kEdit, 1060, nullptr, 51, 81, 9, 12},
    {Edit, kEdit, 1061, nullptr, 64, 81, 9, 12},
    {Edit, kEdit, 1062, nullptr, 77, 81, 9, 12},
    {Edit, kEdit, 1063, nullptr, 51, 97, 9, 12},
    {Edit, kEdit, 1064, nullptr, 64, 97, 9, 12},
    {Edit, kEdit, 1065, nullptr, 77, 97, 9, 12},
    {Button, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, IDC_STATIC, "", 89, 57, 42, 54},
    {Edit, kEdit, 1066, nullptr, 92, 65, 9, 12},
    {Edit, kEdit, 1067, nullptr, 105, 65, 9, 12},
    {Edit, kEdit, 1068, nullptr, 118, 65, 9, 12},
    {Edit, kEdit, 1069, nullptr, 92, 81, 9, 12},
    {Edit, kEdit, 1070, nullptr, 105, 81, 9, 12},
    {Edit, kEdit, 1071, nullptr, 118, 81, 9, 12},
    {Edit, kEdit, 1072, nullptr, 92, 97, 9, 12},
    {Edit, kEdit, 1073, nullptr, 105, 97, 9, 12},
    {Edit, kEdit, 1074, nullptr, 118, 97, 9, 12},
    {Button, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, IDC_STATIC, "", 7, 105, 42, 54},
    {Edit, kEdit, 1075, nullptr, 11, 113, 9, 12},
    {Edit, kEdit, 1076, nullptr, 23, 113, 9, 12},
    {Edit, kEdit, 1077, nullptr, 36, 113, 9, 12},
    {Edit, kEdit, 1078, nullptr, 11, 129, 9, 12},
    {Edit, kEdit, 1079, nullptr, 23, 129, 9, 12},
    {Edit, kEdit, 1080, nullptr, 36, 129, 9, 12},
    {Edit, kEdit, 1081, nullptr, 11, 145, 9, 12},
    {Edit, kEdit, 1082, nullptr, 23, 145, 9, 12},
    {Edit, kEdit, 1083, nullptr, 36, 145, 9, 12},
    {Button, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, IDC_STATIC, "", 48, 105, 42, 54},
    {Edit, kEdit, 1084, nullptr, 51, 113, 9, 12},
    {Edit, kEdit, 1085, nullptr, 64, 113, 9, 12},
    {Edit, kEdit, 1086, nullptr, 77, 113, 9, 12},
    {Edit, kEdit, 1087, nullptr, 51, 129, 9, 12},
    {Edit, kEdit, 1088, nullptr, 64, 129, 9, 12},
    {Edit, kEdit, 1089, nullptr, 77, 129, 9, 12},
    {Edit, kEdit, 1090, nullptr, 51, 145, 9, 12},
    {Edit, kEdit, 1091, nullptr, 64, 145, 9, 12},
    {Edit, kEdit, 1092, nullptr, 77, 145, 9, 12},
    {Button, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, IDC_STATIC, "", 89, 105, 42, 54},
    {Edit, kEdit, 1093, nullptr, 93, 113, 9, 12},
    {Edit, kEdit, 1094, nullptr, 105, 113, 9, 12},
    {Edit, kEdit, 1095, nullptr, 118, 113, 9, 12},
    {Edit, kEdit, 1096, nullptr, 93, 129, 9, 12},
    {Edit, kEdit, 1097, nullptr, 105, 129, 9, 12},
    {Edit, kEdit, 1098, nullptr, 118, 129, 9, 12},
    {Edit, kEdit, 1099, nullptr, 93, 145, 9, 12},
    {Edit, kEdit, 1100, nullptr, 105, 145, 9, 12},
    {Edit, kEdit, 1101, nullptr, 118, 145, 9, 12},
};

constexpr DlgItemTemplate kAboutItems[] = {
    {Static, WS_CHILD | WS_VISIBLE | SS_ICON, IDC_STATIC, "#128", 11, 17, 20, 20},
    {Static, WS_CHILD | WS_VISIBLE | SS_NOPREFIX, IDC_STATIC, "Xolvik Version 1.0", 40, 10, 119, 8},
    {Static, WS_CHILD | WS_VISIBLE, IDC_STATIC, "数字パズルの候補計算ツール", 40, 25, 119, 8},
    {Button, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, IDOK, "OK", 178, 7,
     50, 16},
};

constexpr DlgTemplate kDialogs[] = {
    {IDD_ABOUTBOX, "バージョン情報 Xolvik",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS, 0, 0, 0, 235,
     55, "MS UI Gothic", 9, kAboutItems},
    {IDD_XOLVIK_DIALOG, "Xolvik",
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, WS_EX_APPWINDOW,
     0, 0, 143, 170, "MS UI Gothic", 9, kMainItems},
};

constexpr StringResource kStrings[] = {
    {IDS_ABOUTBOX, "バージョン情報 Xolvik(&A)..."},
    {AFX_IDS_APP_TITLE, "Xolvik"},
};

// 16 x 16 pixels in the 16-colour palette: a grid of nine boxes with typed digits, calculated
// (blue) boxes and a conflict (red).
// clang-format off
const char* const kMainIcon[] = {
    "16 16 6 1",
    "# c #000080",
    "+ c #808080",
    ". c #FFFFFF",
    "k c #000000",
    "b c #0000FF",
    "r c #FF0000",
    "################",
    "#..k.+bbbb+.kk.#",
    "#.kk.+bbbb+...k#",
    "#..k.+bbbb+..k.#",
    "#..k.+bbbb+.kkk#",
    "#++++++++++++++#",
    "#bbbb+.kkk+bbbb#",
    "#bbbb+...k+bbbb#",
    "#bbbb+..k.+bbbb#",
    "#bbbb+..k.+bbbb#",
    "#++++++++++++++#",
    "#rrrr+bbbb+.k.k#",
    "#rrrr+bbbb+.kkk#",
    "#rrrr+bbbb+...k#",
    "#rrrr+bbbb+...k#",
    "################",
};
// clang-format on

constexpr IconResource kIcons[] = {
    {IDR_MAINFRAME, kMainIcon},
};

}  // namespace

const Resources g_resources{kDialogs, kStrings, kIcons};
