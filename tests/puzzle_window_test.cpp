// SPDX-License-Identifier: MIT
// Whole puzzles in and out of the window: pasted (and the same board as the replay driver's
// `puzzle` gives), copied as one line, made new, checked for their number of solutions, and
// the entries that reach these in the window menu and the fields' context menus; and a puzzle
// typed in from paper in the entry mode.
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QtTest>
#include <chrono>
#include <sstream>
#include <thread>

#include "puzzle/puzzle_text.h"
#include "solve/rating.h"
#include "solve/solution_count.h"
#include "tests/support/positions.h"
#include "tests/support/window_fixture.h"
#include "tools/replay.h"
#include "ui/why_text.h"

namespace {

using positions::kEasy;
using positions::kTop95First;

// The states and digits of the window's cells, as the replay driver's dump shows them.
std::string boardOf(const Board& b) {
    std::string s;
    for (const auto& line : b.cells()) {
        for (const Cel& c : line) {
            s += cellToken(c) + ' ';
        }
    }
    return s;
}

// What the player sees of the window's cells: each one's state, its digit where it shows one,
// and its candidates.
std::string viewOf(const Board& b) {
    std::string s;
    for (const auto& line : b.cells()) {
        for (const Cel& c : line) {
            std::string t = cellToken(c);
            if (c.stat == STAT_EMPTY) {
                t[1] = '-';
            }
            s += t + ' ';
        }
    }
    return s;
}

}  // namespace

Q_DECLARE_METATYPE(Cell)

class PuzzleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_fx.initTestCase(); }
    void cleanupTestCase() { m_fx.cleanupTestCase(); }
    void init() { m_fx.open(); }
    void cleanup() {
        m_fx.close();
        QSettings().remove(QStringLiteral("helpLevel"));  // the next test at the default
    }

    void pasteEntersThePuzzle_data();
    void pasteEntersThePuzzle();
    void otherTextPastesIntoTheField();
    void fieldMenuPasteEntersThePuzzle();
    void copyGivesOneLine();
    void checkCountsSolutions_data();
    void checkCountsSolutions();
    void checkMarksUntilTheNextEdit();
    void checkRunsOffTheGuiThread();
    void checkEndsAtItsBudget_data();
    void checkEndsAtItsBudget();
    void newPuzzleHasOneSolution();
    void ratingOnArrival_data();
    void ratingOnArrival();
    void newPuzzleSaysItsLevelAndEscapeStopsIt();
    void newPuzzleKeepsWhatWasTypedMeanwhile_data();
    void newPuzzleKeepsWhatWasTypedMeanwhile();
    void entryModeTypesAPuzzleIn_data();
    void entryModeTypesAPuzzleIn();
    void entryModeKeys_data();
    void entryModeKeys();
    void whyTellsTheReasons_data();
    void whyTellsTheReasons();
    void whyPanelFollowsTheCurrentCell();
    void levelRebuildsAndIsRemembered();
    void hintShowsTheFirstStep_data();
    void hintShowsTheFirstStep();
    void puzzleArrivesWithItsGivensOnly_data();
    void puzzleArrivesWithItsGivensOnly();
    void undoBringsBackTheViewItLeft_data();
    void undoBringsBackTheViewItLeft();
    void currentCellFollowsTheFocusAfterAPuzzle();

private:
    // Chooses the window menu's entry whose text starts with `text`, in a submenu `sub` when
    // given; runs `then` on a modal box it opens.
    void choose(const QString& text, const QString& sub = {},
                std::function<void(QWidget*)> then = nullptr);

    WindowFixture m_fx;
};

void PuzzleWindowTest::pasteEntersThePuzzle_data() {
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("before");  // keys typed first, at row 1, column 1

    QTest::newRow("hard puzzle, ctrl v") << kTop95First << "C-V"
                                         << "";
    QTest::newRow("easy puzzle, shift insert, over typed digits and a red cell")
        << kEasy << "S-Insert"
        << "9 Right x Down 1";
    QTest::newRow("givens that clash") << QString(kEasy).replace(1, 1, "5") << "C-V"
                                       << "";
    QTest::newRow("drawn grid over nine lines")
        << "5 3 . | . 7 . | . . .\n6 . . | 1 9 5 | . . .\n. 9 8 | . . . | . 6 .\n"
           "------+-------+------\n8 . . | . 6 . | . . 3\n4 . . | 8 . 3 | . . 1\n"
           "7 . . | . 2 . | . . 6\n------+-------+------\n. 6 . | . . . | 2 8 .\n"
           ". . . | 4 1 9 | . . 5\n. . . | . 8 . | . 7 9\n"
        << "C-V"
        << "";
}

// A pasted puzzle is typed given by given through the change pass: the window ends with the
// cells and the caption the replay driver's `puzzle` gives, after the same keys.
void PuzzleWindowTest::pasteEntersThePuzzle() {
    QFETCH(QString, puzzle);
    QFETCH(QString, key);
    QFETCH(QString, before);

    std::string replayCaption;
    std::string replayBoard;
    {
        std::ostringstream out;
        Replay replay(&out);
        if (!before.isEmpty()) {
            replay.type(0, 0, "9");
            replay.type(0, 1, "x");
            replay.type(1, 1, "1");
        }
        replay.focus(4, 4);
        replay.enterPuzzle(*readPuzzle(puzzle.toStdString()));
        replayCaption = replay.caption();
        // The window's caption follows the focused field again, unless it says more.
        if (replayCaption.rfind("Xolvik [", 0) == 0) {
            replay.focus(0, 0);  // focusing the focused field again would say nothing
            replay.focus(4, 4);
            replayCaption = replay.caption();
        }
        replayBoard = boardOf(replay.board());
    }

    QGuiApplication::clipboard()->setText(puzzle);
    if (!before.isEmpty()) {
        WindowFixture::keys(before);
    }
    m_fx.click({5, 5});
    WindowFixture::keys(key);
    QCOMPARE(m_fx.caption(), QString::fromStdString(replayCaption));
    std::string board = boardOf(m_fx.window()->session().board());
    QVERIFY2(board == replayBoard, (board + "\n" + replayBoard).c_str());
    // The current cell is the focused one: the arrow keys start from it.
    WindowFixture::keys(QStringLiteral("Right"));
    QCOMPARE(QApplication::focusWidget(), m_fx.field({5, 6}));
}

void PuzzleWindowTest::otherTextPastesIntoTheField() {
    QGuiApplication::clipboard()->setText(QStringLiteral("12345678"));  // 8 cells: no puzzle
    m_fx.click({2, 3});
    WindowFixture::keys(QStringLiteral("C-V"));
    QCOMPARE(m_fx.field({2, 3})->text(), QStringLiteral("12345678"));
    QCOMPARE(m_fx.cel({2, 3}).stat, STAT_ERR);
}

// The Paste of a field's context menu enters a puzzle as Ctrl+V does.
void PuzzleWindowTest::fieldMenuPasteEntersThePuzzle() {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(kEasy));
    m_fx.click({5, 5});
    whenOpened(m_fx.window(), [](QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        QVERIFY(menu);
        QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        QVERIFY(paste);
        paste->trigger();
        menu->close();
    });
    WindowFixture::keys(QStringLiteral("Menu"));
    QTRY_COMPARE(writePuzzle(m_fx.window()->session().typedDigits()),
                 writePuzzle(*readPuzzle(kEasy)));
}

// Ctrl+Shift+C copies the typed digits (a red one too); the grid entry the calculated ones
// as well.
void PuzzleWindowTest::copyGivesOneLine() {
    WindowFixture::keys(QString(positions::kRowOfEightKeys) + " Down 8");
    WindowFixture::keys(QStringLiteral("C-S-C"));
    QString typed =
        QStringLiteral("12345678.") + QStringLiteral(".......8.") + QString(63, QLatin1Char('.'));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), typed);
    choose(QStringLiteral("盤面のコピー"));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QString(typed).replace(8, 1, "9"));
    // The line reads back as the same puzzle.
    QVERIFY(readPuzzle(QGuiApplication::clipboard()->text().toStdString()));
}

void PuzzleWindowTest::checkCountsSolutions_data() {
    QTest::addColumn<QString>("puzzle");   // pasted first, if any
    QTest::addColumn<QString>("keys");     // then typed at row 1, column 1
    QTest::addColumn<QString>("verdict");  // the message's start

    QTest::newRow("empty grid") << ""
                                << ""
                                << "解が複数あります";
    QTest::newRow("a single given") << ""
                                    << "5"
                                    << "解が複数あります";
    QTest::newRow("hard puzzle") << kTop95First << ""
                                 << "解は一つです。入力した数字に誤りはありません。残りは 0 マス";
    QTest::newRow("two 5s in a row")
        << ""
        << "5 Right 5"
        << "解がありません。問題の数字のうち次のどれか一つを消すと解があります:\n[1,1]=5\n[1,2]=5";
    QTest::newRow("a given changed")
        << QString(kTop95First).replace(0, 1, "3") << ""
        << "解がありません。問題の数字が一つ違っているようです (可能性の高い順):\n"
           "[1,1] は 3 ではなく、おそらく 4";
    QTest::newRow("a given missing")
        << QString(kTop95First).replace(6, 1, ".") << ""
        << "解が複数あります (1000 個以上)。\n"
           "問題の数字が一つ抜けているか、違っているようです (可能性の高い順):\n"
           "[1,7] に 8 が抜けているのでしょう";
    QTest::newRow("a wrong digit of the user's")
        << kTop95First << "Right 9"
        << "解は一つです。入力した数字のうち印の 1 個が解と違います。\n最初に入力したものは ";
}

void PuzzleWindowTest::checkCountsSolutions() {
    QFETCH(QString, puzzle);
    QFETCH(QString, keys);
    QFETCH(QString, verdict);

    if (!puzzle.isEmpty()) {
        QGuiApplication::clipboard()->setText(puzzle);
        WindowFixture::keys(QStringLiteral("C-V"));
        m_fx.click({1, 1});
    }
    WindowFixture::keys(keys);
    QString said;
    choose(QStringLiteral("解の確認"), {}, [&](QWidget* box) {
        auto* m = qobject_cast<QMessageBox*>(box);
        QVERIFY(m);
        QCOMPARE(m->parentWidget(), m_fx.window());  // owned by the window
        said = m->text();
        m->accept();
    });
    QTRY_VERIFY2(said.startsWith(verdict), qPrintable(said));
}

// A puzzle that arrives, pasted or typed in with the entry mode (said once the mode is off),
// is rated off the GUI thread: the status line says its level, score and hardest technique
// (a puzzle without a single solution, nothing), and so does the check's message.
void PuzzleWindowTest::ratingOnArrival_data() {
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<bool>("typed");  // with the entry mode on, then off; else pasted
    QTest::addColumn<QString>("rating");

    const QString medium = QStringLiteral("普通、スコア 636、最難の手筋 ロックドトリプル");
    const QString easy = QStringLiteral("易しい、スコア 204、最難の手筋 ネイキッドシングル");
    QTest::newRow("pasted, medium") << QString(kTop95First) << false << medium;
    QTest::newRow("pasted, easy") << QString(kEasy) << false << easy;
    QTest::newRow("typed, easy") << QString(kEasy) << true << easy;
    QTest::newRow("typed, medium") << QString(kTop95First) << true << medium;
    QTest::newRow("pasted, many solutions")
        << QString(kTop95First).replace(0, 1, ".") << false << QString();
}

void PuzzleWindowTest::ratingOnArrival() {
    QFETCH(QString, puzzle);
    QFETCH(bool, typed);
    QFETCH(QString, rating);

    CXolvikDlg* w = m_fx.window();
    if (typed) {
        WindowFixture::keys(QStringLiteral("C-M"));
        m_fx.click({1, 1});
        QStringList keys;
        for (QChar c : puzzle) {
            keys << QString(c);
        }
        WindowFixture::keys(keys.join(' '));
        QTest::qWait(100);
        QCOMPARE(w->statusNote(), QStringLiteral("入力後に次へ"));  // not before it is done
        WindowFixture::keys(QStringLiteral("C-M"));
    } else {
        QGuiApplication::clipboard()->setText(puzzle);
        WindowFixture::keys(QStringLiteral("C-V"));
    }
    if (rating.isEmpty()) {
        QTest::qWait(300);
        QCOMPARE(w->statusNote(), QString());
        return;
    }
    QTRY_COMPARE(w->statusNote(), rating);
    QString said;
    choose(QStringLiteral("解の確認"), {}, [&](QWidget* box) {
        said = qobject_cast<QMessageBox*>(box)->text();
        box->close();
    });
    QTRY_VERIFY2(said.endsWith(QStringLiteral("\n\n") + rating), qPrintable(said));
}

// The check frames the cells it names, on the window beside their fields, and the next edit
// takes the frames away.
void PuzzleWindowTest::checkMarksUntilTheNextEdit() {
    QGuiApplication::clipboard()->setText(QString(kTop95First).replace(0, 1, "3"));
    WindowFixture::keys(QStringLiteral("C-V"));
    CXolvikDlg* w = m_fx.window();
    QImage before = w->grab().toImage();
    choose(QStringLiteral("解の確認"), {},
           [&](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); });
    // [1,1] 3, probably 4 (not [2,2] 3, whose removal too leaves a solution).
    QTRY_COMPARE(w->session().marks(), (std::vector<int>{0}));
    QImage after = w->grab().toImage();
    // The pixel just left of a field, at its middle height: on the frame when marked.
    auto beside = [&](Cell c) {
        QRect r = m_fx.field(c)->geometry();
        return QPointF(r.left() - 1, r.center().y()).toPoint() * after.devicePixelRatio();
    };
    QCOMPARE(after.pixelColor(beside({1, 1})), w->markColor());
    QVERIFY(before.pixelColor(beside({1, 1})) != w->markColor());
    for (Cell c : {Cell{1, 2}, Cell{2, 2}}) {
        QVERIFY(after.pixelColor(beside(c)) != w->markColor());
    }

    QTest::keyClick(m_fx.field({5, 1}), Qt::Key_7);
    QVERIFY(w->session().marks().empty());
    QImage edited = w->grab().toImage();
    QCOMPARE(edited.pixelColor(beside({1, 1})), before.pixelColor(beside({1, 1})));
}

// A new puzzle is made off the GUI thread under the wait cursor; a second request meanwhile
// is ignored; what arrives is entered and has exactly one solution.
void PuzzleWindowTest::newPuzzleHasOneSolution() {
    m_fx.window()->newPuzzle(solve::Level::Easy);
    QVERIFY(m_fx.window()->generating());
    QVERIFY(QApplication::overrideCursor());
    m_fx.window()->newPuzzle(solve::Level::Extreme);  // ignored
    QTRY_VERIFY_WITH_TIMEOUT(!m_fx.window()->generating(), 20000);
    Puzzle typed{};
    int givens = 0;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const Cel& cel = m_fx.cel({r + 1, c + 1});
            if (cel.stat == STAT_FIX) {
                typed[9 * r + c] = static_cast<std::uint8_t>(cel.num + 1);
                ++givens;
            }
        }
    }
    QVERIFY(givens >= 17);
    QCOMPARE(countSolutions(typed), 1);
    // The current cell and the caption are the focused field's, not the last given's.
    QCOMPARE(m_fx.window()->session().board().curRow(), 0);
    QCOMPARE(m_fx.window()->session().board().curCol(), 0);
    QVERIFY2(m_fx.caption().startsWith(QStringLiteral("Xolvik [1,1]=")) ||
                 m_fx.caption() == QStringLiteral("Xolvik Finish"),
             qPrintable(m_fx.caption()));
    QCOMPARE(m_fx.backend.waitDepth(), 0);

    // And through the menu, the same way.
    choose(QStringLiteral("新しい問題"), QStringLiteral("難しい"));
    QTRY_VERIFY(m_fx.window()->generating());
    QTRY_VERIFY_WITH_TIMEOUT(!m_fx.window()->generating(), 20000);
}

// The status line says that the search runs, then the new puzzle's level and score, which are
// the puzzle's own rating; Escape stops a search, and nothing it found later enters.
void PuzzleWindowTest::newPuzzleSaysItsLevelAndEscapeStopsIt() {
    CXolvikDlg* w = m_fx.window();
    w->newPuzzle(solve::Level::Hard);
    QCOMPARE(w->statusNote(), QStringLiteral("難しいの問題を作成中… (Esc で中止)"));
    QTRY_VERIFY_WITH_TIMEOUT(!w->generating(), 20000);
    const Puzzle givens = w->session().typedDigits();
    std::array<bool, 81> given{};
    for (int i = 0; i < 81; ++i) {
        given[i] = givens[i] != 0;
    }
    solve::Position position = solve::positionOf(givens, given);
    position.unique = true;
    solve::Rating rating = solve::rate(position);
    QCOMPARE(rating.level, solve::Level::Hard);
    QVERIFY2(w->statusNote().startsWith(
                 QStringLiteral("新しい問題: 難しい、スコア %1、最難の手筋 ").arg(rating.score)),
             qPrintable(w->statusNote()));

    const Puzzle before = w->session().typedDigits();
    const QString note = w->statusNote();
    w->newPuzzle(solve::Level::Extreme);
    QVERIFY(w->generating());
    QVERIFY(w->commands().stopNewPuzzle->isEnabled());
    w->stopNewPuzzle();
    QVERIFY(!w->generating());
    QVERIFY(!w->commands().stopNewPuzzle->isEnabled());
    QCOMPARE(w->statusNote(), note);
    QCOMPARE(m_fx.backend.waitDepth(), 0);
    QTest::qWait(300);
    QVERIFY(w->session().typedDigits() == before);

    // Escape in a field is the command's key, and never closes the window.
    QCOMPARE(w->commands().stopNewPuzzle->shortcut(), QKeySequence(Qt::Key_Escape));
    w->newPuzzle(solve::Level::Extreme);
    QTest::keyClick(m_fx.field({1, 1}), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!w->generating(), 20000);
    QVERIFY(w->isVisible());
}

void PuzzleWindowTest::newPuzzleKeepsWhatWasTypedMeanwhile_data() {
    QTest::addColumn<QString>("before");  // keys typed at row 1, column 1 before asking
    QTest::addColumn<QString>("during");  // keys typed while the puzzle is being made
    QTest::addColumn<bool>("entered");    // else dropped, the grid as the user left it

    QTest::newRow("digit typed") << ""
                                 << "5" << false;
    QTest::newRow("digit deleted") << "5"
                                   << "BS" << false;
    QTest::newRow("text that is no digit") << ""
                                           << "x" << false;
    QTest::newRow("puzzle pasted") << ""
                                   << "C-V" << false;
    QTest::newRow("digit typed and taken back") << "5"
                                                << "BS 5" << true;
    QTest::newRow("focus moved only") << "5"
                                      << "Right Down" << true;
}

// A new puzzle arrives after the keys typed while it was being made: it replaces the grid only
// when the fields hold what they held when it was asked for; else it is dropped, said in the
// status line, and what the user typed or pasted stays.
void PuzzleWindowTest::newPuzzleKeepsWhatWasTypedMeanwhile() {
    QFETCH(QString, before);
    QFETCH(QString, during);
    QFETCH(bool, entered);

    QGuiApplication::clipboard()->setText(QString::fromLatin1(kEasy));
    WindowFixture::keys(before);
    auto texts = [this] {
        QStringList all;
        for (int r = 1; r <= 9; ++r) {
            for (int c = 1; c <= 9; ++c) {
                all << m_fx.field({r, c})->text();
            }
        }
        return all;
    };
    CXolvikDlg* w = m_fx.window();
    w->newPuzzle(solve::Level::Easy);
    WindowFixture::keys(during);
    // Keys are handled at once; the puzzle comes through the event loop, so always after them.
    QVERIFY(w->generating());
    QStringList typed = texts();
    QTRY_VERIFY_WITH_TIMEOUT(!w->generating(), 20000);
    const QString dropped = QStringLiteral("盤面が変わったので新しい問題は破棄");
    if (entered) {
        QVERIFY(texts() != typed);
        QVERIFY(w->statusText() != dropped);
        Puzzle givens = w->session().typedDigits();
        QVERIFY(std::count(givens.begin(), givens.end(), 0) <= 81 - 17);
    } else {
        QCOMPARE(texts(), typed);
        QCOMPARE(w->statusText(), dropped);
    }
}

// ---- the entry mode

void PuzzleWindowTest::entryModeTypesAPuzzleIn_data() {
    QTest::addColumn<QString>("puzzle");
    QTest::newRow("hard puzzle") << kTop95First;
    QTest::newRow("easy puzzle, calculated digits typed over") << kEasy;
}

// With the mode on (Ctrl+M), the 81 characters of a puzzle line typed into the first field,
// one of them first wrong and put right with Backspace, give the board the replay driver's
// `puzzle` gives; the status line says that the mode is on, and the next window has it on too.
void PuzzleWindowTest::entryModeTypesAPuzzleIn() {
    QFETCH(QString, puzzle);

    std::string replayBoard;
    {
        std::ostringstream out;
        Replay replay(&out);
        replay.enterPuzzle(*readPuzzle(puzzle.toStdString()));
        replayBoard = boardOf(replay.board());
    }

    QVERIFY(m_fx.window()->statusNote().isEmpty());
    WindowFixture::keys(QStringLiteral("C-M"));
    QTRY_VERIFY(!m_fx.window()->statusNote().isEmpty());
    m_fx.click({1, 1});
    QStringList keys;
    for (int i = 0; i < 81; ++i) {
        if (i == 20) {
            keys << "7"
                 << "BS";  // a wrong digit, taken back: the focus moved on, so back
        }
        keys << (puzzle[i] == '.' ? QStringLiteral(".") : QString(puzzle[i]));
    }
    WindowFixture::keys(keys.join(' '));
    QCOMPARE(QApplication::focusWidget(), m_fx.field({9, 9}));  // stopped at the last cell
    std::string board = boardOf(m_fx.window()->session().board());
    QVERIFY2(board == replayBoard, (board + "\n" + replayBoard).c_str());
    // The grid finished as the puzzle went in, and says so, not the last cell's status.
    QCOMPARE(m_fx.caption(), QStringLiteral("Xolvik Finish"));

    // Remembered: the next window has the mode on; Ctrl+M turns it off again.
    m_fx.close();
    m_fx.open();
    QVERIFY(!m_fx.window()->statusNote().isEmpty());
    WindowFixture::keys(QStringLiteral("C-M"));
    QTRY_VERIFY(m_fx.window()->statusNote().isEmpty());
}

void PuzzleWindowTest::entryModeKeys_data() {
    QTest::addColumn<QString>("keys");   // from row 1, column 1, the mode on
    QTest::addColumn<QString>("texts");  // row 1's fields, `_` for an empty one
    QTest::addColumn<Cell>("focus");

    QTest::newRow("digits move on") << "1 2 3"
                                    << "123______" << Cell{1, 4};
    QTest::newRow("blanks move on") << ". 0 - Space 5"
                                    << "____5____" << Cell{1, 6};
    QTest::newRow("backspace in an empty field empties the one before")
        << "1 2 BS"
        << "1________" << Cell{1, 2};
    QTest::newRow("backspace over a calculated digit goes back too") << "1 2 3 4 5 6 7 8 BS"
                                                                     << "1234567__" << Cell{1, 8};
    QTest::newRow("backspace at the first field") << "BS"
                                                  << "_________" << Cell{1, 1};
    QTest::newRow("a digit replaces one there") << "1 2 Left Left 3"
                                                << "32_______" << Cell{1, 2};
    QTest::newRow("letters as ever") << "x"
                                     << "x________" << Cell{1, 1};
    QTest::newRow("end of a row goes to the next")
        << "Right Right Right Right Right Right Right Right 9"
        << "________9" << Cell{2, 1};
}

void PuzzleWindowTest::entryModeKeys() {
    QFETCH(QString, keys);
    QFETCH(QString, texts);
    QFETCH(Cell, focus);

    WindowFixture::keys(QStringLiteral("C-M"));
    WindowFixture::keys(keys);
    QString shown;
    for (int c = 1; c <= 9; ++c) {
        QString t = m_fx.field({1, c})->text();
        shown += t.isEmpty() ? QStringLiteral("_") : t;
    }
    WindowFixture::keys(QStringLiteral("C-M"));  // off for the next test
    QTRY_VERIFY(m_fx.window()->statusNote().isEmpty());
    QCOMPARE(shown, texts);
    QCOMPARE(QApplication::focusWidget(), m_fx.field(focus));
    QVERIFY2(
        m_fx.caption().startsWith(QStringLiteral("Xolvik [%1,%2]").arg(focus.row).arg(focus.col)),
        qPrintable(m_fx.caption()));  // the caption follows the focus
}

// ---- why, help levels, hint

namespace {

const char* const kRow1To8 = positions::kRowOfEightKeys;
const char* const kFour9s = positions::kFourNinesKeys;

// F2 (why) to the focused field.
void pressF2() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
}

}  // namespace

void PuzzleWindowTest::whyTellsTheReasons_data() {
    QTest::addColumn<QString>("puzzle");  // pasted first, if any
    QTest::addColumn<QString>("keys");    // then typed from row 1, column 1
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<QString>("why");

    QTest::newRow("typed") << ""
                           << "5" << Cell{1, 1} << "[1,1] は入力した数字 5";
    QTest::newRow("open, a candidate seen") << ""
                                            << "5" << Cell{2, 3}
                                            << "[2,3] の候補: 12346789\n"
                                               "5 は不可: 同じブロックの [1,1] にある";
    // A red cell: the digit and the cell it repeats, or the text that is no digit.
    QTest::newRow("in error, repeated in its row")
        << ""
        << "5 Right 5" << Cell{1, 2} << "[1,2] は誤り: 同じ行の [1,1] にも 5 がある";
    QTest::newRow("in error, repeated in its box")
        << ""
        << "5 Down Right 5" << Cell{2, 2} << "[2,2] は誤り: 同じブロックの [1,1] にも 5 がある";
    QTest::newRow("in error, not a digit")
        << ""
        << "a" << Cell{1, 1} << "[1,1] は誤り: 「a」は 1 から 9 の数字ではない";
    QTest::newRow("placed as the single candidate left")
        << "" << kRow1To8 << Cell{1, 9}
        << "[1,9] = 9: 残った候補が一つ\n"
           "1 は不可: 同じ行の [1,1] にある\n2 は不可: 同じ行の [1,2] にある\n"
           "3 は不可: 同じ行の [1,3] にある\n4 は不可: 同じ行の [1,4] にある\n"
           "5 は不可: 同じ行の [1,5] にある\n6 は不可: 同じ行の [1,6] にある\n"
           "7 は不可: 同じ行の [1,7] にある\n8 は不可: 同じ行の [1,8] にある";
    // A last place: why each other cell of its row cannot hold the digit, not what else the
    // cell cannot hold.
    QTest::newRow("placed as the last place in its row")
        << "" << kFour9s << Cell{9, 1}
        << "[9,1] = 9: 行 9 で 9 の入る最後のマス\n"
           "[9,2] は不可: 同じ列の [2,2] に 9 がある\n[9,3] は不可: 同じ列の [5,3] に 9 がある\n"
           "[9,4] は不可: 同じブロックの [7,5] に 9 がある\n"
           "[9,5] は不可: 同じ列の [7,5] に 9 がある\n"
           "[9,6] は不可: 同じブロックの [7,5] に 9 がある\n"
           "[9,7] は不可: 同じブロックの [8,8] に 9 がある\n"
           "[9,8] は不可: 同じ列の [8,8] に 9 がある\n"
           "[9,9] は不可: 同じブロックの [8,8] に 9 がある";
    QTest::newRow("placed after trials") << kTop95First << "" << Cell{1, 2}
                                         << "[1,2] = 1: 残った候補が一つ\n"
                                            "2 は不可: 同じ列の [4,2] にある\n"
                                            "3 は不可: 同じ列の [2,2] にある\n"
                                            "4 は不可: 同じ行の [1,1] にある\n"
                                            "5 は不可: 同じ行の [1,9] にある\n"
                                            "6 は不可: 置くと ブロック 7 に 6 の場所がない\n"
                                            "7 は不可: 置くと ブロック 7 に 7 の場所がない\n"
                                            "8 は不可: 同じ行の [1,7] にある\n"
                                            "9 は不可: 同じ行の [1,6] にある";
    QTest::newRow("a trial meets a repeated digit")
        << kTop95First << "" << Cell{2, 3}
        << "[2,3] = 2: 残った候補が一つ\n"
           "1 は不可: 同じブロックの [1,2] にある\n3 は不可: 同じ行の [2,2] にある\n"
           "4 は不可: 同じブロックの [1,1] にある\n"
           "5 は不可: 置くと ブロック 6 に 5 の場所がない\n"
           "6 は不可: 同じ行の [2,1] にある\n"
           "7 は不可: 置くと 行 1 に 7 の場所がない\n"
           "8 は不可: 置くと [6,3] で 9 が重なる\n"
           "9 は不可: 同じ行の [2,7] にある";
    QTest::newRow("placed as the last place in its column, beside digits")
        << kTop95First << "" << Cell{2, 1}
        << "[2,1] = 6: 列 1 で 6 の入る最後のマス\n"
           "[1,1] には 4 が入っている\n[3,1] は不可: 同じ行の [3,9] に 6 がある\n"
           "[4,1] は不可: 同じ行の [4,8] に 6 がある\n[5,1] には 7 が入っている\n"
           "[6,1] には 3 が入っている\n[7,1] は不可: 同じ行の [7,4] に 6 がある\n"
           "[8,1] には 5 が入っている\n[9,1] には 1 が入っている";
}

// Why a cell holds what it holds, in words, from the reasons the board recorded; F2 shows
// it for the current cell.
void PuzzleWindowTest::whyTellsTheReasons() {
    QFETCH(QString, puzzle);
    QFETCH(QString, keys);
    QFETCH(Cell, cell);
    QFETCH(QString, why);

    if (!puzzle.isEmpty()) {
        QGuiApplication::clipboard()->setText(puzzle);
        WindowFixture::keys(QStringLiteral("C-V"));
    }
    WindowFixture::keys(keys);
    const Board& board = m_fx.window()->session().board();
    QCOMPARE(whyText(board, cell.row - 1, cell.col - 1), why);

    m_fx.click(cell);
    pressF2();
    QTRY_COMPARE(m_fx.window()->whyShown(), why);
    // The panel holds the whole text, wrapped lines too.
    auto* panel = m_fx.window()->findChild<QLabel*>(QStringLiteral("why"));
    QVERIFY(panel);
    QVERIFY2(panel->heightForWidth(panel->width()) <= panel->height(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(panel->heightForWidth(panel->width()))
                            .arg(panel->height())));
    if (qEnvironmentVariableIsSet("XOLVIK_WHY_GRAB")) {
        m_fx.window()->grab().save(qEnvironmentVariable("XOLVIK_WHY_GRAB") +
                                   QTest::currentDataTag() + ".png");
    }
    pressF2();
    QTRY_VERIFY(m_fx.window()->whyShown().isEmpty());
}

// The why panel opens under the status line, the grid untouched, and follows the current
// cell and each edit until it closes again.
void PuzzleWindowTest::whyPanelFollowsTheCurrentCell() {
    CXolvikDlg* w = m_fx.window();
    QSize closed = w->size();
    QRect grid = m_fx.field({9, 9})->geometry();
    WindowFixture::keys(QStringLiteral("5"));
    pressF2();
    QTRY_COMPARE(w->whyShown(), QStringLiteral("[1,1] は入力した数字 5"));
    QCOMPARE(w->width(), closed.width());
    QVERIFY(w->height() > closed.height());
    QCOMPARE(m_fx.field({9, 9})->geometry(), grid);
    WindowFixture::keys(QStringLiteral("Right"));
    QCOMPARE(w->whyShown(), QStringLiteral("[1,2] の候補: 12346789\n"
                                           "5 は不可: 同じ行の [1,1] にある"));
    WindowFixture::keys(QStringLiteral("5"));
    QCOMPARE(w->whyShown(), QStringLiteral("[1,2] は誤り: 同じ行の [1,1] にも 5 がある"));
    pressF2();
    QTRY_VERIFY(w->whyShown().isEmpty());
    QCOMPARE(w->size(), closed);
}

// A level chosen in the menu rebuilds the board from the typed digits at that level, is
// checked there, and is remembered for the next window.
void PuzzleWindowTest::levelRebuildsAndIsRemembered() {
    auto checkedLevel = [this] {
        QAction* checked = m_fx.window()->commands().levelGroup->checkedAction();
        return checked ? checked->text() : QString();
    };
    QCOMPARE(checkedLevel(), QStringLiteral("先読み(&3)"));  // by default
    WindowFixture::keys(QString::fromLatin1(kRow1To8));
    QCOMPARE(m_fx.cel({1, 9}).stat, STAT_CALC);

    choose(QStringLiteral("手助けの段階"), QStringLiteral("候補を消すだけ"));
    QTRY_COMPARE(m_fx.window()->session().board().level(), int{LEVEL_CANDIDATES});
    QCOMPARE(m_fx.cel({1, 9}).stat, STAT_EMPTY);
    QCOMPARE(m_fx.field({1, 9})->text(), QString());
    QCOMPARE(m_fx.cel({1, 1}).stat, STAT_FIX);  // the typed digits stay
    QCOMPARE(checkedLevel(), QStringLiteral("候補を消すだけ(&0)"));
    QCOMPARE(m_fx.caption(), QStringLiteral("Xolvik [1,8]=<8>"));  // the current cell's

    // The next window starts at it: no digit is filled in.
    m_fx.close();
    m_fx.open();
    QCOMPARE(m_fx.window()->session().board().level(), int{LEVEL_CANDIDATES});
    QCOMPARE(checkedLevel(), QStringLiteral("候補を消すだけ(&0)"));
    WindowFixture::keys(QString::fromLatin1(kRow1To8));
    QCOMPARE(m_fx.cel({1, 9}).stat, STAT_EMPTY);
    QCOMPARE(m_fx.caption(), QStringLiteral("Xolvik [1,8]=<8>"));

    // Singles: the 9 is filled in again, blue.
    choose(QStringLiteral("手助けの段階"), QStringLiteral("候補が一つのマス"));
    QTRY_COMPARE(m_fx.cel({1, 9}).stat, STAT_CALC);
    QCOMPARE(m_fx.field({1, 9})->text(), QStringLiteral("9"));
    QCOMPARE(static_cast<platform::QtField*>(m_fx.field({1, 9}))->fill(), QColor(100, 100, 255));
    QCOMPARE(QSettings().value(QStringLiteral("helpLevel")).toInt(), int{LEVEL_SINGLES});

    // A setting that is no level starts the full look-ahead.
    for (QVariant stored : {QVariant(QStringLiteral("x")), QVariant(7), QVariant(-1)}) {
        QSettings().setValue(QStringLiteral("helpLevel"), stored);
        m_fx.close();
        m_fx.open();
        QCOMPARE(m_fx.window()->session().board().level(), int{LEVEL_LOOK_AHEAD});
        QCOMPARE(checkedLevel(), QStringLiteral("先読み(&3)"));
    }
}

void PuzzleWindowTest::hintShowsTheFirstStep_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("puzzle");  // pasted first, if any
    QTest::addColumn<QString>("keys");    // then typed from row 1, column 1
    QTest::addColumn<QString>("said");    // the status line's start
    QTest::addColumn<QString>("step");    // the why panel's sentence, for a hint

    QTest::newRow("a full house, candidates only") << 0 << "" << kRow1To8 << "ヒント: フルハウス"
                                                   << "フルハウス (行 1 の [1,9]): [1,9] は 9";
    QTest::newRow("a puzzle's givens at last places") << 2 << kTop95First << ""
                                                      << "ヒント: ヒドゥンシングル"
                                                      << "ヒドゥンシングル 1 (ブロック 8 の [8,6])";
    QTest::newRow("a hidden single, candidates only")
        << 0 << "" << kFour9s << "ヒント: ヒドゥンシングル"
        << "ヒドゥンシングル 9 (ブロック 7 の [9,1])";
    QTest::newRow("none where no technique finds a step")
        << 3 << "" << kRow1To8 << "ヒントはありません: 手筋で見つかる一手がありません"
        << "";
    QTest::newRow("none on a full grid") << 1 << positions::kEasySolved << ""
                                         << "ヒントはありません: 盤面はすべて埋まっています"
                                         << "";
    QTest::newRow("none with a red cell") << 0 << ""
                                          << "5 Right 5"
                                          << "ヒントはありません: 赤いマス"
                                          << "";
}

// Ctrl+H names the step finder's first step on the grid as it is shown in the status line,
// says it whole in the why panel, and changes nothing; where there is none, it says why.
void PuzzleWindowTest::hintShowsTheFirstStep() {
    QFETCH(int, level);
    QFETCH(QString, puzzle);
    QFETCH(QString, keys);
    QFETCH(QString, said);
    QFETCH(QString, step);

    QSettings().setValue(QStringLiteral("helpLevel"), level);
    m_fx.close();
    m_fx.open();
    if (!puzzle.isEmpty()) {
        QGuiApplication::clipboard()->setText(puzzle);
        WindowFixture::keys(QStringLiteral("C-V"));
    }
    WindowFixture::keys(keys);
    Puzzle before = m_fx.window()->session().typedDigits();
    pressF2();  // the why panel open: it shows the hint's step
    QTRY_VERIFY(!m_fx.window()->whyShown().isEmpty());
    WindowFixture::keys(QStringLiteral("C-H"));
    QTRY_VERIFY2(m_fx.window()->statusText().startsWith(said),
                 qPrintable(m_fx.window()->statusText()));
    QVERIFY(m_fx.window()->session().typedDigits() == before);
    QCOMPARE(m_fx.window()->session().board().level(), level);
    if (!step.isEmpty()) {
        QString why = m_fx.window()->whyShown();
        QVERIFY2(why.contains(step), qPrintable(why));
    }
}

void PuzzleWindowTest::puzzleArrivesWithItsGivensOnly_data() {
    QTest::addColumn<int>("level");
    QTest::newRow("candidates only") << 0;
    QTest::newRow("singles") << 1;
    QTest::newRow("last places") << 2;
}

// Below the full look-ahead a puzzle arrives with its givens only, nothing filled in, to be
// played; the next digit typed gets the level's help.
void PuzzleWindowTest::puzzleArrivesWithItsGivensOnly() {
    QFETCH(int, level);

    QSettings().setValue(QStringLiteral("helpLevel"), level);
    m_fx.close();
    m_fx.open();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(kEasy));
    WindowFixture::keys(QStringLiteral("C-V"));
    QCOMPARE(writePuzzle(m_fx.window()->session().boardDigits()), writePuzzle(*readPuzzle(kEasy)));
    QCOMPARE(m_fx.window()->session().board().level(), level);

    // A new puzzle alike.
    m_fx.window()->newPuzzle(solve::Level::Easy);
    QTRY_VERIFY_WITH_TIMEOUT(!m_fx.window()->generating(), 20000);
    const Session& session = m_fx.window()->session();
    Puzzle typed = session.typedDigits();
    QCOMPARE(writePuzzle(session.boardDigits()), writePuzzle(typed));
    QVERIFY(std::count(typed.begin(), typed.end(), 0) > 0);
}

// ---- the check off the GUI thread

namespace {

// A check that takes all the time it may: until stopped or past its deadline, then says so.
Mistakes slowCheck(const CheckAsked&, const CheckLimits& limits) {
    while (!limits.stop.stop_requested() && std::chrono::steady_clock::now() < limits.deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Mistakes m;
    m.solutions = -1;
    m.stopped = limits.stop.stop_requested();
    m.budgetSpent = !m.stopped;
    return m;
}

}  // namespace

// While a check runs the window answers, the status line says so, and Escape or the Check
// entry (Stop Checking then) stops it; a grid changed meanwhile drops its findings.
void PuzzleWindowTest::checkRunsOffTheGuiThread() {
    CXolvikDlg* w = m_fx.window();
    w->setCheckRun(slowCheck);
    w->setCheckBudget(std::chrono::seconds(60));
    const QString running = QStringLiteral("解を確認中");
    WindowFixture::keys(QStringLiteral("C-S-K"));
    QTRY_VERIFY(w->checking());
    QVERIFY(w->statusNote().contains(running));
    WindowFixture::keys(QStringLiteral("Right Right"));  // the window answers
    QCOMPARE(QApplication::focusWidget(), m_fx.field({1, 3}));
    WindowFixture::keys(QStringLiteral("Escape"));
    QTRY_VERIFY(!w->checking());
    QCOMPARE(w->statusText(), QStringLiteral("解の確認を中止しました"));
    QVERIFY(!w->statusNote().contains(running));
    QCOMPARE(QApplication::focusWidget(), m_fx.field({1, 3}));  // Escape did nothing else

    choose(QStringLiteral("解の確認"));
    QTRY_VERIFY(w->checking());
    // The same entry stops it, as its text says meanwhile.
    QCOMPARE(w->commands().check->text(), QStringLiteral("解の確認を中止(&K)"));
    w->commands().check->trigger();
    QTRY_VERIFY(!w->checking());
    QCOMPARE(w->commands().check->text(), QStringLiteral("解の確認(&K)..."));
    QCOMPARE(w->statusText(), QStringLiteral("解の確認を中止しました"));

    // Findings of a grid changed meanwhile are dropped: no message, no marks.
    w->activateWindow();  // the menu may have left the window inactive
    QVERIFY(waitForActive(w));
    m_fx.click({1, 3});
    w->setCheckBudget(std::chrono::milliseconds(300));
    WindowFixture::keys(QStringLiteral("C-S-K"));
    QTRY_VERIFY(w->checking());
    WindowFixture::keys(QStringLiteral("5"));
    QTRY_VERIFY(!w->checking());
    QCOMPARE(w->statusText(), QStringLiteral("盤面が変わったので確認の結果は破棄"));
    QVERIFY(w->session().marks().empty());
}

void PuzzleWindowTest::checkEndsAtItsBudget_data() {
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<bool>("slow");     // the check waits for its deadline
    QTest::addColumn<QString>("said");  // in the message
    QTest::newRow("nothing known")
        << QString(kEasy) << true << "1 秒で解の数を確かめきれませんでした。";
    // A grid without a solution that is hard to prove, with a clashing given beside it: the
    // real check, within the window's budget.
    QTest::newRow("hard grid without a solution")
        << ".....5.8....6.1.43..........1.5........1.6...3.......553.....61........4........."
        << false << "解がありません。";
}

// A check ends at its budget and says what it found so far.
void PuzzleWindowTest::checkEndsAtItsBudget() {
    QFETCH(QString, puzzle);
    QFETCH(bool, slow);
    QFETCH(QString, said);
    CXolvikDlg* w = m_fx.window();
    if (slow) {
        w->setCheckRun(slowCheck);
        w->setCheckBudget(std::chrono::milliseconds(200));
    }
    QGuiApplication::clipboard()->setText(puzzle);
    WindowFixture::keys(QStringLiteral("C-V"));
    QString text;
    whenOpened(w, [&](QWidget* box) {
        auto* m = qobject_cast<QMessageBox*>(box);
        QVERIFY(m);
        text = m->text();
        m->accept();
    });
    auto start = std::chrono::steady_clock::now();
    WindowFixture::keys(QStringLiteral("C-S-K"));
    QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 5000);
    QVERIFY2(text.contains(said), qPrintable(text));
    QVERIFY(!w->checking());
    if (!slow) {
        QVERIFY(std::chrono::steady_clock::now() - start <
                CXolvikDlg::kCheckBudget + std::chrono::seconds(1));
    }
}

// ---- undo and the current cell

void PuzzleWindowTest::undoBringsBackTheViewItLeft_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("keys");  // typed after the puzzle, from row 1, column 1
    QTest::addColumn<int>("steps");     // of the grid's history they make
    QTest::newRow("singles, a digit") << int{LEVEL_SINGLES} << "Right Right 4" << 1;
    QTest::newRow("singles, a hint shown and applied") << int{LEVEL_SINGLES} << "C-H C-H" << 1;
    QTest::newRow("last places, a digit") << int{LEVEL_LAST_PLACE} << "Right Right 4" << 1;
    QTest::newRow("last places, two digits")
        << int{LEVEL_LAST_PLACE} << "Right Right 4 Right 6" << 2;
}

// Below the full look-ahead a puzzle arrives with its givens only; undoing what the player did
// since brings that view back, not all that follows from the givens.
void PuzzleWindowTest::undoBringsBackTheViewItLeft() {
    QFETCH(int, level);
    QFETCH(QString, keys);
    QFETCH(int, steps);
    const Session& session = m_fx.window()->session();
    m_fx.window()->commands().levels[static_cast<size_t>(level)]->trigger();
    QTRY_COMPARE(session.level(), level);
    QGuiApplication::clipboard()->setText(QString::fromLatin1(kEasy));
    WindowFixture::keys(QStringLiteral("C-V"));
    QTRY_VERIFY(session.typedDigits() == *readPuzzle(kEasy));
    m_fx.click({1, 1});
    std::string arrived = viewOf(session.board());
    QVERIFY(arrived.find('C') == std::string::npos);  // the givens only
    WindowFixture::keys(keys);
    QTRY_VERIFY(viewOf(session.board()) != arrived);
    std::string done = viewOf(session.board());
    for (int i = 0; i < steps; ++i) {
        WindowFixture::keys(QStringLiteral("C-A-Z"));
    }
    QTRY_VERIFY(session.typedDigits() == *readPuzzle(kEasy));
    std::string undone = viewOf(session.board());
    QVERIFY2(undone == arrived, (undone + "\n" + arrived).c_str());
    // Redo brings back the view the steps left.
    for (int i = 0; i < steps; ++i) {
        WindowFixture::keys(QStringLiteral("C-A-Y"));
    }
    QTRY_VERIFY(session.typedDigits() != *readPuzzle(kEasy));
    QTRY_VERIFY(viewOf(session.board()) == done);
}

// After a whole puzzle goes in or an undo, the caption, the why panel and the current cell all
// follow the focused field, not the last given typed.
void PuzzleWindowTest::currentCellFollowsTheFocusAfterAPuzzle() {
    CXolvikDlg* w = m_fx.window();
    w->commands().levels[LEVEL_CANDIDATES]->trigger();
    QTRY_COMPARE(w->session().level(), int{LEVEL_CANDIDATES});
    pressF2();
    QTRY_VERIFY(!w->whyShown().isEmpty());
    m_fx.click({5, 5});
    QGuiApplication::clipboard()->setText(QString::fromLatin1(kEasy));
    WindowFixture::keys(QStringLiteral("C-V"));
    QTRY_VERIFY(w->session().typedDigits() == *readPuzzle(kEasy));
    QVERIFY2(m_fx.caption().startsWith(QStringLiteral("Xolvik [5,5]")), qPrintable(m_fx.caption()));
    QCOMPARE(w->session().board().curRow(), 4);
    QCOMPARE(w->session().board().curCol(), 4);
    QVERIFY2(w->whyShown().startsWith(QStringLiteral("[5,5]")), qPrintable(w->whyShown()));
    WindowFixture::keys(QStringLiteral("Right 1 Left C-A-Z"));
    QTRY_VERIFY(w->session().typedDigits() == *readPuzzle(kEasy));
    QVERIFY2(w->whyShown().startsWith(QStringLiteral("[5,5]")), qPrintable(w->whyShown()));
    QVERIFY2(m_fx.caption().startsWith(QStringLiteral("Xolvik [5,5]")), qPrintable(m_fx.caption()));
    pressF2();
    QTRY_VERIFY(w->whyShown().isEmpty());
}

void PuzzleWindowTest::choose(const QString& text, const QString& sub,
                              std::function<void(QWidget*)> then) {
    whenOpened(m_fx.window(), [=](QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        QVERIFY(menu);
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->text().startsWith(text)) {
                chosen = a;
            }
        }
        QVERIFY(chosen);
        if (!sub.isEmpty()) {
            QVERIFY(chosen->menu());
            for (QAction* a : chosen->menu()->actions()) {
                if (a->text().startsWith(sub)) {
                    chosen = a;
                }
            }
        }
        if (then) {
            whenOpened(popup, then);
        }
        chosen->trigger();
        menu->close();
    });
    WindowFixture::keys(QStringLiteral("A-Space"));
}

QTEST_MAIN(PuzzleWindowTest)
#include "puzzle_window_test.moc"
