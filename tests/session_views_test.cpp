// SPDX-License-Identifier: MIT
// The replay driver and the window drive one session alike: a table of command sequences, each
// run as a replay script and as a user works the window (text typed into a field, a puzzle
// pasted, a menu command), must leave the same texts in the fields, the same digits and states
// in the cells and the same givens.
#include <QApplication>
#include <QClipboard>
#include <QSettings>
#include <QtTest>
#include <sstream>

#include "tests/support/positions.h"
#include "tests/support/window_fixture.h"
#include "tools/replay.h"
#include "ui/puzzle_files.h"

namespace {

// The scenario files of the replay driver (`open files/NAME`).
const QString kScenarios = QStringLiteral(XOLVIK_SCENARIOS_DIR);

// What a session leaves: each field's text, each cell's state and digit, then the givens'
// order of the user's edits.
QStringList leftBy(const Session& s) {
    QStringList cells;
    for (int k = 0; k < 81; ++k) {
        const Cel& c = s.board().cel(k / 9, k % 9);
        cells << QStringLiteral("[%1,%2] '%3' %4 %5")
                     .arg(k / 9 + 1)
                     .arg(k % 9 + 1)
                     .arg(QString::fromStdString(s.text(k / 9, k % 9)))
                     .arg(c.stat)
                     .arg(c.stat == STAT_FIX || c.stat == STAT_CALC ? c.num + 1 : 0);
    }
    QStringList order;
    for (int n : s.givens().order()) {
        order << QString::number(n);
    }
    cells << "order " + order.join(' ');
    return cells;
}

}  // namespace

class SessionViewsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_fx.initTestCase(); }
    void cleanupTestCase() { m_fx.cleanupTestCase(); }
    void init() {
        QSettings().clear();  // every window starts at the full look-ahead, as the replay does
        m_fx.open();
    }
    void cleanup() { m_fx.close(); }

    void sameGridEitherWay_data();
    void sameGridEitherWay();

private:
    // Runs one script line in the window as a user would.
    void runInWindow(const QString& line);

    WindowFixture m_fx;
};

void SessionViewsTest::sameGridEitherWay_data() {
    using namespace positions;
    QTest::addColumn<QString>("script");

    QTest::newRow("level 1, then a puzzle: its givens alone")
        << QStringLiteral("level 1\npuzzle %1").arg(kEasy);
    QTest::newRow("level 2, a puzzle, then a digit of the user's")
        << QStringLiteral("level 2\npuzzle %1\ntext 1 2 1\ntext 2 1 9").arg(kTop95First);
    QTest::newRow("a collection's puzzle at level 1")
        << QStringLiteral("level 1\nopen files/three.sdm 2");
    QTest::newRow("a puzzle over typed digits at the lowest level")
        << QStringLiteral("level 0\ntext 1 1 9\ntext 9 9 1\npuzzle %1").arg(kTop95First);
    QTest::newRow("typed digits and a clash")
        << QStringLiteral("%1\ntext 2 2 1").arg(kRowOfEightScript);
    QTest::newRow("a letter, then a deletion")
        << QStringLiteral("text 5 5 x\ntext 1 1 5\ntext 5 5 \ntext 1 2 12");
    QTest::newRow("the levels rebuild")
        << QStringLiteral("%1\nlevel 0\nlevel 2\ntext 5 5 4\nlevel 3").arg(kRowOfEightScript);
    QTest::newRow("undo and redo across a puzzle")
        << QStringLiteral("text 1 1 5\npuzzle %1\ntext 1 3 4\nundo\nundo\nredo").arg(kEasy);
    QTest::newRow("clear, then a digit is a given again")
        << QStringLiteral("puzzle %1\ntext 1 3 4\nclear\ntext 1 1 3").arg(kEasy);
    QTest::newRow("hints at the lowest level, shown then applied")
        << QStringLiteral("level 0\n%1\nhint\ntext 2 1 2\nhint\napply\nhint\napply")
               .arg(kRowOfEightScript);
}

void SessionViewsTest::sameGridEitherWay() {
    QFETCH(QString, script);

    Replay replay(nullptr);
    replay.setDirectory(kScenarios.toStdString() + "/");
    for (const QString& line : script.split('\n')) {
        std::string error;
        QVERIFY2(replay.runLine(line.toStdString(), error), error.c_str());
        runInWindow(line);
    }
    QStringList inReplay = leftBy(replay.session());
    QStringList inWindow = leftBy(m_fx.window()->session());
    for (int k = 0; k < inReplay.size(); ++k) {
        QCOMPARE(inWindow[k], inReplay[k]);
    }
    // The window's fields show what its session holds.
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            QCOMPARE(m_fx.field({row + 1, col + 1})->text().toStdString(),
                     m_fx.window()->session().text(row, col));
        }
    }
}

void SessionViewsTest::runInWindow(const QString& line) {
    CXolvikDlg* w = m_fx.window();
    const Commands& c = w->commands();
    QString command = line.section(' ', 0, 0);
    QString rest = line.section(' ', 1);
    // A command chosen from a menu runs once the menu has closed (queued).
    auto choose = [](QAction* a) {
        a->trigger();
        QCoreApplication::processEvents();
    };
    if (command == "text") {
        auto* field = qobject_cast<platform::QtField*>(
            m_fx.field({line.section(' ', 1, 1).toInt(), line.section(' ', 2, 2).toInt()}));
        QVERIFY(field);
        field->type(line.section(' ', 3));  // the user leaves the field holding this text
    } else if (command == "puzzle") {
        QGuiApplication::clipboard()->setText(rest);
        WindowFixture::keys(QStringLiteral("C-V"));
    } else if (command == "level") {
        choose(c.levels[static_cast<size_t>(rest.toInt())]);
        QCOMPARE(w->session().level(), rest.toInt());
    } else if (command == "open") {
        QVERIFY(w->files()->open(kScenarios + '/' + rest.section(' ', 0, 0),
                                 rest.section(' ', 1).toInt()));
    } else if (command == "clear") {
        choose(c.clear);
    } else if (command == "undo") {
        choose(c.undo);
    } else if (command == "redo") {
        choose(c.redo);
    } else if (command == "hint") {
        choose(c.hint);
    } else if (command == "apply") {
        choose(c.applyHint);
    } else {
        QFAIL(qPrintable("no window command for " + line));
    }
}

QTEST_MAIN(SessionViewsTest)
#include "session_views_test.moc"
