// SPDX-License-Identifier: MIT
// The candidate map beside the main window: what each cell shows against the board after the
// user's keys (typed, calculated, in error, candidates, a highlighted digit), the current-cell
// mark, a click that moves the current cell, the command that opens and closes it, a grid that
// keeps its pixels, and digits that read in a dark palette. Playing in the map leaves what the
// same edits in the grid leave; givens stand apart and are not typed over by accident; the map
// opens readable and within the screen (candidate_map_screen_test: wherever the settings say).
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QScreen>
#include <QSettings>
#include <QToolTip>
#include <QtTest>
#include <cmath>

#include "solve/step_commands.h"
#include "solve/step_finder.h"
#include "solve/techniques.h"
#include "tests/support/positions.h"
#include "tests/support/window_fixture.h"
#include "ui/candidate_map.h"
#include "ui/step_picture.h"

namespace {

const char* const kRowOfEight = positions::kRowOfEightKeys;

// What the map should show for cell (row, col), 0-based, from the board and the fields.
QString expected(const CXolvikDlg& dlg, const QLineEdit* field, int row, int col, int lit) {
    const Board& b = dlg.session().board();
    const Cel& c = b.cel(row, col);
    QString s;
    bool holds = false;
    switch (c.stat) {
        case STAT_FIX:
        case STAT_CALC:
            s = QStringLiteral("%1%2").arg(c.stat == STAT_FIX ? 'F' : 'C').arg(c.num + 1);
            holds = lit == c.num + 1;
            break;
        case STAT_ERR:
            s = QStringLiteral("X") + field->text().left(2);
            break;
        default:
            s = QStringLiteral(".");
            for (int i = 0; i < 9; ++i) {
                if (c.flg[i]) {
                    s += QChar('1' + i);
                }
            }
            holds = lit && c.flg[lit - 1];
            if (std::uint16_t removed =
                    dlg.session().removals()[static_cast<size_t>(9 * row + col)]) {
                s += '-';
                for (int d = 1; d <= 9; ++d) {
                    if (removed >> (d - 1) & 1u) {
                        s += QChar('0' + d);
                    }
                }
            }
    }
    if (row == b.curRow() && col == b.curCol()) {
        s += '@';
    }
    if (holds) {
        s += '*';
    }
    return s;
}

// WCAG 2's contrast ratio of two colours.
double contrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    double la = luminance(a);
    double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An 81-character puzzle line as digits, 0 for a blank.
Puzzle puzzleOf(const char* line) {
    Puzzle p{};
    for (size_t k = 0; k < 81; ++k) {
        p[k] = line[k] >= '1' && line[k] <= '9' ? static_cast<std::uint8_t>(line[k] - '0') : 0;
    }
    return p;
}

}  // namespace

Q_DECLARE_METATYPE(Cell)

class CandidateMapTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_fx.initTestCase(); }
    void cleanupTestCase() { m_fx.cleanupTestCase(); }
    void init();
    void cleanup();

    void showsTheBoard_data();
    void showsTheBoard();
    void clickFocusesTheField();
    void tooltipExplainsTheCell();
    void repaintsOnlyWhatChanged();
    void tellsAScreenReader();
    void commandOpensAndCloses();
    void gridKeepsItsPixels();
    void digitsReadInADarkPalette();
    void playsAsTheGrid_data();
    void playsAsTheGrid();
    void givensNotTypedOver();
    void givensStandApart();
    void opensReadableOnScreen();
    void rightClickMarksAndMenuListsKeys();
    void showsAStep_data();
    void showsAStep();
    void stepColoursRead();

private:
    CandidateMap* map() const { return m_fx.window()->candidateMap(); }
    // The map as it shows every cell, and as it should, a line each.
    void compareWithBoard(int lit);

    // What a game holds after some play: every cell's state, digit and candidates, the marks,
    // the caption, and each step of the grid's history (undone to the start, then redone).
    QStringList played();

    WindowFixture m_fx;
};

QStringList CandidateMapTest::played() {
    const Session& session = m_fx.window()->session();
    auto state = [&session] {
        QString s;
        for (int k = 0; k < 81; ++k) {
            const Cel& c = session.board().cel(k / 9, k % 9);
            s += QString::number(c.stat) + QString::number(c.num);
            for (int i = 0; i < 9; ++i) {
                s += c.flg[i] ? '1' : '0';
            }
            s += ':' + QString::number(session.removals()[static_cast<size_t>(k)]) + ' ';
        }
        return s;
    };
    QStringList out{m_fx.caption(), state()};
    while (session.history().canUndo()) {
        m_fx.window()->undoGrid();
        out << QStringLiteral("undo ") + state();
    }
    while (session.history().canRedo()) {
        m_fx.window()->redoGrid();
        out << QStringLiteral("redo ") + state();
    }
    return out;
}

void CandidateMapTest::init() {
    m_fx.open();
    map()->setOpen(true);
    QVERIFY(map()->isVisible());
    // The grid keeps the keyboard.
    QCOMPARE(QApplication::focusWidget(), m_fx.field({1, 1}));
}

void CandidateMapTest::cleanup() {
    map()->setOpen(false);
    m_fx.close();
}

void CandidateMapTest::compareWithBoard(int lit) {
    QCOMPARE(map()->highlighted(), lit);
    QStringList shown;
    QStringList want;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            shown << map()->shown(row, col);
            want << expected(*m_fx.window(), m_fx.field({row + 1, col + 1}), row, col, lit);
        }
    }
    QCOMPARE(shown, want);
}

void CandidateMapTest::showsTheBoard_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("mapKeys");  // digit keys given to the map afterwards
    QTest::addColumn<int>("lit");          // the digit highlighted after them
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<QString>("shows");

    QTest::newRow("empty grid") << ""
                                << "" << 0 << Cell{5, 5} << ".123456789";
    QTest::newRow("typed") << "5"
                           << "" << 0 << Cell{1, 1} << "F5@";
    QTest::newRow("calculated") << kRowOfEight << "" << 0 << Cell{1, 9} << "C9";
    QTest::newRow("candidates") << "1 Right 2 Right 3"
                                << "" << 0 << Cell{2, 1} << ".456789";
    QTest::newRow("repeated digit") << "5 Right 5"
                                    << "" << 0 << Cell{1, 2} << "X5@";
    QTest::newRow("not a digit") << "x"
                                 << "" << 0 << Cell{1, 1} << "Xx@";
    QTest::newRow("retyped") << "5 BS 6"
                             << "" << 0 << Cell{1, 2} << ".12345789";
    QTest::newRow("highlight") << "5"
                               << "5" << 5 << Cell{1, 1} << "F5@*";
    QTest::newRow("highlight, a candidate") << "5"
                                            << "5" << 5 << Cell{5, 5} << ".123456789*";
    QTest::newRow("highlight, gone here") << "5"
                                          << "5" << 5 << Cell{1, 2} << ".12346789";
    QTest::newRow("highlight pressed again") << "5"
                                             << "5 5" << 0 << Cell{5, 5} << ".123456789";
    QTest::newRow("highlight moved") << "5"
                                     << "5 7" << 7 << Cell{1, 2} << ".12346789*";
    QTest::newRow("highlight, calculated") << kRowOfEight << "9" << 9 << Cell{1, 9} << "C9*";
}

void CandidateMapTest::showsTheBoard() {
    QFETCH(QString, keys);
    QFETCH(QString, mapKeys);
    QFETCH(int, lit);
    QFETCH(Cell, cell);
    QFETCH(QString, shows);

    WindowFixture::keys(keys);
    // Alt and a digit highlights it in the map (a digit alone would place it).
    for (const QString& k : mapKeys.split(' ', Qt::SkipEmptyParts)) {
        QTest::keyClick(map(), k[0].toLatin1(), Qt::AltModifier);
    }
    compareWithBoard(lit);
    QCOMPARE(map()->shown(cell.row - 1, cell.col - 1), shows);
    // The current cell follows the focus, by keys and by mouse.
    WindowFixture::keys(QStringLiteral("Down Right"));
    m_fx.click({7, 3});
    compareWithBoard(lit);
}

// A click on a cell makes it the current cell, its field the window's focus for when the
// keyboard goes back there, and keeps the keyboard in the map to play on; on one of its
// candidates it highlights that digit too.
void CandidateMapTest::clickFocusesTheField() {
    WindowFixture::keys(QStringLiteral("5"));
    QRectF r = map()->cellRect(2, 6);  // row 3, column 7
    // The place of candidate 8: bottom row, middle.
    QPoint at = QPointF(r.left() + r.width() / 2, r.top() + r.height() * 5 / 6).toPoint();
    QTest::mouseClick(map(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(m_fx.window()->focusWidget(), m_fx.field({3, 7}));
    QCOMPARE(map()->shown(2, 6), QStringLiteral(".123456789@*"));
    QCOMPARE(m_fx.caption(), QStringLiteral("Xolvik [3,7]=123456789"));
    QCOMPARE(map()->highlighted(), 8);
    compareWithBoard(8);
    // A typed cell: the current cell, and the highlight stays.
    r = map()->cellRect(0, 0);
    QTest::mouseClick(map(), Qt::LeftButton, {}, r.center().toPoint());
    QTRY_COMPARE(m_fx.window()->focusWidget(), m_fx.field({1, 1}));
    QCOMPARE(map()->highlighted(), 8);
    // The tooltip says the cell's state in words.
    QCOMPARE(map()->describe(0, 0), QStringLiteral("1 行 1 列: 入力 5"));
    QCOMPARE(map()->describe(2, 6), QStringLiteral("3 行 7 列: 候補 1 2 3 4 5 6 7 8 9"));
}

// Hovering a cell shows what the explainer says of it: in the window, why the cell holds what
// it holds, as the why panel says it.
void CandidateMapTest::tooltipExplainsTheCell() {
    WindowFixture::keys(QStringLiteral("5"));
    auto hover = [this](int row, int col) {
        QPoint at = map()->cellRect(row, col).center().toPoint();
        QHelpEvent help(QEvent::ToolTip, at, map()->mapToGlobal(at));
        QApplication::sendEvent(map(), &help);
    };
    hover(0, 0);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("[1,1] は入力した数字 5"));
    map()->setExplainer(
        [](int row, int col) { return QStringLiteral("why %1 %2").arg(row).arg(col); });
    hover(1, 2);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("why 1 2"));
    QToolTip::hideText();
}

// A key repaints the cells it changed and the current cell's mark, no more.
void CandidateMapTest::repaintsOnlyWhatChanged() {
    WindowFixture::keys(QStringLiteral("5"));
    QCOMPARE(map()->repaintedLast(), 21);  // the 5, and the 20 cells that lost it
    WindowFixture::keys(QStringLiteral("Right"));
    QCOMPARE(map()->repaintedLast(), 2);  // the mark, off one cell and onto the next
    WindowFixture::keys(QStringLiteral("Right"));
    map()->setOpen(false);
    WindowFixture::keys(QStringLiteral("Left 3"));
    QCOMPARE(map()->repaintedLast(), 0);  // closed, it does nothing
    map()->setOpen(true);
    compareWithBoard(0);
}

// Each cell is an accessible child of the map, named by its place, state and candidates.
void CandidateMapTest::tellsAScreenReader() {
    WindowFixture::keys(QString(kRowOfEight) + " Down x");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(map());
    QVERIFY(iface);
    QCOMPARE(iface->childCount(), 81);
    QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("1 行 1 列: 入力 1"));
    QCOMPARE(iface->child(8)->text(QAccessible::Name), QStringLiteral("1 行 9 列: 計算 9"));
    QCOMPARE(iface->child(16)->text(QAccessible::Name), QStringLiteral("2 行 8 列: 誤り「x」"));
    QAccessibleInterface* cell = iface->child(40);
    QCOMPARE(iface->indexOfChild(cell), 40);
    QCOMPARE(cell->parent(), iface);
    QRect r = cell->rect();
    QCOMPARE(iface->childAt(r.center().x(), r.center().y()), cell);
}

// The window menu's entry opens and closes the map; the settings remember whether it was
// open, and where.
void CandidateMapTest::commandOpensAndCloses() {
    QAction* command = m_fx.window()->commands().map;
    QVERIFY(map()->actions().contains(command));  // its key works in the map's window too
    QCOMPARE(menuEntry(command), QStringLiteral("候補マップ(&I)\tCtrl+Shift+M"));
    QVERIFY(command->isChecked() == false);  // init opened it directly
    command->setChecked(true);
    WindowFixture::keys(QStringLiteral("C-S-M"));
    QTRY_VERIFY(!map()->isVisible());
    QVERIFY(!command->isChecked());
    QVERIFY(!CandidateMap::openBefore());
    WindowFixture::keys(QStringLiteral("C-S-M"));
    QTRY_VERIFY(map()->isVisible());
    QVERIFY(CandidateMap::openBefore());
    // Somewhere else on the screen, at another size.
    map()->move(40, 30);
    map()->resize(330, 310);
    QRect placed = map()->geometry();
    // A Wayland compositor places windows itself: there the size alone is the map's own.
    auto samePlace = [&placed](const QRect& r) {
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
                   ? r.size() == placed.size()
                   : r == placed;
    };
    // Closed by its own window's close button: the entry is unchecked.
    map()->close();
    QVERIFY(!command->isChecked());
    QVERIFY(!CandidateMap::openBefore());
    command->trigger();
    QTRY_VERIFY(map()->isVisible());
    QTRY_VERIFY2(samePlace(map()->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                              .arg(map()->x())
                                                              .arg(map()->y())
                                                              .arg(map()->width())
                                                              .arg(map()->height())));
    // The program ending closes the main window, then every other (as Qt quits): the map is
    // open again next time.
    m_fx.window()->close();
    map()->close();
    QVERIFY(CandidateMap::openBefore());
    // A new window opens it again where it was.
    m_fx.close();
    m_fx.open();
    QTRY_VERIFY(map()->isVisible());
    QTRY_VERIFY2(samePlace(map()->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                              .arg(map()->x())
                                                              .arg(map()->y())
                                                              .arg(map()->width())
                                                              .arg(map()->height())));
    QCOMPARE(QApplication::focusWidget(), m_fx.field({1, 1}));
}

// Opening the map changes nothing of the main window: its size and every pixel of the grid.
void CandidateMapTest::gridKeepsItsPixels() {
    WindowFixture::keys(kRowOfEight);
    QImage open = m_fx.window()->grab().toImage();
    QSize size = m_fx.window()->size();
    map()->setOpen(false);
    QImage closed = m_fx.window()->grab().toImage();
    QCOMPARE(m_fx.window()->size(), size);
    QVERIFY(open == closed);
}

// In a dark palette every digit the map draws reads on its cell's fill (4.5:1): typed,
// calculated, in error, a candidate, and each on the highlight.
void CandidateMapTest::digitsReadInADarkPalette() {
    QPalette p = m_fx.window()->palette();
    for (auto [role, colour] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                {QPalette::Base, QColor(35, 35, 35)},
                                {QPalette::Button, QColor(53, 53, 53)},
                                {QPalette::WindowText, QColor(Qt::white)},
                                {QPalette::Text, QColor(Qt::white)},
                                {QPalette::ButtonText, QColor(Qt::white)},
                                {QPalette::Mid, QColor(90, 90, 90)}}) {
        p.setColor(role, colour);
    }
    m_fx.window()->setPalette(p);
    QCOMPARE(map()->palette().color(QPalette::Base), QColor(35, 35, 35));
    map()->resize(360, 360);
    WindowFixture::keys(QString(kRowOfEight) + " Down 8 Down 4");
    QTest::keyClick(map(), '4', Qt::AltModifier);
    // Typed and highlighted, calculated, in error, a candidate highlighted and not.
    QCOMPARE(map()->shown(0, 3), QStringLiteral("F4*"));
    QCOMPARE(map()->shown(0, 8), QStringLiteral("C9"));
    QCOMPARE(map()->shown(1, 7), QStringLiteral("X8"));
    QCOMPARE(map()->shown(3, 0).endsWith('*'), true);
    QImage image = map()->grab().toImage();
    qreal dpr = image.devicePixelRatio();
    for (Cell c : {Cell{1, 4}, Cell{1, 9}, Cell{2, 8}, Cell{4, 1}, Cell{5, 5}, Cell{3, 3}}) {
        QRect r = map()->cellRect(c.row - 1, c.col - 1).adjusted(4, 4, -4, -4).toAlignedRect();
        r = QRect(r.topLeft() * dpr, r.size() * dpr);
        QColor fill = image.pixelColor(r.topLeft());
        double best = 1;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                best = std::max(best, contrastRatio(fill, image.pixelColor(x, y)));
            }
        }
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("[%1,%2] %3 on %4: %5")
                                             .arg(c.row)
                                             .arg(c.col)
                                             .arg(map()->shown(c.row - 1, c.col - 1), fill.name())
                                             .arg(best)));
    }
}

void CandidateMapTest::playsAsTheGrid_data() {
    QTest::addColumn<QString>("mapKeys");
    QTest::addColumn<QString>("gridKeys");  // x5 and i5: candidate 5 removed, restored

    QTest::newRow("digits and arrows") << "5 Right 3 Down 7 Left Up Up"
                                       << "5 Right 3 Down 7 Left Up Up";
    QTest::newRow("a digit over another") << "5 6"
                                          << "5 Home S-End 6";
    QTest::newRow("delete, backspace") << "5 Right 4 Del Left BS"
                                       << "5 Right 4 BS Left BS";
    QTest::newRow("conflict, then deleted") << "5 Right 5 Del"
                                            << "5 Right 5 BS";
    QTest::newRow("marks") << "C-5 Right C-3 C-3 Left C-7 C-5"
                           << "x5 Right x3 i3 Left x7 i5";
    QTest::newRow("mark, then its digit") << "C-5 5"
                                          << "x5 5";
    QTest::newRow("marks leave one candidate") << "C-1 C-2 C-3 C-4 C-5 C-6 C-7 C-8 Right 9"
                                               << "x1 x2 x3 x4 x5 x6 x7 x8 Right 9";
    QTest::newRow("home, end, tab")
        << "End 4 Home Down 2 Tab 9 Backtab Backtab 1 C-End 8 Tab 3"
        << "Right Right Right Right Right Right Right Right 4 Left Left Left Left Left Left Left "
           "Left Down 2 Tab 9 Backtab Backtab 1 " +
               QStringList(78, QStringLiteral("Tab")).join(' ') + " 8 Tab 3";
    QTest::newRow("arrows at the edge") << "Left Up 5 Left"
                                        << "Left Up 5 Left";
    QTest::newRow("ctrl home") << "Right Down C-Home 6"
                               << "Right Down Left Up 6";
}

// A sequence of keys in the map leaves the board, the marks, the caption and the grid's history
// the same edits in the grid leave (a mark there through the session, the grid having no key
// for one).
void CandidateMapTest::playsAsTheGrid() {
    QFETCH(QString, mapKeys);
    QFETCH(QString, gridKeys);

    map()->activateWindow();
    map()->setFocus();
    for (const QString& k : mapKeys.split(' ', Qt::SkipEmptyParts)) {
        Qt::KeyboardModifiers mods;
        QString name = k;
        if (name.startsWith(QLatin1String("C-"))) {
            mods = Qt::ControlModifier;
            name = name.mid(2);
        }
        static const QHash<QString, Qt::Key> named = {
            {"Right", Qt::Key_Right}, {"Left", Qt::Key_Left},       {"Up", Qt::Key_Up},
            {"Down", Qt::Key_Down},   {"Home", Qt::Key_Home},       {"End", Qt::Key_End},
            {"Tab", Qt::Key_Tab},     {"Backtab", Qt::Key_Backtab}, {"Del", Qt::Key_Delete},
            {"BS", Qt::Key_Backspace}};
        if (named.contains(name)) {
            QTest::keyClick(map(), named[name], mods);
        } else {
            QTest::keyClick(map(), name[0].toLatin1(), mods);
        }
    }
    QStringList inMap = played();

    m_fx.close();
    m_fx.open();
    map()->setOpen(true);
    auto& session = const_cast<Session&>(m_fx.window()->session());
    QStringList keys;
    auto flush = [&keys] {
        WindowFixture::keys(keys.join(' '));
        keys.clear();
    };
    for (const QString& k : gridKeys.split(' ', Qt::SkipEmptyParts)) {
        if (k.size() == 2 && (k[0] == 'x' || k[0] == 'i')) {
            flush();
            int row = session.board().curRow();
            int col = session.board().curCol();
            int digit = k[1].digitValue();
            QVERIFY(k[0] == 'x' ? session.exclude(row, col, digit)
                                : session.include(row, col, digit));
        } else {
            keys << k;
        }
    }
    flush();
    QCOMPARE(inMap, played());
    compareWithBoard(0);
}

// A key typing over a given of a puzzle that arrived whole is refused, with a beep and the way
// to change it in the status line, in the grid and in the map alike; Delete first, then the
// digit. Digits typed by hand, before any puzzle or after it, are typed over freely.
void CandidateMapTest::givensNotTypedOver() {
    // Typed by hand before any puzzle: retyped freely.
    WindowFixture::keys(QStringLiteral("5 Home S-End 6"));
    QCOMPARE(m_fx.field({1, 1})->text(), QStringLiteral("6"));

    Puzzle puzzle = puzzleOf(positions::kTop95First);
    m_fx.window()->enterPuzzle(puzzle);
    int given = 0;
    while (puzzle[static_cast<size_t>(given)] == 0) {
        ++given;
    }
    Cell at{given / 9 + 1, given % 9 + 1};
    QString digit = QString::number(puzzle[static_cast<size_t>(given)]);
    QString other = QString::number(puzzle[static_cast<size_t>(given)] % 9 + 1);
    m_fx.click(at);
    int beeps = m_fx.backend.beeps();
    WindowFixture::keys(other);
    QCOMPARE(m_fx.field(at)->text(), digit);
    QCOMPARE(m_fx.backend.beeps(), beeps + 1);
    QVERIFY2(m_fx.window()->statusText().contains(QStringLiteral("Delete")),
             qPrintable(m_fx.window()->statusText()));
    WindowFixture::keys(QStringLiteral("x Space"));
    QCOMPARE(m_fx.field(at)->text(), digit);
    QCOMPARE(m_fx.backend.beeps(), beeps + 3);
    // The map refuses it alike.
    QTest::keyClick(map(), other[0].toLatin1());
    QCOMPARE(m_fx.field(at)->text(), digit);
    QCOMPARE(m_fx.backend.beeps(), beeps + 4);
    // Deleted first, then typed.
    WindowFixture::keys(QStringLiteral("Del") + ' ' + other);
    QCOMPARE(m_fx.field(at)->text(), other);
    // Now the player's own: typed over in the map as in the grid.
    QTest::keyClick(map(), digit[0].toLatin1());
    QCOMPARE(m_fx.field(at)->text(), digit);
    // An open cell's digit, typed by hand after the puzzle, too.
    Cell open{9, 9};
    for (int k = 0; k < 81; ++k) {
        if (m_fx.cel({k / 9 + 1, k % 9 + 1}).stat == STAT_EMPTY) {
            open = {k / 9 + 1, k % 9 + 1};
        }
    }
    m_fx.click(open);
    QTest::keyClick(map(), '9');
    QCOMPARE(m_fx.field(open)->text(), QStringLiteral("9"));
    QTest::keyClick(map(), '7');
    QCOMPARE(m_fx.field(open)->text(), QStringLiteral("7"));
    QTest::keyClick(map(), Qt::Key_Delete);
    QVERIFY(m_fx.field(open)->text().isEmpty());
}

// In the map the givens are bold and the player's digits are not; both read on their cells
// (4.5:1).
void CandidateMapTest::givensStandApart() {
    map()->resize(400, 400);
    Puzzle puzzle{};
    puzzle[0] = 5;
    m_fx.window()->enterPuzzle(puzzle);
    m_fx.click({5, 5});
    WindowFixture::keys(QStringLiteral("5 Right"));
    QCOMPARE(map()->shown(0, 0), QStringLiteral("F5"));
    QCOMPARE(map()->shown(4, 4), QStringLiteral("F5"));
    QImage image = map()->grab().toImage();
    qreal dpr = image.devicePixelRatio();
    auto ink = [&](int row, int col, double* best) {
        QRect r = map()->cellRect(row, col).adjusted(4, 4, -4, -4).toAlignedRect();
        r = QRect(r.topLeft() * dpr, r.size() * dpr);
        QColor fill = image.pixelColor(r.topLeft());
        int count = 0;
        *best = 1;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                double c = contrastRatio(fill, image.pixelColor(x, y));
                *best = std::max(*best, c);
                count += c > 2;
            }
        }
        return count;
    };
    double givenContrast = 0;
    double ownContrast = 0;
    int given = ink(0, 0, &givenContrast);
    int own = ink(4, 4, &ownContrast);
    QVERIFY2(given > own * 1.15, qPrintable(QStringLiteral("%1 %2").arg(given).arg(own)));
    QVERIFY(givenContrast >= 4.5);
    QVERIFY(ownContrast >= 4.5);
}

// With no place in the settings, the map opens with candidates at least as tall as the grid's
// digits where the screen has room for it, and within the screen's available area always (at
// any scale, on a small screen too).
void CandidateMapTest::opensReadableOnScreen() {
    map()->setOpen(false);
    QSettings().remove(QStringLiteral("candidateMap/geometry"));
    map()->setOpen(true);
    QTRY_VERIFY(map()->isVisible());
    QRect area = map()->screen()->availableGeometry();
    int digits = QFontInfo(m_fx.field({1, 1})->font()).pixelSize();
    int side = CandidateMap::readableSide(m_fx.field({1, 1})->font());
    QTRY_VERIFY2(area.contains(map()->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                .arg(map()->frameGeometry().x())
                                .arg(map()->frameGeometry().y())
                                .arg(map()->frameGeometry().width())
                                .arg(map()->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
    if (side + 60 <= area.height()) {
        QVERIFY2(map()->candidatePixels() >= digits,
                 qPrintable(QStringLiteral("%1 < %2").arg(map()->candidatePixels()).arg(digits)));
    } else {
        // As large as the screen leaves room for.
        QVERIFY(map()->frameGeometry().height() >= area.height() - 2);
    }
}

// A right click on a candidate removes it as the player's mark, and on its place again restores
// it; anywhere else, and from the keyboard, the context menu lists the map's keys and the
// commands that work in it.
void CandidateMapTest::rightClickMarksAndMenuListsKeys() {
    auto rightClick = [this](int row, int col, int digit) {
        QRectF r = map()->cellRect(row, col);
        QPointF at(r.left() + r.width() * ((digit - 1) % 3 * 2 + 1) / 6,
                   r.top() + r.height() * ((digit - 1) / 3 * 2 + 1) / 6);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at.toPoint(),
                            map()->mapToGlobal(at.toPoint()));
        QApplication::sendEvent(map(), &e);
    };
    std::size_t steps = m_fx.window()->session().history().steps();
    rightClick(2, 6, 8);
    QCOMPARE(map()->shown(2, 6), QStringLiteral(".12345679-8@"));
    QCOMPARE(m_fx.window()->focusWidget(), m_fx.field({3, 7}));
    QCOMPARE(m_fx.window()->session().history().steps(), steps + 1);
    rightClick(2, 6, 8);
    QCOMPARE(map()->shown(2, 6), QStringLiteral(".123456789@"));

    auto seen = readNextMenu(nullptr);
    QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(5, 5),
                        map()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(map(), &e);
    QTRY_VERIFY(!seen->isEmpty());
    QStringList shown = shownOf(*seen);
    for (const CandidateMap::Key& k : CandidateMap::keyList()) {
        QVERIFY2(shown.contains(k.what + '\t' + k.keys), qPrintable(shown.join('|')));
    }
    QVERIFY(shown.contains(menuEntry(m_fx.window()->commands().undo)));
    QVERIFY(shown.contains(menuEntry(m_fx.window()->commands().map)));
}

void CandidateMapTest::showsAStep_data() {
    QTest::addColumn<QString>("grid");  // as the replay's `grid` command gives it
    QTest::addColumn<QString>("technique");
    // What each cell the step marks shows at Whole after the board's own: "row col marks"
    // (1-based), separated by "|".
    QTest::addColumn<QString>("marks");

    // The positions of tests/steps/ where each first fires.
    QString empty(81, '.');
    QTest::newRow("hidden single")
        << ".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6..."
        << "hidden-single"
        << "5 9 +Placed=1";
    QTest::newRow("naked pair") << empty +
                                       " 132 232 332 532 632 832 932 138 238 338 538 638 838 938"
                                << "naked-pair"
                                << "3 1 !47|3 2 +Subset|3 3 !47|3 4 !47|3 5 !47|3 6 !47|3 7 !47|"
                                   "3 8 +Subset|3 9 !47";
    QTest::newRow("finned x-wing") << empty + " 311 313 314 315 316 318 319 361 363 364 365 366"
                                   << "finned-x-wing"
                                   << "1 2 +Body|1 7 +Body|4 7 !3|5 7 !3|6 2 +Body|6 7 +Body|"
                                      "6 8 +Fin|6 9 +Fin";
    QTest::newRow("x-chain")
        << ".+8+1.3+7.+427..4+8..+1..3+4+2+1.+89+7.6+7+12+4...8+1..+6+37.+4.+4.+8+7.1..4.+37.1...+"
           "1+"
           "7+86.+2.35...+3.8.+7+1 923 941 547 349 961 969 278 679 993 697 997"
        << "x-chain"
        << "1 4 +ColorB|3 1 +ColorB|3 6 +ColorA|4 1 +ColorA|4 8 +ColorB|5 4 +ColorA|5 8 !5";
}

// A step's pattern over the board: at Whole each cell's roles, what it eliminates and places;
// at Cells the same cells tinted and nothing else; at Name nothing. Taken off, the map is
// drawn as it was, to the pixel.
void CandidateMapTest::showsAStep() {
    QFETCH(QString, grid);
    QFETCH(QString, technique);
    QFETCH(QString, marks);

    std::string error;
    std::optional<solve::GridCommand> command = solve::readGridCommand(grid.toStdString(), error);
    QVERIFY2(command, error.c_str());
    auto& session = const_cast<Session&>(m_fx.window()->session());
    session.enterPosition(*command);
    map()->resize(450, 450);
    map()->refresh();
    std::optional<solve::Step> step =
        solve::firstStepOf(session.position(), solve::techniqueIndex(technique.toStdString()));
    QVERIFY(step);

    auto shownAll = [this] {
        QStringList out;
        for (int k = 0; k < 81; ++k) {
            out << map()->shown(k / 9, k % 9);
        }
        return out;
    };
    QStringList plain = shownAll();
    QImage before = map()->grab().toImage();

    map()->showStep(*step, HintDetail::Whole);
    QVERIFY(map()->showsStep());
    QStringList got;
    for (int k = 0; k < 81; ++k) {
        QString s = map()->shown(k / 9, k % 9);
        QVERIFY(s.startsWith(plain[k]));
        if (s != plain[k]) {
            got << QStringLiteral("%1 %2 %3")
                       .arg(k / 9 + 1)
                       .arg(k % 9 + 1)
                       .arg(s.mid(plain[k].size()));
        }
    }
    QCOMPARE(got.join('|'), marks);
    QVERIFY(map()->grab().toImage() != before);
    map()->clearStep();
    QVERIFY(!map()->showsStep());
    QCOMPARE(shownAll(), plain);
    QVERIFY(map()->grab().toImage() == before);

    // At Cells, the cells with a role tinted, no more.
    map()->showStep(*step, HintDetail::Cells);
    QStringList cells;
    for (const QString& m : got) {
        QStringList parts = m.split(' ');
        if (parts[2].startsWith('+')) {
            cells << parts[0] + ' ' + parts[1] + " #";
        }
    }
    QStringList tinted;
    for (int k = 0; k < 81; ++k) {
        QString s = map()->shown(k / 9, k % 9);
        if (s != plain[k]) {
            tinted << QStringLiteral("%1 %2 %3")
                          .arg(k / 9 + 1)
                          .arg(k % 9 + 1)
                          .arg(s.mid(plain[k].size()));
        }
    }
    QCOMPARE(tinted, cells);
    QVERIFY(map()->grab().toImage() != before);
    map()->clearStep();
    QVERIFY(map()->grab().toImage() == before);

    map()->showStep(*step, HintDetail::Name);
    QVERIFY(!map()->showsStep());
    QCOMPARE(shownAll(), plain);
    QVERIFY(map()->grab().toImage() == before);
    map()->clearStep();
}

// Every role's candidates and the eliminated ones read (4.5:1) on every role's tint and on the
// base, in the light palette and the dark one.
void CandidateMapTest::stepColoursRead() {
    for (bool dark : {false, true}) {
        QColor base = dark ? QColor(35, 35, 35) : QColor(Qt::white);
        QList<QPair<QString, QColor>> fills{{QStringLiteral("base"), base}};
        QList<QPair<QString, QColor>> inks{{QStringLiteral("eliminated"), eliminatedInk(dark)}};
        for (solve::Role role : allRoles()) {
            fills.append({roleName(role), roleColours(role, dark).fill});
            inks.append({roleName(role), roleColours(role, dark).ink});
        }
        double least = 21;
        for (const auto& [inkName, ink] : inks) {
            for (const auto& [fillName, fill] : fills) {
                double c = contrastRatio(ink, fill);
                least = std::min(least, c);
                QVERIFY2(c >= 4.5, qPrintable(QStringLiteral("%1 %2 on %3: %4")
                                                  .arg(dark ? "dark" : "light", inkName, fillName)
                                                  .arg(c)));
            }
        }
        qInfo("%s: %.2f:1 at the least", dark ? "dark" : "light", least);
    }
}

QTEST_MAIN(CandidateMapTest)
#include "candidate_map_test.moc"
