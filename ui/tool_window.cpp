// SPDX-License-Identifier: MIT
#include "ui/tool_window.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void activate(QWidget* window) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window->activateWindow();
    }
}

void hideKeepingTheKeyboard(QWidget* window, QWidget* owner) {
    // The keyboard goes back to the owner, wherever it was: some window systems leave no window
    // active when the one they last showed goes.
    QWidget* active = QApplication::activeWindow();
    bool ours = active && (active == window || active == owner);
    window->hide();
    if (ours && owner) {
        activate(owner);
    }
}

void placeBeside(QWidget* window, QWidget* owner) {
    QRect beside = owner->frameGeometry();
    int x = beside.right() + 8;
    QScreen* screen = owner->screen();
    int outer = window->frameGeometry().width();
    if (screen && x + outer > screen->availableGeometry().right() + 1 &&
        beside.left() - 8 - outer >= screen->availableGeometry().left()) {
        x = beside.left() - 8 - outer;
    }
    window->move(x, owner->geometry().top());
}

void keepOnScreen(QWidget* window, QWidget* owner, bool square) {
    QRect frame = window->frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) {
        screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    QRect area = screen->availableGeometry();
    // The frame's own share of the size, where the window system drew one already.
    QSize border = frame.size() - window->size();
    QSize most = (area.size() - border).expandedTo(window->minimumSize());
    QSize fits = window->size().boundedTo(most);
    if (fits != window->size()) {
        if (square) {
            int side = std::min(fits.width(), fits.height());
            fits = QSize(side, side);
        }
        window->resize(fits);
    }
    QSize outer = window->size() + border;
    int x = std::clamp(frame.left(), area.left(),
                       std::max(area.left(), area.right() + 1 - outer.width()));
    int y = std::clamp(frame.top(), area.top(),
                       std::max(area.top(), area.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != frame.topLeft()) {
        window->move(x, y);
    }
}
