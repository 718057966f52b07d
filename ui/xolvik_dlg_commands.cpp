// SPDX-License-Identifier: MIT
// The main window's commands, all made here, and the handlers of those that only present what
// the session does: the help level (remembered between runs) and the why panel.
#include <QActionGroup>
#include <QSettings>
#include <QTimer>

#include "ui/about_dlg.h"
#include "ui/candidate_map.h"
#include "ui/help_window.h"
#include "ui/path_window.h"
#include "ui/puzzle_files.h"
#include "ui/why_panel.h"
#include "ui/xolvik_dlg.h"

namespace {

// The settings keys of the entry mode (true when on) and the help level (0..3, as HelpLevel).
const QString kEntryModeKey = QStringLiteral("entryMode");
const QString kHelpLevelKey = QStringLiteral("helpLevel");

}  // namespace

void CXolvikDlg::createCommands() {
    Commands& c = m_commands;
    QMenu* menu = windowMenu();

    // Undo and redo across the grid, and Clear. Ctrl+Alt+Z and Ctrl+Alt+Y: the field keeps
    // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y for its own undo, and no field or desktop takes these
    // (Alt+Backspace would be the field's undo where Qt follows Windows' keys).
    menu->addSeparator();
    c.undo = makeCommand(
        tr("盤面の入力を元に戻す(&W)"), [this] { undoGrid(); },
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
    c.redo = makeCommand(
        tr("盤面の入力をやり直す(&Y)"), [this] { redoGrid(); },
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Y));
    menu->addAction(c.undo);
    menu->addAction(c.redo);
    // They work in the candidate map's window too, where the player plays as well.
    m_map->addAction(c.undo);
    m_map->addAction(c.redo);
    // Ctrl+Delete deletes a word in a field; with Shift it means nothing there.
    c.clear = makeCommand(
        tr("盤面をすべて消去(&E)"), [this] { clearGrid(); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
    menu->addAction(c.clear);
    historyChanged();
    menu->addSeparator();

    // The candidate map; its key works in the map's own window too.
    c.map = makeCommand(
        tr("候補マップ(&I)"), [this] { m_map->setOpen(m_commands.map->isChecked()); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    c.map->setCheckable(true);
    c.map->setChecked(m_map->openBefore());
    connect(m_map, &CandidateMap::closedByUser, this,
            [this] { m_commands.map->setChecked(false); });
    m_map->addAction(c.map);
    menu->addAction(c.map);
    menu->addSeparator();

    // Whole puzzles in and out.
    c.pastePuzzle = makeCommand(
        tr("問題の貼り付け(&Z)"), [this] { pastePuzzle(); }, QKeySequence::Paste);
    c.copyPuzzle = makeCommand(
        tr("問題のコピー(&O)"), [this] { copyPuzzle(false); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    c.copyGrid = makeCommand(tr("盤面のコピー(&G)"), [this] { copyPuzzle(true); });
    // No access key: every letter is taken by another entry or a field's own.
    c.copyPencilMarks = makeCommand(tr("候補付きの盤面のコピー"), [this] { copyPencilMarks(); });
    menu->addAction(c.pastePuzzle);
    menu->addAction(c.copyPuzzle);
    menu->addAction(c.copyGrid);
    menu->addAction(c.copyPencilMarks);
    c.newPuzzleMenu = menu->addMenu(tr("新しい問題(&N)"));
    // The levels as the rating here gives them, easiest first.
    const std::pair<QString, solve::Level> levels[] = {
        {tr("易しい(&E)"), solve::Level::Easy},    {tr("普通(&M)"), solve::Level::Medium},
        {tr("難しい(&H)"), solve::Level::Hard},    {tr("手ごわい(&U)"), solve::Level::Unfair},
        {tr("超難問(&X)"), solve::Level::Extreme},
    };
    for (size_t i = 0; i < c.newPuzzle.size(); ++i) {
        solve::Level level = levels[i].second;
        c.newPuzzle[i] = makeCommand(levels[i].first, [this, level] { newPuzzle(level); });
        c.newPuzzleMenu->addAction(c.newPuzzle[i]);
    }
    c.newPuzzleMenu->addSeparator();
    // Escape means nothing else in the window: it never closes it.
    c.stopNewPuzzle = makeCommand(
        tr("作成を中止(&S)"), [this] { stopNewPuzzle(); }, QKeySequence(Qt::Key_Escape));
    c.stopNewPuzzle->setEnabled(false);
    c.newPuzzleMenu->addAction(c.stopNewPuzzle);
    // Ctrl+K would be the field's own (it deletes to the end of the text on X11).
    c.check = makeCommand(
        tr("解の確認(&K)..."), [this] { checkPuzzle(); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    menu->addAction(c.check);
    // Escape means nothing else in the window: it never closes it.
    c.stopCheck = makeCommand(
        tr("解の確認を中止"), [this] { stopCheck(); }, QKeySequence(Qt::Key_Escape));
    c.stopCheck->setEnabled(false);
    c.entryMode = makeCommand(
        tr("入力後に次へ進む(&M)"), [this] { entryModeChanged(); },
        QKeySequence(Qt::CTRL | Qt::Key_M));
    c.entryMode->setCheckable(true);
    c.entryMode->setChecked(QSettings().value(kEntryModeKey, false).toBool());
    menu->addAction(c.entryMode);
    menu->addSeparator();

    // Files: run at once (not queued), as the file dialogs and message boxes they open are
    // modal anyway.
    auto fileCommand = [this](const QString& text, QKeySequence keys, auto run) {
        auto* a = new QAction(text, this);
        a->setShortcut(keys);
        connect(a, &QAction::triggered, m_files, run);
        addAction(a);
        return a;
    };
    c.open = fileCommand(tr("ファイルを開く(&F)..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                         [this] { m_files->askOpen(); });
    c.save = fileCommand(tr("ファイルに保存(&S)..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                         [this] { m_files->askSave(); });
    c.next = fileCommand(tr("次の問題(&D)"), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
                         [this] { m_files->move(1); });
    c.previous = fileCommand(tr("前の問題(&B)"), QKeySequence(Qt::CTRL | Qt::Key_PageUp),
                             [this] { m_files->move(-1); });
    c.next->setEnabled(false);
    c.previous->setEnabled(false);
    for (QAction* a : {c.open, c.save, c.next, c.previous}) {
        menu->addAction(a);
    }
    // On paper and as a picture. (In English every letter of their names is taken by another
    // entry: their keys follow the names.)
    c.print = fileCommand(tr("印刷(&V)..."), QKeySequence::Print, [this] { printSheet(); });
    c.exportFile = fileCommand(tr("書き出し(&X)..."), QKeySequence(), [this] { exportSheet(); });
    menu->addAction(c.print);
    menu->addAction(c.exportFile);
    menu->addSeparator();

    // Why, the hint and the help levels.
    c.why = makeCommand(
        tr("理由(&Q)"), [this] { toggleWhy(); }, QKeySequence(Qt::Key_F2));
    c.why->setCheckable(true);
    menu->addAction(c.why);
    c.hint = makeCommand(
        tr("ヒント(&H)"), [this] { hint(); }, QKeySequence(Qt::CTRL | Qt::Key_H));
    menu->addAction(c.hint);
    // No access key: every letter is taken by another entry or a field's own.
    c.applyHint = makeCommand(tr("ヒントを適用"), [this] { applyHint(); });
    menu->addAction(c.applyHint);
    c.hintDetailMenu = menu->addMenu(tr("ヒントの詳しさ"));
    auto* details = new QActionGroup(this);
    details->setExclusive(true);
    const QString detailTexts[] = {
        tr("技法の名前だけ(&1)"),
        tr("パターンのマスも(&2)"),
        tr("一手のすべて(&3)"),
    };
    m_hintDetail = savedHintDetail();
    for (size_t i = 0; i < c.hintDetails.size(); ++i) {
        auto detail = static_cast<HintDetail>(i);
        QAction* action = makeCommand(detailTexts[i], [this, detail] { setHintDetail(detail); });
        action->setCheckable(true);
        action->setChecked(detail == m_hintDetail);
        details->addAction(action);
        c.hintDetailMenu->addAction(action);
        c.hintDetails[i] = action;
    }
    // The hint's keys work in the map, where its pattern is drawn, too.
    m_map->addAction(c.hint);
    // No access key either.
    c.path = makeCommand(
        tr("解き筋"), [this] { togglePath(); }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    c.path->setCheckable(true);
    // Open again as it was when the program last ended, once the window is up.
    if (PathWindow::openBefore()) {
        c.path->setChecked(true);
        QTimer::singleShot(0, this, [this] { togglePath(); });
    }
    connect(m_path, &PathWindow::closedByUser, this,
            [this] { m_commands.path->setChecked(false); });
    menu->addAction(c.path);
    c.levelMenu = menu->addMenu(tr("手助けの段階(&J)"));
    c.levelGroup = new QActionGroup(this);
    c.levelGroup->setExclusive(true);
    const QString levelTexts[] = {
        tr("候補を消すだけ(&0)"),
        tr("候補が一つのマス(&1)"),
        tr("最後の一か所(&2)"),
        tr("先読み(&3)"),
    };
    bool read = false;
    int level = QSettings().value(kHelpLevelKey, int{LEVEL_LOOK_AHEAD}).toInt(&read);
    if (!read || level < LEVEL_CANDIDATES || level > LEVEL_LOOK_AHEAD) {
        level = LEVEL_LOOK_AHEAD;
    }
    for (int i = LEVEL_CANDIDATES; i <= LEVEL_LOOK_AHEAD; ++i) {
        QAction* action = makeCommand(levelTexts[i], [this, i] { setHelpLevel(i); });
        action->setCheckable(true);
        action->setChecked(i == level);
        c.levelGroup->addAction(action);
        c.levelMenu->addAction(action);
        c.levels[static_cast<size_t>(i)] = action;
    }
    // The grid is empty: there is nothing to rebuild.
    m_session.useLevel(level);
    menu->addSeparator();

    c.about = makeCommand(tr("バージョン情報 Xolvik(&A)..."), [this] {
        CAboutDlg about(this);
        connect(&about, &ClassicDialog::helpRequested, this, [this, &about] { showHelp(&about); });
        about.exec();
    });
    menu->addAction(c.about);
}

void CXolvikDlg::entryModeChanged() {
    QSettings().setValue(kEntryModeKey, m_commands.entryMode->isChecked());
    showNote();
    m_entryEnded = !m_commands.entryMode->isChecked();
    rateLater();
}

void CXolvikDlg::showHelp(QWidget* owner) {
    HelpWindow help(m_commands, owner ? owner : this);
    help.exec();
}

void CXolvikDlg::setHelpLevel(int level) {
    QSettings().setValue(kHelpLevelKey, level);
    // The entry checked already is no new choice.
    if (level == m_session.level()) {
        return;
    }
    m_session.setLevel(level);
}

void CXolvikDlg::toggleWhy() {
    QRect status = m_status->geometry();
    if (m_commands.why->isChecked()) {
        int height = m_whyPanel->place(status.x(), status.bottom() + 1, status.width());
        setFixedSize(width(), status.bottom() + 1 + height);
        m_whyPanel->show();
        showWhy();
    } else {
        m_whyPanel->hide();
        setFixedSize(width(), status.bottom() + 1);
    }
}
