// SPDX-License-Identifier: MIT
// The window's hint (Ctrl+H: the step finder's next step on the player's view, shown, then
// applied by a second press), how much of it shows, why for a candidate the look-ahead removed,
// and the solution path window, whose steps are the replay driver's `path`.
#include <QApplication>
#include <QClipboard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <sstream>

#include "puzzle/puzzle_text.h"
#include "solve/step_commands.h"
#include "solve/step_finder.h"
#include "solve/techniques.h"
#include "tests/support/positions.h"
#include "tests/support/window_fixture.h"
#include "tools/replay.h"
#include "ui/candidate_map.h"
#include "ui/path_window.h"
#include "ui/rating_text.h"

namespace {

// Keys to the focused widget (F2 too); the commands they trigger run queued, and have run
// when this returns.
void press(const QString& keys) {
    if (keys == QStringLiteral("F2")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    } else {
        WindowFixture::keys(keys);
    }
    QCoreApplication::processEvents();
}

}  // namespace

class HintWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_fx.initTestCase(); }
    void cleanupTestCase() { m_fx.cleanupTestCase(); }
    void init() { m_fx.open(); }
    void cleanup() {
        m_fx.close();
        QSettings().remove(QStringLiteral("hintDetail"));
        QSettings().remove(QStringLiteral("pathWindow"));
        QSettings().remove(QStringLiteral("helpLevel"));
    }

    void hintShowsThenApplies_data();
    void hintShowsThenApplies();
    void hintShowsWhatIsAskedFor_data();
    void hintShowsWhatIsAskedFor();
    void noHint_data();
    void noHint();
    void anEditDropsTheHint();
    void whyNamesTheTechniqueOfALookAheadRemoval();
    void hintAppliedInTheMap();
    void pathIsTheReplaysPath();
    void pathStepShowsOnTheMap();
    void pathSaysWhyThereIsNone();

private:
    // Gives the session the position of a `grid` line (at level 0), the focus on the top left.
    void enter(const char* grid);
    CXolvikDlg* window() const { return m_fx.window(); }

    WindowFixture m_fx;
};

void HintWindowTest::enter(const char* grid) {
    std::string error;
    std::optional<solve::GridCommand> read = solve::readGridCommand(grid, error);
    QVERIFY2(read, error.c_str());
    window()->session().enterPosition(*read);
    m_fx.click({1, 1});
}

void HintWindowTest::hintShowsThenApplies_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("technique");  // the hint's, by its id

    // One position of each family, from the step finder's tables.
    QTest::newRow("a single") << QString(positions::kFullHouseGrid) << "full-house";
    QTest::newRow("an intersection")
        << QString(positions::kLockedCandidatesGrid) << "locked-candidates-1";
    QTest::newRow("a subset") << QString(positions::kNakedPairGrid) << "naked-pair";
    QTest::newRow("a fish") << QString(positions::kXWingGrid) << "x-wing";
    QTest::newRow("a wing") << QString(positions::kXyWingGrid) << "xy-wing";
    QTest::newRow("a chain") << QString(positions::kXChainGrid) << "x-chain";
}

// The first press shows the step finder's first step on the player's view and changes
// nothing; the second applies it: its placements typed, its eliminations the player's marks,
// one step of the grid's history.
void HintWindowTest::hintShowsThenApplies() {
    QFETCH(QString, grid);
    QFETCH(QString, technique);
    enter(grid.toLatin1().constData());
    const Session& session = window()->session();
    solve::Position before = session.position();
    std::optional<solve::Step> first = solve::firstStep(before);
    QVERIFY(first);
    QCOMPARE(QString::fromUtf8(solve::techniques()[static_cast<size_t>(first->technique)].id),
             technique);
    size_t steps = session.history().steps();

    press(QStringLiteral("C-H"));
    QVERIFY2(window()->statusText().startsWith(
                 QStringLiteral("ヒント: %1").arg(techniqueText(first->technique))),
             qPrintable(window()->statusText()));
    QVERIFY(session.position() == before);
    QVERIFY(window()->candidateMap()->isVisible());
    QVERIFY(window()->candidateMap()->showsStep());
    // The why panel, opened now, tells the step.
    press(QStringLiteral("F2"));
    QVERIFY2(window()->whyShown().contains(QString::fromStdString(first->japanese)),
             qPrintable(window()->whyShown()));

    press(QStringLiteral("C-H"));
    solve::Position expected = before;
    solve::apply(expected, *first);
    QVERIFY(session.position() == expected);
    QCOMPARE(session.history().steps(), steps + 1);
    QVERIFY(!window()->candidateMap()->showsStep());
    QVERIFY2(window()->statusText().startsWith(QStringLiteral("ヒントを適用")),
             qPrintable(window()->statusText()));
    // Still the step applied, where the player is.
    QVERIFY(window()->whyShown().contains(QString::fromStdString(first->japanese)));
    // Undone as one step.
    press(QStringLiteral("C-A-Z"));
    QVERIFY(session.position() == before);
}

void HintWindowTest::hintShowsWhatIsAskedFor_data() {
    QTest::addColumn<int>("detail");
    QTest::addColumn<bool>("drawn");      // the map draws the pattern
    QTest::addColumn<bool>("sentence");   // the why panel says the whole step
    QTest::addColumn<QString>("second");  // the why panel's second line starts so, if any
    QTest::newRow("the name only") << 0 << false << false << QString();
    QTest::newRow("the cells too") << 1 << true << false << QStringLiteral("パターンのマス: ");
    QTest::newRow("the whole step") << 2 << true << true << QString();
}

void HintWindowTest::hintShowsWhatIsAskedFor() {
    QFETCH(int, detail);
    QFETCH(bool, drawn);
    QFETCH(bool, sentence);
    QFETCH(QString, second);
    window()->commands().hintDetails[static_cast<size_t>(detail)]->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(QSettings().value(QStringLiteral("hintDetail")).toInt(), detail);
    enter(positions::kNakedPairGrid);
    std::optional<solve::Step> first = solve::firstStep(window()->session().position());
    QVERIFY(first);
    press(QStringLiteral("F2"));
    press(QStringLiteral("C-H"));
    QCOMPARE(window()->candidateMap()->showsStep(), drawn);
    QStringList why = window()->whyShown().split(QLatin1Char('\n'));
    QVERIFY2(why.value(0).contains(techniqueText(first->technique)), qPrintable(why.value(0)));
    QCOMPARE(window()->whyShown().contains(QString::fromStdString(first->japanese)), sentence);
    if (!second.isEmpty()) {
        QVERIFY2(why.value(1).startsWith(second), qPrintable(why.value(1)));
    }
}

void HintWindowTest::noHint_data() {
    QTest::addColumn<QString>("puzzle");  // pasted first, if any
    QTest::addColumn<QString>("keys");    // then typed from row 1, column 1, at level 0
    QTest::addColumn<QString>("said");
    QTest::newRow("a full grid") << QString(positions::kEasySolved) << QString()
                                 << QStringLiteral(
                                        "ヒントはありません: 盤面はすべて埋まっています");
    QTest::newRow("a red cell") << QString() << QStringLiteral("5 Right 5")
                                << QStringLiteral("ヒントはありません: 赤いマスがあります");
    QTest::newRow("a cell without candidates")
        << QString()
        << QString(positions::kFourNinesKeys) + " Down Left Left Left Left Left Left Left 1"
        << QStringLiteral("ヒントはありません: 数字か消した候補が矛盾しています");
}

// With nothing to give the status line says why, nothing is drawn and nothing changes.
void HintWindowTest::noHint() {
    QFETCH(QString, puzzle);
    QFETCH(QString, keys);
    QFETCH(QString, said);
    window()->commands().levels[0]->trigger();
    QCoreApplication::processEvents();
    if (!puzzle.isEmpty()) {
        QGuiApplication::clipboard()->setText(puzzle);
        press(QStringLiteral("C-V"));
        QTRY_VERIFY(window()->session().typedDigits() == *readPuzzle(puzzle.toStdString()));
    }
    press(keys);
    Puzzle before = window()->session().typedDigits();
    int beeps = m_fx.backend.beeps();
    press(QStringLiteral("C-H"));
    QCOMPARE(window()->statusText(), said);
    QCOMPARE(m_fx.backend.beeps(), beeps + 1);
    QVERIFY(!window()->candidateMap()->showsStep());
    press(QStringLiteral("C-H"));
    QVERIFY(window()->session().typedDigits() == before);
}

// A digit typed after the first press drops the hint: the next press shows the step of the
// grid as it is then.
void HintWindowTest::anEditDropsTheHint() {
    enter(positions::kNakedPairGrid);
    press(QStringLiteral("C-H"));
    QVERIFY(window()->candidateMap()->showsStep());
    m_fx.click({9, 9});
    press(QStringLiteral("1"));
    QVERIFY(!window()->candidateMap()->showsStep());
    QVERIFY(!window()->session().removals()[20]);  // nothing of the pair applied
}

// With the keyboard in the map, the second Ctrl+H applies the hint there and the current
// cell follows the digit it places, in the map and the grid alike, the keyboard staying.
void HintWindowTest::hintAppliedInTheMap() {
    enter(positions::kFullHouseGrid);  // [1,1] takes 5
    m_fx.click({9, 9});
    CandidateMap* map = window()->candidateMap();
    if (!map->isVisible()) {
        window()->commands().map->trigger();
        QCoreApplication::processEvents();
    }
    QVERIFY(map->isVisible());
    map->activateWindow();
    map->setFocus();
    QTest::keyClick(map, Qt::Key_H, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY(map->showsStep());
    QTest::keyClick(map, Qt::Key_H, Qt::ControlModifier);
    QCoreApplication::processEvents();
    const Board& board = window()->session().board();
    QCOMPARE(window()->session().text(0, 0), std::string("5"));
    QCOMPARE(board.curRow() * 9 + board.curCol(), 0);
    QVERIFY(map->shown(0, 0).contains(QLatin1Char('@')));
    QCOMPARE(QApplication::focusWidget(), map);
}

// At the full look-ahead an open cell of a hard puzzle misses candidates the look-ahead's
// trials removed: the why panel names the first technique that removes each, where one does.
void HintWindowTest::whyNamesTheTechniqueOfALookAheadRemoval() {
    QGuiApplication::clipboard()->setText(QString(positions::kLookAheadStopsShort));
    press(QStringLiteral("C-V"));
    const Session& session = window()->session();
    QTRY_VERIFY(session.typedDigits() == *readPuzzle(positions::kLookAheadStopsShort));
    solve::Position position = session.position();
    // An open cell with a candidate the board's trials removed, and the technique for it.
    for (int cell = 0; cell < 81; ++cell) {
        const Cel& c = session.board().cel(cell / 9, cell % 9);
        if (c.stat == STAT_FIX || c.stat == STAT_CALC || c.stat == STAT_ERR) {
            continue;
        }
        for (int d = 1; d <= 9; ++d) {
            if (c.flg[d - 1] || !(position.candidates[cell] >> (d - 1) & 1)) {
                continue;
            }
            std::optional<solve::Step> step = solve::firstStepRemoving(
                position, {static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(d)});
            if (!step) {
                continue;
            }
            m_fx.click({cell / 9 + 1, cell % 9 + 1});
            press(QStringLiteral("F2"));
            QString line = QStringLiteral("%1 は不可: 先読みで消えた — %2: ")
                               .arg(d)
                               .arg(techniqueText(step->technique));
            // Named off the GUI thread: the trial's words until then.
            QTRY_VERIFY2(window()->whyShown().contains(line), qPrintable(window()->whyShown()));
            return;
        }
    }
    QFAIL("no candidate removed by the look-ahead that a technique removes");
}

// The path window lists the steps the replay driver's `path` takes from the same position.
void HintWindowTest::pathIsTheReplaysPath() {
    const char* grid = positions::kXChainGrid;
    std::ostringstream out;
    Replay replay(&out, false);
    std::string error;
    QVERIFY(replay.runLine(std::string("grid ") + grid, error));
    QVERIFY(replay.runLine("path", error));
    QStringList expected;
    for (const QString& line : QString::fromStdString(out.str()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("step "))) {
            expected << line;
        }
    }
    QVERIFY(expected.size() > 3);

    enter(grid);
    QSignalSpy listed(window()->pathWindow(), &PathWindow::listed);
    press(QStringLiteral("C-S-L"));
    QVERIFY(window()->pathWindow()->isVisible());
    QVERIFY(listed.wait(20000));
    QStringList shown;
    for (const solve::Step& s : window()->pathWindow()->steps()) {
        shown << QString::fromStdString(solve::stepLine(s)).trimmed();
    }
    QCOMPARE(shown, expected);

    // It follows the grid: one digit on, the path starts from there.
    press(QStringLiteral("C-H"));
    press(QStringLiteral("C-H"));
    QVERIFY(listed.wait(20000));
    QCOMPARE(static_cast<int>(window()->pathWindow()->steps().size()),
             static_cast<int>(expected.size()) - 1);
}

// A step chosen in the path window is shown on the map and in the why panel, as a hint is;
// a later step over the position the steps before it leave.
void HintWindowTest::pathStepShowsOnTheMap() {
    enter(positions::kXChainGrid);  // an X-chain, then [5,8] = 2, then an XY-chain
    QSignalSpy listed(window()->pathWindow(), &PathWindow::listed);
    press(QStringLiteral("C-S-L"));
    QVERIFY(listed.wait(20000));
    auto* list = window()->pathWindow()->findChild<QTreeWidget*>();
    QVERIFY(list);
    list->setCurrentItem(list->topLevelItem(2));
    const solve::Step& third = window()->pathWindow()->steps()[2];
    CandidateMap* map = window()->candidateMap();
    QVERIFY(map->showsStep());
    QVERIFY2(window()->statusText().contains(techniqueText(third.technique)),
             qPrintable(window()->statusText()));
    QVERIFY2(map->shown(4, 7).startsWith(QStringLiteral("F2")), qPrintable(map->shown(4, 7)));
    // The grid itself is as it was; an edit brings the map back to it.
    QCOMPARE(window()->session().text(4, 7), std::string());
    m_fx.click({1, 1});
    press(QStringLiteral("6"));
    QVERIFY(!map->showsStep());
    QVERIFY2(map->shown(4, 7).startsWith(QLatin1Char('.')), qPrintable(map->shown(4, 7)));
}

// A red cell or a contradiction leaves no path: the window says why, as the hint does.
void HintWindowTest::pathSaysWhyThereIsNone() {
    window()->commands().levels[0]->trigger();
    QCoreApplication::processEvents();
    QSignalSpy listed(window()->pathWindow(), &PathWindow::listed);
    press(QStringLiteral("C-S-L"));
    press(QStringLiteral("5 Right 5"));
    QTRY_VERIFY(window()->pathWindow()->rows() ==
                QStringList{QStringLiteral("解き筋はありません: 赤いマスがあります")});
    QVERIFY(window()->pathWindow()->steps().empty());
}

QTEST_MAIN(HintWindowTest)
#include "hint_window_test.moc"
