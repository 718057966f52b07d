// SPDX-License-Identifier: MIT
// The main window and the About box on the offscreen platform: keys and mouse as a user
// gives them, the captions, the cell colours as painted, the system menu and help.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/contrast.h"
#include "platform/field_style.h"
#include "tests/support/positions.h"
#include "tests/support/window_fixture.h"
#include "ui/about_dlg.h"
#include "ui/arguments.h"
#include "ui/help_window.h"
#include "ui/why_panel.h"
#include "ui/xolvik_app.h"

namespace {

// Takes out every translation installed, the program's and Qt's.
void removeTranslations() {
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

QString emptyCaption(Cell c) {
    return QStringLiteral("Xolvik [%1,%2]=123456789").arg(c.row).arg(c.col);
}

// The first row of `image` holding a pixel that is not fully transparent (its height when none).
int firstPaintedRow(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return y;
            }
        }
    }
    return image.height();
}

// How many of the image's pixels have the colour `rgb` (alpha not compared).
int countColour(const QImage& image, QRgb rgb) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += (image.pixel(x, y) | 0xFF000000) == (rgb | 0xFF000000);
        }
    }
    return n;
}

}  // namespace

Q_DECLARE_METATYPE(Cell)

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_fx.initTestCase(); }
    void cleanupTestCase() { m_fx.cleanupTestCase(); }
    void init() { m_fx.open(); }
    void cleanup() { m_fx.close(); }

    void typing_data();
    void typing();
    void everyFieldReachesItsCell();
    void clickSelectsTheDigit();
    void colours_data();
    void colours();
    void selectionHiddenWithoutTheFocus();
    void textReadsOnItsFill_data();
    void textReadsOnItsFill();
    void navigation_data();
    void navigation();
    void keyGoesToTheFieldLeftBehind();
    void edgeKeysKeepTheCaption_data();
    void edgeKeysKeepTheCaption();
    void enterAndEscapeKeepTheWindow_data();
    void enterAndEscapeKeepTheWindow();
    void systemMenu_data();
    void systemMenu();
    void aboutFromAFieldsMenu();
    void fieldUndo_data();
    void fieldUndo();
    void fieldMenuFollowsTheLanguage();
    void englishWhereTheDesktopIsEnglish_data();
    void englishWhereTheDesktopIsEnglish();
    void accessKeysDifferInEachMenu_data();
    void accessKeysDifferInEachMenu();
    void aboutBox_data();
    void aboutBox();
    void help_data();
    void help();
    void manualPageListsEveryKey();
    void closeEndsTheProgram_data();
    void closeEndsTheProgram();
    void gridAsSeen();
    void boxFramesAboveTheirFirstRow();
    void boxFramesStandOutInADarkPalette();
    void styleAskedFor_data();
    void styleAskedFor();
    void windowPublishesItsIcon();
    void statusLineCutsWhatDoesNotFit_data();
    void fieldsCopiedAsDrawn_data();
    void fieldsCopiedAsDrawn();
    void statusLineCutsWhatDoesNotFit();

private:
    CXolvikDlg* window() const { return m_fx.window(); }
    QString caption() const { return m_fx.caption(); }
    QLineEdit* field(Cell c) const { return m_fx.field(c); }
    void click(Cell c) { m_fx.click(c); }
    const Cel& cel(Cell c) const { return m_fx.cel(c); }
    void keys(const QString& sequence) { WindowFixture::keys(sequence); }
    static QColor paintedColour(QWidget* w);

    WindowFixture m_fx;
};

// The colour most of the widget's pixels have: a field's background, whatever its frame,
// text, caret and selection cover.
QColor WindowTest::paintedColour(QWidget* w) {
    QImage image = w->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y) | 0xFF000000];
        }
    }
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](auto& a, auto& b) { return a.second < b.second; });
    return QColor(most->first);
}

// ---- typing

const char* const kRowOfEight = positions::kRowOfEightKeys;

void WindowTest::typing_data() {
    QTest::addColumn<Cell>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("texts");  // "R C TEXT": field (R, C) holds TEXT

    QTest::newRow("digit in an empty cell") << Cell{3, 5} << "7"
                                            << "Xolvik [3,5]=<7>" << QStringList{"3 5 7", "3 6 "};
    QTest::newRow("eight digits calculate the ninth")
        << Cell{1, 1} << QString(kRowOfEight) + " Right"
        << "Xolvik [1,9]=9" << QStringList{"1 8 8", "1 9 9"};
    QTest::newRow("deleting a calculated digit brings it back")
        << Cell{1, 1} << QString(kRowOfEight) + " Right BS"
        << "Xolvik [1,9]=9" << QStringList{"1 9 9"};
    QTest::newRow("deleting a typed digit rebuilds")
        << Cell{1, 1} << QString(kRowOfEight) + " Left Left Left Left Left Left Left BS"
        << "Xolvik [1,1]=19" << QStringList{"1 1 ", "1 2 2", "1 9 "};
    QTest::newRow("a letter turns red and keeps the candidates")
        << Cell{5, 5} << "x"
        << "Xolvik [5,5]=123456789" << QStringList{"5 5 x"};
    QTest::newRow("a conflict leaves the caption")
        << Cell{1, 1} << "5 Right Right Right Right Right 5"
        << "Xolvik [1,6]=12346789" << QStringList{"1 1 5", "1 6 5"};
    QTest::newRow("a second character is rejected") << Cell{1, 1} << "5 6"
                                                    << "Xolvik [1,1]=5" << QStringList{"1 1 56"};
    QTest::newRow("delete empties the cell") << Cell{2, 2} << "4 Home Del"
                                             << "Xolvik [2,2]=123456789" << QStringList{"2 2 "};
    QTest::newRow("backspace after a typed digit")
        << Cell{2, 2} << "4 BS"
        << "Xolvik [2,2]=123456789" << QStringList{"2 2 "};
    QTest::newRow("pasted digit") << Cell{4, 4} << "C-V"
                                  << "Xolvik [4,4]=<6>" << QStringList{"4 4 6"};
    QTest::newRow("input method commits a digit") << Cell{6, 7} << "IM:8"
                                                  << "Xolvik [6,7]=<8>" << QStringList{"6 7 8"};
    QTest::newRow("full-width digit is rejected")
        << Cell{6, 7} << "IM:８"
        << "Xolvik [6,7]=123456789" << QStringList{"6 7 ８"};
}

void WindowTest::typing() {
    QFETCH(Cell, start);
    QFETCH(QString, keys);
    QFETCH(QString, caption);
    QFETCH(QStringList, texts);

    QGuiApplication::clipboard()->setText(QStringLiteral("6"));
    click(start);
    this->keys(keys);
    QCOMPARE(this->caption(), caption);
    for (const QString& t : texts) {
        QStringList parts = t.split(' ');
        QCOMPARE(field({parts[0].toInt(), parts[1].toInt()})->text(), parts.value(2));
    }
    QCOMPARE(window()->statusText(), caption);  // the status line says the same
}

// A click that brings the focus to a field selects its text, as the arrow keys do: a digit
// typed then replaces the one there, a calculated one too; a click inside the focused field
// places the caret, and a second character typed there is rejected as ever.
void WindowTest::clickSelectsTheDigit() {
    click({1, 1});
    keys(QString(kRowOfEight));
    QCOMPARE(cel({1, 9}).stat, STAT_CALC);
    click({1, 9});
    keys(QStringLiteral("9"));
    QCOMPARE(field({1, 9})->text(), QStringLiteral("9"));
    QCOMPARE(cel({1, 9}).stat, STAT_FIX);
    QCOMPARE(caption(), QStringLiteral("Xolvik [1,9]=<9>"));
    click({1, 3});
    keys(QStringLiteral("3"));
    QCOMPARE(field({1, 3})->text(), QStringLiteral("3"));
    QCOMPARE(cel({1, 3}).stat, STAT_FIX);
    click({1, 3});
    keys(QStringLiteral("3"));
    QCOMPARE(field({1, 3})->text(), QStringLiteral("33"));
    QCOMPARE(cel({1, 3}).stat, STAT_ERR);
}

// Each field reaches its own cell: focus, a typed digit and its deletion each show that
// cell's caption.
void WindowTest::everyFieldReachesItsCell() {
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            click({r, c});
            QCOMPARE(caption(), emptyCaption({r, c}));
            QTest::keyClick(field({r, c}), '3');
            QCOMPARE(caption(), QStringLiteral("Xolvik [%1,%2]=<3>").arg(r).arg(c));
            QTest::keyClick(field({r, c}), Qt::Key_Backspace);
            QCOMPARE(caption(), emptyCaption({r, c}));
        }
    }
}

// ---- colours

void WindowTest::colours_data() {
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<QColor>("colour");  // invalid: the system's field colour

    QTest::newRow("typed cell") << Cell{1, 1} << QColor();
    QTest::newRow("calculated cell") << Cell{1, 9} << QColor(100, 100, 255);
    QTest::newRow("cell in error") << Cell{5, 5} << QColor(255, 100, 100);
    QTest::newRow("empty cell") << Cell{9, 9} << QColor();
}

void WindowTest::colours() {
    QFETCH(Cell, cell);
    QFETCH(QColor, colour);

    keys(kRowOfEight);
    click({5, 5});
    keys("x");
    QLineEdit* f = field(cell);
    QColor expected = colour.isValid() ? colour : f->palette().color(QPalette::Base);
    QCOMPARE(paintedColour(f), expected);
    // The text colour never changes.
    QCOMPARE(f->palette().color(QPalette::Text), window()->palette().color(QPalette::Text));
}

// A red field the pass selects while another has the focus keeps its selection hidden, as a
// classic entry field does: it shows its fill and text, not the highlight.
void WindowTest::selectionHiddenWithoutTheFocus() {
    keys(kRowOfEight);
    click({1, 9});
    keys("C-A 3");  // the rebuild turns the 3 of row 1, column 3 red and selects it
    QLineEdit* red = field({1, 3});
    QCOMPARE(red->selectedText(), QStringLiteral("3"));
    QRgb highlight = window()->palette().color(QPalette::Highlight).rgb() | 0xFF000000;
    QImage image = red->grab().toImage();
    QCOMPARE(countColour(image, highlight), 0);
    QCOMPARE(paintedColour(red), QColor(255, 100, 100));
    // The field a selection waited in shows it once it has the focus, and hides it again when
    // the focus goes elsewhere and comes back to a selection made meanwhile.
    for (int pass = 0; pass < 2; ++pass) {
        red->setFocus();
        red->setSelection(0, 1);
        QVERIFY(countColour(red->grab().toImage(), highlight) > 0);
        field({1, 9})->setFocus();
        red->setSelection(0, 1);
        QCOMPARE(countColour(red->grab().toImage(), highlight), 0);
    }
}

// WCAG 2's contrast ratio of two colours.
static double contrastRatio(const QColor& a, const QColor& b) {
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

// A red or blue field's text reads on its fill (4.5:1) in a dark palette as in the light
// one, where it keeps the palette's own colour.
void WindowTest::textReadsOnItsFill_data() {
    QTest::addColumn<bool>("dark");

    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void WindowTest::textReadsOnItsFill() {
    QFETCH(bool, dark);

    if (dark) {
        // A dark desktop palette, as a platform theme gives the window.
        QPalette p = window()->palette();
        for (auto [role, colour] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                    {QPalette::Base, QColor(35, 35, 35)},
                                    {QPalette::Button, QColor(53, 53, 53)},
                                    {QPalette::WindowText, QColor(Qt::white)},
                                    {QPalette::Text, QColor(Qt::white)},
                                    {QPalette::ButtonText, QColor(Qt::white)}}) {
            p.setColor(role, colour);
        }
        window()->setPalette(p);
    }
    keys(kRowOfEight);
    click({5, 5});
    keys("x");
    click({9, 9});
    for (Cell c : {Cell{1, 9}, Cell{5, 5}}) {
        QLineEdit* f = field(c);
        QColor text = f->palette().color(QPalette::Text);
        QColor fill = paintedColour(f);
        QVERIFY2(contrastRatio(text, fill) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2").arg(text.name(), fill.name())));
        if (!dark) {
            QCOMPARE(text, window()->palette().color(QPalette::Text));
        }
    }
}

// ---- keys that move the focus

void WindowTest::navigation_data() {
    QTest::addColumn<Cell>("start");  // clicked with the mouse
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Cell>("end");

    QTest::newRow("up on the top row stays") << Cell{1, 4} << "Up" << Cell{1, 4};
    QTest::newRow("left on the left edge stays") << Cell{5, 1} << "Left" << Cell{5, 1};
    QTest::newRow("right on the right edge stays") << Cell{2, 9} << "Right" << Cell{2, 9};
    QTest::newRow("down on the bottom row stays") << Cell{9, 5} << "Down" << Cell{9, 5};
    QTest::newRow("no wrap at the corner") << Cell{9, 9} << "Right Down" << Cell{9, 9};
    QTest::newRow("right into the next box") << Cell{1, 3} << "Right" << Cell{1, 4};
    QTest::newRow("down into the next box") << Cell{3, 2} << "Down" << Cell{4, 2};
    QTest::newRow("left into the previous box") << Cell{4, 7} << "Left" << Cell{4, 6};
    QTest::newRow("up into the previous box") << Cell{7, 9} << "Up" << Cell{6, 9};
    QTest::newRow("shift and ctrl arrows move too") << Cell{1, 1} << "S-Right C-Down" << Cell{2, 2};
    QTest::newRow("arrows start from the clicked cell") << Cell{7, 7} << "Up Left" << Cell{6, 6};
    QTest::newRow("tab stays inside the box") << Cell{1, 3} << "Tab" << Cell{2, 1};
    QTest::newRow("tab leaves the box at its end") << Cell{3, 3} << "Tab" << Cell{1, 4};
    QTest::newRow("tab wraps after the last field") << Cell{9, 9} << "Tab" << Cell{1, 1};
    QTest::newRow("shift tab goes back a box") << Cell{1, 4} << "Backtab" << Cell{3, 3};
    QTest::newRow("shift tab wraps before the first") << Cell{1, 1} << "Backtab" << Cell{9, 9};
    QTest::newRow("arrows start from the tabbed cell") << Cell{1, 3} << "Tab Right" << Cell{2, 2};
}

void WindowTest::navigation() {
    QFETCH(Cell, start);
    QFETCH(QString, keys);
    QFETCH(Cell, end);

    click(start);
    this->keys(keys);
    QCOMPARE(QApplication::focusWidget(), field(end));
    QCOMPARE(caption(), emptyCaption(end));
    QCOMPARE(window()->session().board().curRow(), end.row - 1);
    QCOMPARE(window()->session().board().curCol(), end.col - 1);
}

// The arrow key itself is still delivered to the field it was pressed in: its caret moves.
void WindowTest::keyGoesToTheFieldLeftBehind() {
    click({1, 2});
    keys("5");
    QCOMPARE(field({1, 2})->cursorPosition(), 1);
    keys("Left");
    QCOMPARE(QApplication::focusWidget(), field({1, 1}));
    QCOMPARE(field({1, 2})->cursorPosition(), 0);
}

// An arrow key that cannot move focuses the same field again: no focus notification, so
// the caption of a failed trial stays; the field's text is selected again.
void WindowTest::edgeKeysKeepTheCaption_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<QString>("selected");  // in the field, once the key itself has arrived

    // Up means nothing to the field; Right ends the selection at the caret.
    QTest::newRow("up on the top row") << "Up" << true << "3";
    QTest::newRow("right on the right edge") << "Right" << true << "";
    QTest::newRow("left moves on") << "Left" << false << "";
}

void WindowTest::edgeKeysKeepTheCaption() {
    QFETCH(QString, key);
    QFETCH(bool, stays);
    QFETCH(QString, selected);

    const QString failed = QStringLiteral("Xolvik TryNG[1,6]=5\n");
    keys("5 Right Right Right Right Right 5 Right Right Right 3");
    QCOMPARE(caption(), failed);
    QCOMPARE(window()->statusText(), QStringLiteral("Xolvik TryNG[1,6]=5"));   // no newline
    QCOMPARE(window()->windowTitle(), QStringLiteral("Xolvik TryNG[1,6]=5"));  // nor here
    keys("End " + key);
    QCOMPARE(caption() == failed, stays);
    QCOMPARE(field({1, 9})->selectedText(), selected);
}

void WindowTest::enterAndEscapeKeepTheWindow_data() {
    QTest::addColumn<QString>("keys");
    QTest::newRow("enter in an empty field") << "Enter";
    QTest::newRow("escape in an empty field") << "Escape";
    QTest::newRow("enter after a digit") << "5 Enter";
    QTest::newRow("escape after a digit") << "5 Escape";
}

void WindowTest::enterAndEscapeKeepTheWindow() {
    QFETCH(QString, keys);
    this->keys(keys);
    QVERIFY(window()->isVisible());
    QCOMPARE(QApplication::focusWidget(), field({1, 1}));
    QCOMPARE(field({1, 1})->text(), keys.startsWith('5') ? QStringLiteral("5") : QString());
}

// ---- the system menu and the About box

void WindowTest::systemMenu_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("system");  // false: the field's own context menu

    QTest::newRow("alt space") << "alt space" << true;
    QTest::newRow("right click on the background") << "background" << true;
    QTest::newRow("right click on a box frame") << "frame" << true;
    QTest::newRow("right click on a field") << "field" << false;
    QTest::newRow("menu key in a field") << "menu key" << false;
    QTest::newRow("shift f10 in a field") << "shift f10" << false;
}

void WindowTest::systemMenu() {
    QFETCH(QString, how);
    QFETCH(bool, system);

    auto seen = readNextMenu(window());
    QLineEdit* first = field({1, 1});
    QPoint frame = first->geometry().topLeft() - QPoint(2, 2);  // inside box 1, off the field
    // Mouse clicks through the window system, which turns a right click into a context
    // menu request for the widget under the pointer.
    QWindow* handle = window()->windowHandle();
    if (how == "alt space") {
        keys("A-Space");
    } else if (how == "background") {
        QTest::mouseClick(handle, Qt::RightButton, {}, QPoint(2, 2));
    } else if (how == "frame") {
        QTest::mouseClick(handle, Qt::RightButton, {}, frame);
    } else if (how == "menu key") {
        keys("Menu");
    } else if (how == "shift f10") {
        keys("S-F10");
    } else {
        QTest::mouseClick(handle, Qt::RightButton, {}, first->geometry().center());
    }
    QTRY_VERIFY(!seen->isEmpty());
    QStringList entries = shownOf(*seen);
    const QString about = QStringLiteral("バージョン情報 Xolvik(&A)...");
    if (system) {
        // Close first, About last after a separator; the puzzle entries between.
        QCOMPARE(entries.first(), QStringLiteral("閉じる(&L)\tAlt+F4"));
        QCOMPARE(entries.mid(entries.size() - 2), (QStringList{"-", about}));
        QCOMPARE(caption(), emptyCaption({1, 1}));  // the popup moved no focus
    } else {
        // The field's own entries (Undo, Cut, Copy...), then the window menu's.
        QVERIFY(entries.size() > 4);
        int close = static_cast<int>(entries.indexOf(QStringLiteral("閉じる(&L)\tAlt+F4")));
        QVERIFY(close > 1);
        QCOMPARE(entries[close - 1], QStringLiteral("-"));
        QCOMPARE(entries.mid(entries.size() - 2), (QStringList{"-", about}));
    }
}

// The About box from a field's context menu, as a user without the window menu finds it.
void WindowTest::aboutFromAFieldsMenu() {
    QString title;
    whenOpened(window(), [&](QWidget* popup) {
        whenOpened(popup, [&](QWidget* about) {
            title = about->windowTitle();
            QTest::keyClick(about->findChild<QPushButton*>(), Qt::Key_Escape);
        });
        auto* menu = qobject_cast<QMenu*>(popup);
        QVERIFY(menu);
        menu->actions().last()->trigger();
        menu->close();
    });
    keys("Menu");
    QTRY_COMPARE(title, QStringLiteral("バージョン情報 Xolvik"));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(caption(), emptyCaption({1, 1}));
}

// A field keeps one level of undo: Ctrl+Z swaps the text with the one before the last edit,
// and again swaps it back. The context menu's Undo is enabled when there is one; the menu
// offers no Redo, which the second undo is.
void WindowTest::fieldUndo_data() {
    QTest::addColumn<QString>("keys");  // in the field at row 3, column 3
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("undo");  // the context menu's Undo enabled

    QTest::newRow("nothing typed") << ""
                                   << "" << false;
    QTest::newRow("digit") << "4"
                           << "4" << true;
    QTest::newRow("digit undone") << "4 C-Z"
                                  << "" << true;
    QTest::newRow("digit undone and redone") << "4 C-Z C-Z"
                                             << "4" << true;
    QTest::newRow("backspace undone") << "4 BS C-Z"
                                      << "4" << true;
    QTest::newRow("backspace undone and redone") << "4 BS C-Z C-Z"
                                                 << "" << true;
}

void WindowTest::fieldUndo() {
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(bool, undo);

    click({3, 3});
    this->keys(keys);
    QCOMPARE(field({3, 3})->text(), text);
    QCOMPARE(caption(), text.isEmpty() ? emptyCaption({3, 3}) : "Xolvik [3,3]=<" + text + ">");
    auto seen = readNextMenu(window());
    this->keys("Menu");
    QTRY_VERIFY(!seen->isEmpty());
    QStringList entries;
    bool undoEnabled = !undo;
    for (const SeenEntry& e : *seen) {
        if (e.visible) {
            entries << e.shown;
        }
        if (e.name == QLatin1String("edit-undo")) {
            undoEnabled = e.enabled;
        }
    }
    QCOMPARE(undoEnabled, undo);
    for (const QString& e : entries) {
        QVERIFY2(!e.contains(QStringLiteral("Redo")) && !e.contains(QStringLiteral("Shift+Z")),
                 qPrintable(entries.join('|')));
    }
}

// With the user's language Japanese, the field's own entries are Qt's Japanese ones.
void WindowTest::fieldMenuFollowsTheLanguage() {
    QVERIFY(loadQtTranslations(*qApp, QLocale(QLocale::Japanese, QLocale::Japan)));
    auto seen = readNextMenu(window());
    keys("Menu");
    QTRY_VERIFY(!seen->isEmpty());
    removeTranslations();
    QStringList entries;
    for (const SeenEntry& e : *seen) {
        entries << e.text;
    }
    QVERIFY2(!entries.first().contains(QStringLiteral("Undo")), qPrintable(entries.join('|')));
    QVERIFY2(entries.first().contains(QStringLiteral("元に戻す")), qPrintable(entries.join('|')));
}

void WindowTest::englishWhereTheDesktopIsEnglish_data() {
    QTest::addColumn<QLocale>("desktop");
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << true;
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << true;
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << false;
    QTest::newRow("C") << QLocale::c() << false;
}

// The menus, the About box and the fields' names in English where the desktop's language is
// English; elsewhere the program's own Japanese texts.
void WindowTest::englishWhereTheDesktopIsEnglish() {
    QFETCH(QLocale, desktop);
    QFETCH(bool, english);

    m_fx.close();
    QCOMPARE(loadOwnTranslation(*qApp, desktop), english);
    m_fx.open();
    QStringList entries;
    whenOpened(window(), [&](QWidget* popup) {
        for (QAction* a : popup->actions()) {
            entries << menuEntry(a);
        }
        popup->close();
    });
    keys("A-Space");
    QTRY_VERIFY(!entries.isEmpty());
    QString name = field({2, 3})->accessibleName();
    CAboutDlg about(window());
    removeTranslations();
    if (english) {
        QCOMPARE(entries.first(), QStringLiteral("C&lose\tAlt+F4"));
        QCOMPARE(entries.last(), QStringLiteral("&About Xolvik..."));
        QCOMPARE(name, QStringLiteral("Row 2, column 3"));
        QCOMPARE(about.windowTitle(), QStringLiteral("About Xolvik"));
    } else {
        QCOMPARE(entries.first(), QStringLiteral("閉じる(&L)\tAlt+F4"));
        QCOMPARE(entries.last(), QStringLiteral("バージョン情報 Xolvik(&A)..."));
        QCOMPARE(name, QStringLiteral("2 行 3 列"));
        QCOMPARE(about.windowTitle(), QStringLiteral("バージョン情報 Xolvik"));
    }
}

void WindowTest::accessKeysDifferInEachMenu_data() {
    QTest::addColumn<QLocale>("desktop");
    QTest::addColumn<QString>("how");
    for (QLocale locale : {QLocale(QLocale::Japanese, QLocale::Japan),
                           QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QString language = QLocale::languageToString(locale.language());
        QTest::newRow(qPrintable(language + ", window menu")) << locale << "A-Space";
        QTest::newRow(qPrintable(language + ", a field's menu")) << locale << "Menu";
    }
}

// In each menu, the window menu and a field's (its own entries with the window's), no two
// entries share an access key, in either language.
void WindowTest::accessKeysDifferInEachMenu() {
    QFETCH(QLocale, desktop);
    QFETCH(QString, how);

    m_fx.close();
    loadOwnTranslation(*qApp, desktop);
    loadQtTranslations(*qApp, desktop);
    m_fx.open();
    auto seen = readNextMenu(window());
    keys(how);
    QTRY_VERIFY(!seen->isEmpty());
    removeTranslations();
    QList<QStringList> menus{shownOf(*seen)};
    for (const SeenEntry& e : *seen) {
        if (!e.submenu.isEmpty()) {
            menus << e.submenu;
        }
    }
    // The window's entries, those of New Puzzle, the hint's detail and the levels.
    QCOMPARE(menus.size(), 4);
    for (const QStringList& menu : menus) {
        QMap<QChar, QString> keyOf;
        for (const QString& entry : menu) {
            qsizetype amp = entry.indexOf('&');
            if (amp < 0 || amp + 1 >= entry.size()) {
                continue;
            }
            QChar key = entry[amp + 1].toLower();
            QVERIFY2(!keyOf.contains(key), qPrintable(keyOf[key] + " and " + entry));
            keyOf[key] = entry;
        }
    }
}

void WindowTest::aboutBox_data() {
    QTest::addColumn<QString>("close");
    QTest::newRow("enter") << "Enter";
    QTest::newRow("escape") << "Escape";
    QTest::newRow("space on OK") << "Space";
    QTest::newRow("alt f4") << "A-F4";
    QTest::newRow("click on OK") << "click";
    QTest::newRow("window close button") << "close";
}

void WindowTest::aboutBox() {
    QFETCH(QString, close);

    QWidget* main = window();
    bool seen = false;
    whenOpened(main, [&](QWidget* popup) {
        whenOpened(popup, [&](QWidget* about) {
            seen = true;
            QCOMPARE(about->windowTitle(), QStringLiteral("バージョン情報 Xolvik"));
            QVERIFY(about->isModal());
            // A Wayland client neither places its windows nor learns where they are: the
            // compositor does.
            if (QGuiApplication::platformName() != QStringLiteral("wayland")) {
                QVERIFY(qAbs(about->geometry().center().x() - main->geometry().center().x()) <= 1);
                QVERIFY(qAbs(about->geometry().center().y() - main->geometry().center().y()) <= 1);
            }
            QStringList texts;
            for (QLabel* l : about->findChildren<QLabel*>()) {
                if (l->pixmap().isNull()) {
                    texts << l->text();
                } else {
                    QCOMPARE(l->pixmap().size(), QSize(32, 32));
                }
            }
            QVERIFY(texts.contains(QStringLiteral("Xolvik Version 1.0")));
            // A face that has the Japanese characters renders them.
            QVERIFY2(QStringList({"MS UI Gothic", "IPAPGothic", "IPAGothic"})
                         .contains(QFontInfo(about->font()).family()),
                     qPrintable(QFontInfo(about->font()).family()));
            auto* ok = about->findChild<QPushButton*>();
            QVERIFY(waitForActive(about));
            QCOMPARE(QApplication::focusWidget(), ok);
            if (close == "click") {
                QTest::mouseClick(ok, Qt::LeftButton);
            } else if (close == "close") {
                about->close();
            } else {
                keys(close);
            }
        });
        QTest::keyClick(popup, 'a');  // About's access key
    });
    keys("A-Space");
    QTRY_VERIFY(seen);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(main->isVisible());
}

// ---- help

void WindowTest::help_data() {
    QTest::addColumn<bool>("inAbout");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("opens");

    QTest::newRow("main window") << false << "F1" << true;
    QTest::newRow("about box") << true << "F1" << true;
    QTest::newRow("shift f1 asks nothing") << false << "S-F1" << false;
}

// F1 opens the help window over the window that has the keyboard: the grid's keys, and every
// command with its shortcut as the menus give them.
void WindowTest::help() {
    QFETCH(bool, inAbout);
    QFETCH(QString, key);
    QFETCH(bool, opens);

    QStringList rows;
    auto pressHelp = [&](QWidget* owner) {
        whenOpened(owner, [&](QWidget* w) {
            if (auto* help = qobject_cast<HelpWindow*>(w)) {
                QCOMPARE(help->parentWidget(), owner);
                for (QTreeWidgetItemIterator it(help->list()); *it; ++it) {
                    rows << (*it)->text(0) + '\t' + (*it)->text(1);
                }
                help->reject();
            }
        });
        keys(key);
    };
    if (inAbout) {
        QTimer::singleShot(0, [&] {
            whenOpened(window(), [&](QWidget* w) {
                QVERIFY(waitForActive(w));  // F1 goes to the About box's focus
                pressHelp(w);
                QTRY_VERIFY(!rows.isEmpty());
                QTest::keyClick(w->findChild<QPushButton*>(), Qt::Key_Escape);
            });
        });
        window()->commands().about->trigger();
        QTRY_VERIFY(!rows.isEmpty());
    } else {
        pressHelp(window());
    }
    if (!opens) {
        QTest::qWait(50);
        QVERIFY(rows.isEmpty());
        return;
    }
    QTRY_VERIFY(!rows.isEmpty());
    QVERIFY2(rows.contains(QStringLiteral("Ctrl+H\tヒント")), qPrintable(rows.join('\n')));
    QVERIFY(rows.contains(QStringLiteral("Ctrl+Alt+Z\t盤面の入力を元に戻す")));
    QVERIFY(rows.contains(QStringLiteral("\t新しい問題: 難しい")));
    QVERIFY(rows.contains(QStringLiteral("Esc\t新しい問題: 作成を中止")));
    QVERIFY(rows.contains(QStringLiteral("\t手助けの段階: 先読み")));
    QVERIFY(rows.contains(QStringLiteral("F1\tこのヘルプ")));
}

// ---- the modal loop

void WindowTest::closeEndsTheProgram_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("alt f4") << "alt f4";
    QTest::newRow("window close button") << "button";
    QTest::newRow("system menu close") << "menu";
}

// Each way of closing the window ends its event loop, as the program's (CXolvikApp::run)
// ends with it.
void WindowTest::closeEndsTheProgram() {
    QFETCH(QString, how);

    QEventLoop loop;
    connect(window(), &QDialog::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, [&] {
        QWidget* w = window();
        if (how == "alt f4") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
        } else if (how == "button") {
            w->close();
        } else {
            whenOpened(w, [](QWidget* popup) {
                QTest::keyClick(popup, 'l');  // Close's access key
            });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::AltModifier);
        }
    });
    QTimer::singleShot(10000, &loop, [&] { loop.exit(1); });
    QCOMPARE(loop.exec(), 0);
    QCOMPARE(window()->result(), int(QDialog::Rejected));
    QVERIFY(!window()->isVisible());
}

// The manual page's KEYS section names every command's shortcut, as the menus give it.
void WindowTest::manualPageListsEveryKey() {
    QFile page(QStringLiteral(XOLVIK_DESKTOP_DIR "/xolvik.6"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(page.readAll());
    qsizetype from = text.indexOf(QStringLiteral(".SH KEYS"));
    QString section = text.mid(from, text.indexOf(QStringLiteral(".SH "), from + 1) - from);
    // The page's words for the keys, its font changes and quotes left out.
    section.remove(QRegularExpression(QStringLiteral(R"(\\f[RPBI]|"|\\&)")));
    QStringList missing;
    for (const QAction* a : window()->actions()) {
        for (const QKeySequence& k : a->shortcuts()) {
            QString name = k.toString(QKeySequence::PortableText)
                               .replace(QStringLiteral("PgDown"), QStringLiteral("Page Down"))
                               .replace(QStringLiteral("PgUp"), QStringLiteral("Page Up"))
                               .replace(QStringLiteral("Ins"), QStringLiteral("Insert"))
                               .replace(QStringLiteral("Del"), QStringLiteral("Delete"))
                               .replace(QStringLiteral("Esc"), QStringLiteral("Escape"));
            if (!section.contains(name)) {
                missing << name;
            }
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
}

// ---- layout and painting

// The grid as a user sees it: nine rows and nine columns of fields of one size, each large
// enough for a digit in the window's font, the rows evenly spaced and wider gaps between the
// boxes' columns than inside them; the status line under the last row, within the boxes' width; a
// window that cannot be resized.
void WindowTest::gridAsSeen() {
    QVERIFY(window()->minimumSize() == window()->maximumSize());
    QFontMetrics fm = window()->fontMetrics();
    QSize size = field({1, 1})->size();
    QVERIFY(size.width() > fm.horizontalAdvance(QLatin1Char('8')) + 4);
    QVERIFY(size.height() >= fm.height());
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            QRect at = field({r, c})->geometry();
            QCOMPARE(at.size(), size);
            QCOMPARE(at.y(), field({r, 1})->y());  // rows straight
            // Columns straight but for box 7's first column and box 6's, a unit off the others.
            QVERIFY2(qAbs(at.x() - field({1, c})->x()) <= 2,
                     qPrintable(QString("%1,%2").arg(r).arg(c)));
            if (c > 1) {
                QVERIFY(field({r, c - 1})->geometry().right() < at.left());
            }
            if (r > 1) {
                QVERIFY(field({r - 1, c})->geometry().bottom() < at.top());
            }
        }
    }
    auto gapX = [&](int c) { return field({1, c + 1})->x() - field({1, c})->geometry().right(); };
    auto gapY = [&](int r) { return field({r + 1, 2})->y() - field({r, 2})->geometry().bottom(); };
    for (int inside : {1, 2, 4, 5, 7, 8}) {
        QVERIFY(gapX(3) > gapX(inside) && gapX(6) > gapX(inside));
        QVERIFY(qAbs(gapY(3) - gapY(inside)) <= 1 && qAbs(gapY(6) - gapY(inside)) <= 1);
    }
    auto* status = window()->findChild<StatusLine*>();
    QVERIFY(status && status->isVisible());
    QVERIFY(status->geometry().top() > field({9, 1})->geometry().bottom());
    QVERIFY(status->geometry().bottom() < window()->height());
    QVERIFY(status->geometry().left() < field({9, 1})->x());
    QVERIFY(status->geometry().right() > field({9, 9})->geometry().right());
    QVERIFY(status->height() >= fm.height());

    // Each field keeps its whole border and the boxes' frames run clear of the last pixel rows
    // of rows 3 and 6 (a box's top edge there showed in the gaps between the fields): those
    // rows, across the grid, look as those of the row above, at every device pixel ratio.
    QImage image = window()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    auto bottomEdge = [&](int row) {
        QRect r = field({row, 1})->geometry() | field({row, 9})->geometry();
        QList<QRgb> pixels;
        for (int dy = 1; dy <= 2; ++dy) {
            int y = qRound((r.bottom() + 1) * ratio) - dy;
            for (int x = qRound(r.left() * ratio); x < qRound((r.right() + 1) * ratio); ++x) {
                pixels << image.pixel(x, y);
            }
        }
        return pixels;
    };
    QCOMPARE(bottomEdge(3), bottomEdge(2));
    QCOMPARE(bottomEdge(6), bottomEdge(5));
}

// Each box's frame shows its top edge between the window's top (or the boxes above) and the
// box's first row of fields, where the classic look draws it, under Fusion as well (which
// leaves room for a title above a group box's frame and drew it across that row).
void WindowTest::boxFramesAboveTheirFirstRow() {
    // The window row of each box's top edge: the first row its frame paints, drawn alone.
    auto topEdges = [this] {
        QList<int> tops;
        for (int box = 0; box < 9; ++box) {
            QRect first = field({3 * (box / 3) + 1, 3 * (box % 3) + 1})->geometry();
            QWidget* frame = nullptr;
            for (QWidget* w :
                 window()->grid()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (w->isVisible() && !qobject_cast<QLineEdit*>(w) &&
                    w->geometry().contains(first)) {
                    frame = w;
                }
            }
            if (!frame) {
                return QList<int>{};
            }
            QImage image(frame->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            frame->render(&image, {}, {}, QWidget::DrawChildren);  // without a background
            tops << frame->y() + firstPaintedRow(image);
        }
        return tops;
    };
    QList<int> classic = topEdges();
    QCOMPARE(classic.size(), 9);
    auto restore = qScopeGuard(
        [] { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows"))); });
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QList<int> fusion = topEdges();
    QCOMPARE(fusion.size(), 9);
    for (int box = 0; box < 9; ++box) {
        int row = 3 * (box / 3) + 1;
        QVERIFY2(fusion[box] < field({row, 3 * (box % 3) + 1})->y(),
                 qPrintable(QStringLiteral("box %1").arg(box + 1)));
        if (row > 1) {
            QVERIFY(fusion[box] > field({row - 1, 1})->y());
        }
    }
    QCOMPARE(fusion, classic);
}

// In a dark palette the boxes' edges keep at least 3:1 against the window, as the edges of
// controls must; the etched shades of such a palette lie close to its window colour.
void WindowTest::boxFramesStandOutInADarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Dark, QColor(0x23, 0x23, 0x23));
    dark.setColor(QPalette::Light, QColor(0x45, 0x45, 0x45));
    dark.setColor(QPalette::Mid, QColor(0x38, 0x38, 0x38));
    QWidget* frame = nullptr;
    for (QWidget* w : window()->grid()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible() && !qobject_cast<QLineEdit*>(w) &&
            w->geometry().contains(field({1, 1})->geometry())) {
            frame = w;
        }
    }
    QVERIFY(frame);
    QPalette was = frame->palette();
    auto restore = qScopeGuard([&] { frame->setPalette(was); });
    frame->setPalette(dark);
    const qreal ratio = frame->devicePixelRatioF();
    QImage image(frame->size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(dark.color(QPalette::Window));
    frame->render(&image, {}, {}, QWidget::DrawChildren);
    // The left edge, at mid height: its most visible pixel.
    double best = 0;
    for (int x = 0; x < qRound(3 * ratio); ++x) {
        best = std::max(best, platform::contrast(image.pixelColor(x, image.height() / 2),
                                                 dark.color(QPalette::Window)));
    }
    QVERIFY2(best >= 3.0, qPrintable(QString::number(best)));
}

// What the window manager gets as the window's icon, at the small and the standard size: the
// picture the desktop's launcher shows too (the installed 16-pixel image).
void WindowTest::windowPublishesItsIcon() {
    QIcon icon = window()->windowHandle()->icon();
    QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    QImage installed(QStringLiteral(XOLVIK_DESKTOP_DIR "/xolvik-16.png"));
    QVERIFY(!installed.isNull());
    QCOMPARE(icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32),
             installed.convertToFormat(QImage::Format_ARGB32));
    // At 32 pixels each of the image's pixels is a square of four.
    QImage big = icon.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(big.scaled(16, 16), installed.convertToFormat(QImage::Format_ARGB32));
}

// ---- start-up

void WindowTest::styleAskedFor_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");  // QT_STYLE_OVERRIDE
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("kept");  // false: the classic look

    QTest::newRow("none") << QStringList{} << ""
                          << "" << false;
    QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << ""
                                   << "fusion" << true;
    QTest::newRow("--style=Fusion") << QStringList{"--style=Fusion"} << ""
                                    << "Fusion" << true;
    QTest::newRow("-style junk") << QStringList{"-style", "junk"} << ""
                                 << "junk" << false;
    QTest::newRow("-stylesheet x.qss") << QStringList{"-stylesheet", "x.qss"} << ""
                                       << "" << false;
    QTest::newRow("-stylesheet=x.qss") << QStringList{"-stylesheet=x.qss"} << ""
                                       << "" << false;
    QTest::newRow("after --") << QStringList{"--", "-style", "fusion"} << ""
                              << "" << false;
    QTest::newRow("QT_STYLE_OVERRIDE") << QStringList{} << "fusion"
                                       << "fusion" << true;
    QTest::newRow("QT_STYLE_OVERRIDE junk") << QStringList{} << "junk"
                                            << "junk" << false;
    QTest::newRow("argument before environment") << QStringList{"-style=windows"} << "fusion"
                                                 << "windows" << true;
}

// Only -style NAME and QT_STYLE_OVERRIDE choose a style, and only one that Qt has replaces the
// classic look.
void WindowTest::styleAskedFor() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(QString, asked);
    QFETCH(bool, kept);

    QList<QByteArray> bytes{"xolvik"};
    for (const QString& a : arguments) {
        bytes << a.toLocal8Bit();
    }
    std::vector<char*> argv;
    for (QByteArray& b : bytes) {
        argv.push_back(b.data());
    }
    argv.push_back(nullptr);
    QByteArray saved = qgetenv("QT_STYLE_OVERRIDE");
    qputenv("QT_STYLE_OVERRIDE", environment.toLocal8Bit());
    QString got = styleAsked(static_cast<int>(bytes.size()), argv.data());
    qputenv("QT_STYLE_OVERRIDE", saved);
    QCOMPARE(got, asked);
    QCOMPARE(keepsAskedStyle(got), kept);
}

// The status line shows its text whole: on the first line where it fits beside the note, else
// wrapped onto the second (at spaces, or anywhere in Japanese), the note beside the last line
// or under a text of one. Only what two lines cannot hold is cut with an ellipsis; then the
// tooltip and the why panel show the text and the note whole.
void WindowTest::statusLineCutsWhatDoesNotFit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("lines");  // lines the text takes, 3 for more than two (cut)

    const QString hint = QStringLiteral("ヒント: [4,5]=7 (行 4 で 7 が入るのはこのマスだけ)");
    const QString english = QStringLiteral("no hint: the typed digits contradict each other");
    QTest::newRow("a caption") << QStringLiteral("Xolvik [2,2]=456789") << QString() << 1;
    QTest::newRow("a caption beside a note")
        << QStringLiteral("Xolvik [2,2]=456789") << QStringLiteral("問題 12/95") << 1;
    QTest::newRow("a long hint") << hint << QString() << 2;
    QTest::newRow("a long hint beside a note") << hint << QStringLiteral("問題 12/95") << 2;
    QTest::newRow("English at its spaces") << english << QString() << 2;
    QTest::newRow("a long note") << QStringLiteral("Xolvik [1,1]=<5>")
                                 << QStringLiteral("問題 12/95 ") + QString(8, u'説') << 1;
    QTest::newRow("more than two lines") << QString(200, u'盤') << QStringLiteral("問題 1/3") << 3;
}

void WindowTest::statusLineCutsWhatDoesNotFit() {
    QFETCH(QString, text);
    QFETCH(QString, note);
    QFETCH(int, lines);
    auto* status = window()->findChild<StatusLine*>();
    status->setNote(note);
    status->setText(text);
    const StatusLine::Shown& s = status->shown();
    QFontMetrics fm = status->fontMetrics();
    const int width = status->width();
    int noteWidth = s.note.isEmpty() ? 0 : fm.horizontalAdvance(s.note) + 6;
    QVERIFY(fm.horizontalAdvance(s.first) + (s.noteLine == 1 ? noteWidth : 0) <= width);
    QVERIFY(fm.horizontalAdvance(s.second) + (s.noteLine == 2 ? noteWidth : 0) <= width);
    const QString ellipsis(QChar(0x2026));
    if (lines < 3) {
        QVERIFY2(!s.cut, qPrintable(s.first + '|' + s.second + '|' + s.note));
        QCOMPARE(s.second.isEmpty(), lines == 1);
        // Each line a piece of the text, in order, nothing left out but the spaces it broke at.
        QCOMPARE(QString(s.first + s.second).remove(QLatin1Char(' ')),
                 QString(text).remove(QLatin1Char(' ')));
        QCOMPARE(s.note, note);
        QVERIFY(!s.first.contains(ellipsis) && !s.second.contains(ellipsis));
        QCOMPARE(status->whole(), QString());
        QCOMPARE(status->toolTip(), note);
    } else {
        QVERIFY(s.cut);
        QVERIFY(s.second.endsWith(ellipsis));
        QCOMPARE(status->whole(), text + QLatin1Char('\n') + note);
        QCOMPARE(status->toolTip(), status->whole());
    }
    // The second line is drawn inside the widget, under the first.
    QVERIFY(status->height() >= 2 * fm.height());
    QVERIFY(status->geometry().bottom() < window()->height());

    // The why panel, once opened, shows what was cut under the reasons; the text whole again
    // takes it away.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    auto* why = window()->findChild<WhyPanel*>();
    QVERIFY(why);
    QTRY_VERIFY(!why->shown().isEmpty());
    QCOMPARE(why->shown().contains(text), lines == 3);
    if (lines == 3) {
        // Another text cut short in its place: the panel shows the new one, not the old.
        QString other = QStringLiteral("次") + text.left(text.size() - 1);
        status->setText(other);
        QVERIFY(why->shown().contains(other));
        status->setText(text);
        QVERIFY(!why->shown().contains(other));
    }
    status->setText(QStringLiteral("Xolvik [1,1]=123456789"));
    QVERIFY(!why->shown().contains(text));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTRY_VERIFY(why->shown().isEmpty());
}

// The fields' panels copied from their first drawing give the pixels drawing each time gives,
// in every state a field shows: typed, calculated, in error, with and without the focus.
void WindowTest::fieldsCopiedAsDrawn_data() {
    QTest::addColumn<QString>("style");

    QTest::newRow("classic") << QStringLiteral("Windows");
    QTest::newRow("Fusion (antialiased)") << QStringLiteral("Fusion");
}

void WindowTest::fieldsCopiedAsDrawn() {
    QFETCH(QString, style);
    QString before = QApplication::style()->name();
    auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
    QApplication::setStyle(style);
    m_fx.close();
    m_fx.open();
    keys(kRowOfEight);
    click({2, 3});
    keys("3");  // a conflict: red
    click({5, 5});
    QImage copiedImage = window()->grab().toImage();
    auto* fieldStyle = window()->findChild<platform::FieldStyle*>();
    QVERIFY(fieldStyle);
    QVERIFY(fieldStyle->copies() > 0);
    for (platform::QtField* f : window()->findChildren<platform::QtField*>()) {
        f->setStyle(nullptr);
    }
    QImage drawn = window()->grab().toImage();
    QCOMPARE(copiedImage, drawn);
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
