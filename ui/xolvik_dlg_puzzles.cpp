// SPDX-License-Identifier: MIT
// The main window's puzzle commands: a whole puzzle in from the clipboard, a new one or the
// command line; the grid out to the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <algorithm>
#include <random>
#include <system_error>

#include "puzzle/puzzle_text.h"
#include "ui/puzzle_files.h"
#include "ui/xolvik_dlg.h"

void CXolvikDlg::enterPuzzle(const Puzzle& puzzle) {
    setPuzzleNote({});  // what the status line said of the puzzle before
    m_session.enterPuzzle(puzzle);
}

namespace {

// The longest clipboard text that is looked at for a puzzle: one drawn as a grid takes a few
// hundred bytes; anything longer pastes as text.
constexpr qsizetype kPuzzleScan = 64 * 1024;

// The clipboard's text as UTF-8, asked of its owner once per paste: the formats it offers
// (none when it does not answer within Qt's timeout, and nothing more is asked), then the
// text in one of them. QClipboard::text() asks for each format in turn, each a wait of its
// own on an owner that never answers.
QByteArray clipboardBytes() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime) {
        return {};
    }
    const QStringList formats = mime->formats();
    for (QLatin1String type :
         {QLatin1String("text/plain;charset=utf-8"), QLatin1String("text/plain")}) {
        if (formats.contains(type)) {
            return mime->data(type);
        }
    }
    return {};
}

// The clipboard's puzzle; a text too long to be one is none, with no reason looked for.
PuzzleReading puzzleIn(const QByteArray& text) {
    if (text.size() > kPuzzleScan) {
        return {};
    }
    return readPuzzleText(std::string_view(text.constData(), static_cast<size_t>(text.size())));
}

}  // namespace

bool CXolvikDlg::pastePuzzle() {
    QByteArray bytes = clipboardBytes();
    if (enterPasted(bytes)) {
        return true;
    }
    // The puzzle was asked for: what was found instead is said, whatever the text.
    if (bytes.size() > kPuzzleScan) {
        setPuzzleNote(tr("問題ではありません: %1 KiB を超える文字列です").arg(kPuzzleScan / 1024));
    } else {
        m_files->notAPuzzle(bytes.toStdString(), puzzleIn(bytes).why, true);
    }
    m_services.beep(platform::Beep::Default);
    return false;
}

bool CXolvikDlg::enterPasted(const QByteArray& bytes) {
    PuzzleReading reading = puzzleIn(bytes);
    if (!reading.puzzle) {
        if (bytes.size() <= kPuzzleScan) {
            m_files->notAPuzzle(bytes.toStdString(), reading.why);
        }
        return false;
    }
    enterPuzzle(*reading.puzzle);
    return true;
}

void CXolvikDlg::paste(platform::QtField* field) {
    QByteArray bytes = clipboardBytes();
    if (enterPasted(bytes)) {
        return;
    }
    if (!field || field->isReadOnly()) {
        return;
    }
    // Only what the field can hold is decoded: at most four bytes a character.
    int room = field->maxLength();
    QString text = QString::fromUtf8(bytes.left(4 * static_cast<qsizetype>(room))).left(room);
    bytes = QByteArray();
    // As QLineEdit's own paste: nothing to insert over no selection is no edit.
    if (!text.isEmpty() || field->hasSelectedText()) {
        field->insert(text);
    }
}

void CXolvikDlg::copyPuzzle(bool grid) {
    Puzzle p = grid ? m_session.gridDigits() : m_session.typedDigits();
    QGuiApplication::clipboard()->setText(QString::fromStdString(writePuzzle(p)));
}

void CXolvikDlg::newPuzzle(Difficulty difficulty) {
    if (m_generating) {
        return;
    }
    if (m_generator.joinable()) {
        m_generator.join();  // the last one, done: its puzzle has arrived
    }
    unsigned seed = std::random_device{}();
    m_generating = true;
    m_session.puzzleAsked();
    m_services.waitCursor(1);
    // A thread of our own rather than Qt's pool: when the pool cannot start a thread, the task
    // waits for ever, and so does the program's exit.
    try {
        m_generator = std::thread([this, difficulty, seed] {
            std::optional<Puzzle> puzzle = generatePuzzle(difficulty, seed);
            QMetaObject::invokeMethod(
                this, [this, puzzle] { puzzleGenerated(puzzle); }, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        m_services.waitCursor(-1);
        m_generating = false;
        m_status->setText(tr("新しい問題: スレッドを開始できません"));
    }
}

void CXolvikDlg::puzzleGenerated(const std::optional<Puzzle>& puzzle) {
    m_services.waitCursor(-1);
    m_generating = false;
    if (!puzzle) {
        return;
    }
    // What the user typed or pasted while it was being made is kept, not replaced.
    if (m_session.enterNewPuzzle(*puzzle)) {
        setPuzzleNote({});  // what the status line said of the puzzle before
    } else {
        m_status->setText(tr("盤面が変わったので新しい問題は破棄"));
    }
}
