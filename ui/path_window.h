// SPDX-License-Identifier: MIT
// The solution path: a tool window beside the main window listing the steps from the current
// position to the solution, as the first step taken again and again finds them (the replay's
// `path`), a row a step: its number, its technique in the window's language and the
// technique's level, its sentence as the tooltip; then a last row saying the grid was solved
// (with the path's score and level) or where the steps ran out. The path is worked on another
// thread, on a copy of the position; a newer position supersedes one still being worked, and
// nothing is worked while the window is closed. Like the candidate map it remembers its place
// in the settings and keeps on screen.
#pragma once

#include <QWidget>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "solve/position.h"
#include "solve/rating.h"
#include "solve/step.h"

class QTreeWidget;
class QTreeWidgetItem;

class PathWindow : public QWidget {
    Q_OBJECT

public:
    // `owner` is the main window; hidden until setOpen(true).
    explicit PathWindow(QWidget* owner);
    ~PathWindow() override;

    // Shows the window, where the user left it last time (the settings), or hides it; the
    // settings remember which. Opened, it works the path of the last position given if it is
    // not listed yet.
    void setOpen(bool open);
    // The window was open when the program last ended (the settings).
    static bool openBefore();
    // The position changed: the path is worked out afresh from `position` (off the GUI thread:
    // a hard position's path may take long; a newer position supersedes an older one still
    // being worked; nothing while closed — it is worked when opened).
    void setPosition(const solve::Position& position);
    // No path from the position: `reason` (a red cell, a contradiction) in place of the steps.
    void showNone(const QString& reason);
    // The steps listed now, for tests (and to compare with the replay's `path`).
    const std::vector<solve::Step>& steps() const { return m_steps; }
    // The rows as they read, for tests: "N\tTECHNIQUE\tLEVEL" a step, then the last row's text.
    QStringList rows() const;

signals:
    // The player chose a step (click, Enter, arrows): the window shows it on the map, over
    // `before`, the position the steps before it leave.
    void stepChosen(const solve::Step& step, const solve::Position& before);
    // The path for the position last given is listed (tests wait on this).
    void listed();
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // A thread working a path, and whether it has ended (a superseded one is let run to the
    // end of its step, then joined once ended).
    struct Worker {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> ended;
    };
    // Works the path of m_position, superseding the path being worked.
    void start();
    // Stops the path being worked, if any, without waiting for it.
    void stop();
    void addStep(const solve::Step& step);
    void finish(const solve::Rating& rating);
    // The row "…" while the path is worked, then the last one.
    void setLastRow(const QString& text);
    void choose(QTreeWidgetItem* item);
    void saveGeometryNow() const;
    QWidget* owner() const { return parentWidget(); }

    QTreeWidget* m_list;
    QTreeWidgetItem* m_last = nullptr;  // the row after the steps
    std::vector<solve::Step> m_steps;
    solve::Position m_position;
    bool m_listedNow = true;  // the path of m_position is listed whole
    int m_generation = 0;     // the position's number: a path worked for an older one is dropped
    Worker m_worker;
    std::vector<Worker> m_superseded;
};
