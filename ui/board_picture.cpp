// SPDX-License-Identifier: MIT
#include "ui/board_picture.h"

#include <cstdlib>

#include "game/session.h"
#include "solve/solution_count.h"

namespace {

// The services of a session nobody sees: no caption, no sound, no trace.
class QuietServices : public platform::Backend {
public:
    void setCaption(const char*) override {}
    bool traceOn() const override { return false; }
    void trace(const char*, int) override {}
    void beep(platform::Beep) override {}
    void messageBox(const char*, const char*) override {}
    [[noreturn]] void exitProcess(int status) override { std::exit(status); }
    void waitCursor(int) override {}
};

// A view that types what the session types, as the window's grid passes its fields' edits on.
class TypingView : public SessionView {
public:
    void attach(Session& session) { m_session = &session; }
    void written(int, int, const char*) override {}
    void type(int row, int col, const std::string& utf8) override {
        m_session->edited(row, col, utf8);
    }
    void focus(int, int) override {}
    void passEnded(const Outcome&) override {}

private:
    Session* m_session = nullptr;
};

// The picture of `givens` alone, or of their solution with the givens among it.
std::optional<BoardPicture> givensPicture(const Puzzle& givens, bool solved, int* solutions) {
    Puzzle shown = givens;
    if (solved) {
        int count = countSolutions(givens, &shown);
        if (solutions) {
            *solutions = count;
        }
        if (count != 1) {
            return std::nullopt;
        }
    }
    BoardPicture picture;
    for (size_t k = 0; k < 81; ++k) {
        PictureCell& cell = picture.cells[k];
        if (shown[k] >= 1 && shown[k] <= 9) {
            cell.kind = givens[k] ? PictureCell::Given : PictureCell::Own;
            cell.digit = shown[k];
        }
    }
    return picture;
}

}  // namespace

PictureCell cellOf(const Session& session, int row, int col, bool withCandidates,
                   const RemovedCandidates& removed) {
    const Cel& cel = session.board().cel(row, col);
    size_t k = static_cast<size_t>(9 * row + col);
    PictureCell cell;
    switch (cel.stat) {
        case STAT_FIX:
            // Before any puzzle every typed digit is a given; after one, those typed by hand
            // have their place in the order.
            cell.kind = session.givens().order()[k] == 0 ? PictureCell::Given : PictureCell::Own;
            cell.digit = static_cast<std::uint8_t>(cel.num + 1);
            break;
        case STAT_CALC:
            cell.kind = PictureCell::Calculated;
            cell.digit = static_cast<std::uint8_t>(cel.num + 1);
            break;
        case STAT_ERR:
            cell.kind = PictureCell::Error;
            // What the user typed, as far as the cell holds it.
            cell.text = QString::fromStdString(session.text(row, col)).left(2);
            break;
        default:
            if (withCandidates) {
                for (int i = 0; i < 9; ++i) {
                    if (cel.flg[i]) {
                        cell.candidates |= static_cast<std::uint16_t>(1u << i);
                    }
                }
                cell.candidates &= static_cast<std::uint16_t>(~removed[k]);
                cell.removed = removed[k];
            }
            break;
    }
    return cell;
}

std::optional<BoardPicture> pictureOf(const Session& session, PrintContent content,
                                      const RemovedCandidates& removed, int* solutions) {
    if (content == PrintContent::Puzzle || content == PrintContent::Solution) {
        Puzzle givens = session.givens().givensOf(session.typedDigits());
        return givensPicture(givens, content == PrintContent::Solution, solutions);
    }
    BoardPicture picture;
    for (int k = 0; k < 81; ++k) {
        picture.cells[static_cast<size_t>(k)] =
            cellOf(session, k / 9, k % 9, content == PrintContent::Candidates, removed);
    }
    return picture;
}

std::optional<BoardPicture> pictureOf(const Puzzle& puzzle, PrintContent content, int* solutions) {
    if (content == PrintContent::Puzzle || content == PrintContent::Solution) {
        return givensPicture(puzzle, content == PrintContent::Solution, solutions);
    }
    // The givens typed into a session of its own at the lowest help level, which fills in
    // nothing: the board finds the errors and the candidates.
    QuietServices services;
    TypingView view;
    Session session(services, view);
    view.attach(session);
    session.useLevel(LEVEL_CANDIDATES);
    session.enterPuzzle(puzzle);
    return pictureOf(session, content);
}
