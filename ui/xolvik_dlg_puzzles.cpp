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
#include "ui/puzzle_files.h"
#include "ui/xolvik_dlg.h"

void CXolvikDlg::enterPuzzle(const Puzzle& puzzle) {
    m_status->setNote({});  // what the status line said of the puzzle before
    // As the user would: each field that holds text emptied, in reading order (a rebuild
    // erases the calculated digits after it), then each given typed.
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            platform::QtField* field = m_edit[fieldOf(row, col)];
            if (!field->text().isEmpty()) {
                field->type(QString());
            }
        }
    }
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            int given = puzzle[9 * row + col];
            if (given >= 1 && given <= 9) {
                m_edit[fieldOf(row, col)]->type(QString::number(given));
            }
        }
    }
}

bool CXolvikDlg::pastePuzzle() {
    std::string text = QGuiApplication::clipboard()->text().toStdString();
    PuzzleReading reading = readPuzzleText(text);
    if (!reading.puzzle) {
        m_files->notAPuzzle(text, reading.why);
        return false;
    }
    enterPuzzle(*reading.puzzle);
    return true;
}

Puzzle CXolvikDlg::typedPuzzle() const {
    Puzzle p{};
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            QString text = m_edit[fieldOf(row, col)]->text();
            if (m_board.m_cel[row][col].stat != STAT_CALC && text.size() == 1 && text[0] >= u'1' &&
                text[0] <= u'9') {
                p[9 * row + col] = static_cast<std::uint8_t>(text[0].unicode() - u'0');
            }
        }
    }
    return p;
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
