// The main window's puzzle commands: a whole puzzle in from the clipboard, a new one or the
// command line; the grid out to the clipboard; the solutions of the typed digits counted.
#include <QApplication>
#include <QClipboard>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QtConcurrent/QtConcurrentRun>
#include <random>

#include "board/board_puzzle.h"
#include "board/puzzle_text.h"
#include "board/solution_count.h"
#include "platform/services.h"
#include "ui/xolvik_dlg.h"

void CXolvikDlg::enterPuzzle(const Puzzle& puzzle) {
    ::enterPuzzle(m_board, puzzle, [this](int row, int col, const char* text) {
        m_edit[fieldOf(row, col)]->type(QString::fromUtf8(text));
    });
}

bool CXolvikDlg::pastePuzzle() {
    std::optional<Puzzle> puzzle = readPuzzle(QGuiApplication::clipboard()->text().toStdString());
    if (!puzzle) {
        return false;
    }
    enterPuzzle(*puzzle);
    return true;
}

Puzzle CXolvikDlg::typedPuzzle() const {
    return typedDigits(m_board);
}

void CXolvikDlg::copyPuzzle(bool grid) {
    Puzzle p = typedPuzzle();
    if (grid) {
        Puzzle shown = gridDigits(m_board);
        for (int i = 0; i < 81; ++i) {
            p[i] = p[i] ? p[i] : shown[i];
        }
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(writePuzzle(p)));
}

void CXolvikDlg::newPuzzle(Difficulty difficulty) {
    if (m_generating) {
        return;
    }
    m_generating = true;
    platform::waitCursor(1);
    unsigned seed = std::random_device{}();
    auto* watcher = new QFutureWatcher<std::optional<Puzzle>>(this);
    connect(watcher, &QFutureWatcher<std::optional<Puzzle>>::finished, this, [this, watcher] {
        std::optional<Puzzle> puzzle = watcher->result();
        watcher->deleteLater();
        platform::waitCursor(-1);
        m_generating = false;
        if (puzzle) {
            enterPuzzle(*puzzle);
        }
    });
    watcher->setFuture(QtConcurrent::run(generatePuzzle, difficulty, seed));
}

void CXolvikDlg::checkPuzzle() {
    const char* verdict;
    switch (countSolutions(typedPuzzle())) {
        case 0:
            verdict = "no solution";
            break;
        case 1:
            verdict = "exactly one solution";
            break;
        default:
            verdict = "more than one solution";
            break;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Xolvik"),
                    QString::fromLatin1(verdict), QMessageBox::Ok, this);
    box.exec();
}
