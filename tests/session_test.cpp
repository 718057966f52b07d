// SPDX-License-Identifier: MIT
// The session's own rules, toolkit-free, through a view of the test's: a new puzzle dropped
// when the grid changed while it was made, the collection followed, the file written with the
// opened puzzle's metadata, the focused cell current again after a puzzle, the check's marks
// and what it reads, the hint on the player's view and each reason it has none.
// (Typing, levels, the history and the hint's steps show in the replay scenarios.)
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>

#include "game/session.h"
#include "puzzle/puzzle_text.h"
#include "solve/step_commands.h"
#include "tests/support/positions.h"
#include "tests/support/temp_dir.h"
#include "tools/memory_desk.h"

namespace {

// A view whose fields are the session's own; a focus of its own where `focusAt` is set.
class View : public SessionView {
public:
    void written(int, int, const char*) override {}
    void type(int row, int col, const std::string& utf8) override {
        session->edited(row, col, utf8);
    }
    void focus(int row, int col) override { focusAt = 9 * row + col; }
    bool focusedCell(int& row, int& col) const override {
        row = focusAt / 9;
        col = focusAt % 9;
        return focusAt >= 0;
    }
    void passEnded(const Outcome&) override { ++passes; }
    void marksChanged() override { ++marksChanges; }

    Session* session = nullptr;
    int focusAt = -1;
    int passes = 0;
    int marksChanges = 0;
};

class SessionTest : public testing::Test {
protected:
    SessionTest() : session(desk, view) { view.session = &session; }

    // The services' own effects: the captions and beeps the session gives directly (a pass's
    // go to the view).
    std::ostringstream effects;
    MemoryDesk desk{&effects};
    View view;
    Session session;
};

// What the grid holds, as the player sees it: every field's text and the player's removals.
std::string gridOf(const Session& s) {
    std::string all;
    for (int k = 0; k < 81; ++k) {
        all += s.text(k / 9, k % 9) + '|';
    }
    for (std::uint16_t r : s.removals()) {
        all += std::to_string(r) + ' ';
    }
    return all;
}

int beeps(const std::ostringstream& effects) {
    std::string text = effects.str();
    int n = 0;
    for (size_t at = 0; (at = text.find("beep default\n", at)) != std::string::npos; ++at) {
        ++n;
    }
    return n;
}

TEST_F(SessionTest, NewPuzzleIsDroppedWhenTheGridChangedWhileItWasMade) {
    Puzzle easy = *readPuzzle(positions::kEasy);
    session.type(0, 0, "5");
    session.puzzleAsked();
    session.type(4, 4, "7");
    EXPECT_FALSE(session.enterNewPuzzle(easy));
    EXPECT_EQ(session.text(4, 4), "7");
    // A digit typed and deleted again leaves the grid as it was asked for.
    session.puzzleAsked();
    session.type(8, 8, "1");
    session.type(8, 8, "");
    EXPECT_TRUE(session.enterNewPuzzle(easy));
    EXPECT_EQ(writePuzzle(session.typedDigits()), positions::kEasy);
}

TEST_F(SessionTest, FollowsTheCollectionItsPuzzleCameFrom) {
    TempDir dir;
    std::string path =
        dir.write("three.sdm", std::string(positions::kTop95First) + "\n" + positions::kEasy +
                                   "\n" + positions::kTop95First + "\n");
    std::string error;
    ASSERT_TRUE(session.openFile(path, 2, error)) << error;
    EXPECT_EQ(session.collection().number, 2);
    EXPECT_EQ(session.collection().count, 3);
    EXPECT_EQ(writePuzzle(session.typedDigits()), positions::kEasy);
    ASSERT_TRUE(session.move(1, error)) << error;
    EXPECT_EQ(session.collection().number, 3);
    EXPECT_FALSE(session.move(1, error));  // past the end: nothing done, nothing wrong
    EXPECT_EQ(error, "");
    EXPECT_EQ(session.collection().number, 3);
    ASSERT_TRUE(session.move(-2, error)) << error;
    EXPECT_EQ(writePuzzle(session.typedDigits()), positions::kTop95First);

    // A puzzle from no file: nothing is followed.
    session.enterLoosePuzzle(*readPuzzle(positions::kEasy));
    EXPECT_EQ(session.collection().number, 0);
    EXPECT_FALSE(session.move(1, error));
    // Following a file that does not hold what the grid holds changes nothing.
    EXPECT_FALSE(session.followFile(path, 1));
    EXPECT_TRUE(session.followFile(path, 2));
    EXPECT_EQ(session.collection().number, 2);
    EXPECT_FALSE(session.openFile(dir.path("none.sdm"), 1, error));
    EXPECT_NE(error.find("none.sdm"), std::string::npos) << error;
}

// A game given on the command line (its givens entered, then the file followed) gets its
// player's digits and marks as Open brings them.
TEST_F(SessionTest, FollowedGameGetsItsDigitsAndMarks) {
    TempDir dir;
    std::string path = dir.write(
        "game.hdk", ":0000:x:4+1" + std::string(positions::kTop95First).substr(2) + ":913::\n");
    session.useLevel(0);
    Puzzle givens = *readPuzzle(positions::kTop95First);
    session.enterPuzzle(givens);
    ASSERT_TRUE(session.followFile(path, 1));
    EXPECT_EQ(session.givens().givensOf(session.typedDigits()), givens);
    EXPECT_EQ(session.givens().userOf(session.typedDigits())[1], 1);
    EXPECT_EQ(session.removals()[2], 1 << 8);
    EXPECT_EQ(session.fileText(PuzzleForm::Library),
              ":0000:x:4+1" + std::string(positions::kTop95First).substr(2) + ":913::\n");
}

// The place in the collection follows the grid's history: undo goes back to the puzzle before
// Next, and Next goes on from there; redo across files opens the other file again, with its
// metadata; a file gone since is followed no more. A file followed after its puzzle was
// entered (the command line) is where undo comes back to.
TEST_F(SessionTest, UndoAndRedoBringBackThePlaceInTheCollection) {
    TempDir dir;
    std::string three =
        dir.write("three.sdm", std::string(positions::kTop95First) + "\n" + positions::kEasy +
                                   "\n" + positions::kTop95First + "\n");
    std::string named = dir.write("named.sdk", std::string("#Dthe easy one\n") + positions::kEasy);
    auto number = [&] { return session.collection().number; };
    std::string error;
    session.enterPuzzle(*readPuzzle(positions::kEasy));
    ASSERT_TRUE(session.followFile(three, 2));
    ASSERT_TRUE(session.move(1, error)) << error;
    session.type(0, 2, "1");
    ASSERT_TRUE(session.undo());  // the digit: still puzzle 3
    EXPECT_EQ(number(), 3);
    ASSERT_TRUE(session.undo());  // Next
    EXPECT_EQ(writePuzzle(session.typedDigits()), positions::kEasy);
    EXPECT_EQ(number(), 2);
    ASSERT_TRUE(session.redo());
    EXPECT_EQ(number(), 3);
    ASSERT_TRUE(session.undo());
    ASSERT_TRUE(session.move(-1, error)) << error;
    EXPECT_EQ(number(), 1);

    ASSERT_TRUE(session.openFile(named, 1, error)) << error;
    EXPECT_EQ(session.collection().current.name(), "the easy one");
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.collection().path, three);
    EXPECT_EQ(number(), 1);
    EXPECT_EQ(session.collection().count, 3);
    EXPECT_EQ(session.collection().current.name(), "");
    ASSERT_TRUE(session.redo());
    EXPECT_EQ(session.collection().path, named);
    EXPECT_EQ(session.collection().current.name(), "the easy one");

    // Back to the grid before any file: none followed.
    while (session.undo()) {
    }
    EXPECT_EQ(number(), 0);
    EXPECT_FALSE(session.move(1, error));
    ASSERT_TRUE(session.redo());
    EXPECT_EQ(number(), 2);  // the puzzle entered before its file was followed
    ASSERT_TRUE(session.redo());
    EXPECT_EQ(number(), 1);
    EXPECT_EQ(session.collection().path, three);
    // The file gone, undo comes back to its puzzle from no file.
    std::remove(three.c_str());
    session.enterLoosePuzzle(*readPuzzle(positions::kTop95First));
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(number(), 0);
    EXPECT_EQ(session.collection().path, "");
}

// A file changed since it was followed (another puzzle at that number): undo brings the grid
// back from no file, rather than with another puzzle's place and metadata.
TEST_F(SessionTest, UndoComesBackFromNoFileWhereTheFileChanged) {
    TempDir dir;
    std::string two =
        dir.write("two.sdm", std::string(positions::kTop95First) + "\n" + positions::kEasy + "\n");
    std::string error;
    ASSERT_TRUE(session.openFile(two, 1, error)) << error;
    ASSERT_TRUE(session.move(1, error)) << error;
    dir.write("two.sdm", std::string(positions::kEasy) + "\n" + positions::kTop95First + "\n");
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(writePuzzle(session.typedDigits()), positions::kTop95First);
    EXPECT_EQ(session.collection().number, 0);
    EXPECT_EQ(session.collection().path, "");
}

// Indexed in the background (the window's way), a long collection's first puzzle is there at
// once and its count grows; a file longer than the most read says so once its index is done.
TEST_F(SessionTest, LongCollectionIsIndexedInTheBackground) {
    TempDir dir;
    std::string text;
    for (int k = 0; k < 60000; ++k) {  // 4.9 MB, more than is indexed at once
        text += std::string(k % 2 ? positions::kEasy : positions::kTop95First) + "\n";
    }
    std::string path = dir.write("long.sdm", text);
    std::string cut = dir.write("cut.sdm", text.substr(0, 2 * 82));
    ASSERT_EQ(truncate(cut.c_str(), (std::int64_t{256} << 20) + 4096), 0);
    session.indexInBackground(true);
    std::string error;
    for (const auto& [file, count, wasCut] :
         {std::tuple{path, 60000, false}, std::tuple{cut, 2, true}}) {
        ASSERT_TRUE(session.openFile(file, 1, error)) << error;
        EXPECT_EQ(session.collection().number, 1);
        EXPECT_EQ(writePuzzle(session.typedDigits()), positions::kTop95First);
        ASSERT_TRUE(session.move(1, error)) << error;  // waited for, if need be
        EXPECT_EQ(writePuzzle(session.typedDigits()), positions::kEasy);
        while (session.collection().reading) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            session.refreshCollection();
        }
        EXPECT_EQ(session.collection().count, count);
        EXPECT_EQ(session.collection().cut, wasCut);
    }
    EXPECT_FALSE(session.move(1, error));  // past the end of what was read
    EXPECT_EQ(error, "");
    // Opened again while it is being read: the thread of the file left behind is stopped.
    ASSERT_TRUE(session.openFile(path, 1, error)) << error;
    ASSERT_TRUE(session.openFile(path, 2, error)) << error;
    EXPECT_EQ(writePuzzle(session.typedDigits()), positions::kEasy);
}

TEST_F(SessionTest, FileKeepsTheMetadataWhileTheGridIsTheOpenedPuzzle) {
    TempDir dir;
    std::string grid;
    for (int r = 0; r < 9; ++r) {
        grid += std::string(positions::kEasy).substr(9 * static_cast<size_t>(r), 9) + "\n";
    }
    std::string path = dir.write("one.sdk", "#Dthe first\n#Sa book\n" + grid);
    std::string error;
    ASSERT_TRUE(session.openFile(path, 1, error)) << error;
    EXPECT_EQ(session.fileText(PuzzleForm::SadMan), "#Dthe first\n#Sa book\n" + grid);
    // A digit of the player's own is no given: the file is still the puzzle opened.
    session.type(0, 2, "4");
    EXPECT_EQ(session.fileText(PuzzleForm::SadMan), "#Dthe first\n#Sa book\n" + grid);
    session.type(0, 0, "");  // a given deleted: no longer the puzzle opened
    EXPECT_EQ(session.fileText(PuzzleForm::SadMan).substr(0, 3), ".3.");
    EXPECT_EQ(session.fileText(PuzzleForm::Line).size(), 82u);
}

TEST_F(SessionTest, FocusedCellIsCurrentAgainAfterAPuzzle) {
    session.useLevel(LEVEL_CANDIDATES);  // the puzzle stays open: cell captions
    session.focused(4, 6);
    view.focusAt = 9 * 4 + 6;
    session.enterPuzzle(*readPuzzle(positions::kEasy));
    EXPECT_EQ(session.board().curRow(), 4);
    EXPECT_EQ(session.board().curCol(), 6);
    EXPECT_EQ(session.caption(), "Xolvik [5,7]=579");
    EXPECT_EQ(desk.caption(), "Xolvik [5,7]=579");

    // A finished grid's caption stays.
    session.useLevel(LEVEL_LOOK_AHEAD);
    session.enterPuzzle(*readPuzzle(positions::kEasy));
    EXPECT_EQ(session.caption(), "Xolvik Finish");
    EXPECT_EQ(session.board().curRow(), 4);
}

TEST_F(SessionTest, CheckMarksTheCellsItNamesUntilTheNextEdit) {
    session.enterPuzzle(*readPuzzle(positions::kTop95First));
    session.type(0, 1, "9");  // wrong: the solution holds 1 there
    CheckFound found = session.check();
    EXPECT_EQ(found.mistakes.solutions, 1);
    EXPECT_EQ(session.marks(), std::vector<int>{1});
    EXPECT_EQ(view.marksChanges, 1);
    session.type(8, 8, "");  // an edit, even one that changes nothing
    EXPECT_TRUE(session.marks().empty());
    EXPECT_EQ(view.marksChanges, 2);
}

// A rebuild after a conflict erases a red digit from the grid; the check still reasons from
// the givens as they arrived and the user's digits as typed: the wrong digit is named, and
// the puzzle not blamed.
TEST_F(SessionTest, CheckReadsTheDigitsAsTypedNotAsARebuildLeftThem) {
    session.enterPuzzle(*readPuzzle(positions::kTop95First));
    session.type(0, 1, "4");  // the given [1,1] is 4: red
    session.type(8, 8, "9");
    session.type(8, 8, "");  // a deletion: the board is rebuilt from the fields
    ASSERT_NE(session.typedDigits(), session.askCheck().typed);  // a 4 erased from the grid
    CheckFound found = session.check();
    EXPECT_EQ(found.mistakes.solutions, 1);
    EXPECT_EQ(found.mistakes.firstWrong, 1);
    EXPECT_EQ(session.marks(), std::vector<int>{1});

    // Findings of another grid than the one asked about mark nothing.
    CheckAsked asked = session.askCheck();
    session.type(8, 7, "5");
    EXPECT_FALSE(session.checked(asked, found.mistakes));
    EXPECT_TRUE(session.marks().empty());
}

// The hint reads the player's view: the calculated digits at the level (level 2 has placed
// the last places a level 0 grid leaves, so a locked triple comes first) and the player's own
// removals; it changes nothing. Applied, it is one step of the grid's history.
TEST_F(SessionTest, HintIsTheFirstStepOnThePlayersViewAndApplyTakesItAsOneStep) {
    session.setLevel(LEVEL_CANDIDATES);
    session.enterPuzzle(*readPuzzle(positions::kTop95First));
    StepHint hint = session.hint();
    ASSERT_EQ(hint.found, StepHint::Found::Step);
    EXPECT_EQ(solve::stepLine(hint.step), "step hidden-single 1: r8c6=1\n");

    session.setLevel(LEVEL_LAST_PLACE);
    const std::string before = gridOf(session);
    const size_t steps = session.history().steps();
    hint = session.hint();
    ASSERT_EQ(hint.found, StepHint::Found::Step);
    EXPECT_EQ(solve::stepLine(hint.step),
              "step locked-triple 289: r7c5<>9 r7c7<>2 r7c7<>9 r7c9<>2 r7c9<>8 r7c9<>9 r8c2<>8 "
              "r8c2<>9 r9c2<>8 r9c2<>9\n");
    EXPECT_EQ(gridOf(session), before);
    EXPECT_EQ(session.history().steps(), steps);
    EXPECT_EQ(beeps(effects), 0);

    // Its eliminations become the player's marks, in one step that undo takes back whole.
    EXPECT_EQ(session.applyHint().found, StepHint::Found::Step);
    EXPECT_EQ(session.removals()[9 * 6 + 8], 0b110000010);  // r7c9: 2, 8 and 9
    EXPECT_EQ(session.history().steps(), steps + 1);
    // The next hint reads the marks: the triple is not found again.
    EXPECT_NE(solve::stepLine(session.hint().step), solve::stepLine(hint.step));
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(gridOf(session), before);

    // A placement is typed into its field.
    session.setLevel(LEVEL_CANDIDATES);
    EXPECT_EQ(session.applyHint().found, StepHint::Found::Step);
    EXPECT_EQ(session.text(7, 5), "1");
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.text(7, 5), "");
    EXPECT_EQ(beeps(effects), 0);
}

struct NoHintRow {
    const char* name;
    std::function<void(Session&)> make;
    StepHint::Found found;
};

void PrintTo(const NoHintRow& row, std::ostream* out) {
    *out << row.name;
}

class NoHint : public SessionTest, public testing::WithParamInterface<NoHintRow> {};

// Where there is no step the hint and its application beep once each and change nothing.
TEST_P(NoHint, BeepsAndChangesNothing) {
    session.setLevel(LEVEL_CANDIDATES);
    GetParam().make(session);
    const std::string before = gridOf(session);
    const size_t steps = session.history().steps();
    effects.str("");
    EXPECT_EQ(session.hint().found, GetParam().found);
    EXPECT_EQ(session.applyHint().found, GetParam().found);
    EXPECT_EQ(beeps(effects), 2);
    EXPECT_EQ(gridOf(session), before);
    EXPECT_EQ(session.history().steps(), steps);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NoHint,
    testing::Values(
        NoHintRow{"full", [](Session& s) { s.enterPuzzle(*readPuzzle(positions::kEasySolved)); },
                  StepHint::Found::Full},
        // A red cell comes first, on a full grid too.
        NoHintRow{"error_on_a_full_grid",
                  [](Session& s) {
                      s.enterPuzzle(*readPuzzle(positions::kEasySolved));
                      s.type(0, 0, "3");
                  },
                  StepHint::Found::Error},
        NoHintRow{"error_text", [](Session& s) { s.type(3, 3, "x"); }, StepHint::Found::Error},
        // The marks leave row 1 no place for 9, which the lowest level does not colour.
        NoHintRow{"contradiction",
                  [](Session& s) {
                      for (int col = 0; col < 9; ++col) {
                          s.exclude(0, col, 9);
                      }
                  },
                  StepHint::Found::Contradiction},
        NoHintRow{"stuck", [](Session&) {}, StepHint::Found::Stuck}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
