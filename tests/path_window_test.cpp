// SPDX-License-Identifier: MIT
// The solution path window: the steps it lists are those of the replay's `path` for the same
// position, with the last row saying how the path ended; choosing a row gives its step; a
// newer position supersedes one still being worked; nothing is worked while it is closed.
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <sstream>

#include "solve/step_commands.h"
#include "tests/support/positions.h"
#include "ui/path_window.h"

Q_DECLARE_METATYPE(solve::Step)

namespace {

// The position of an 81-character puzzle line, its digits givens.
solve::Position positionOf(const char* line) {
    solve::Digits digits{};
    std::array<bool, 81> given{};
    for (size_t k = 0; k < 81; ++k) {
        if (line[k] >= '1' && line[k] <= '9') {
            digits[k] = static_cast<std::uint8_t>(line[k] - '0');
            given[k] = true;
        }
    }
    solve::Position p = solve::positionOf(digits, given);
    p.unique = true;
    return p;
}

// What the replay's `path` prints for `position`, a line each.
QStringList pathLines(solve::Position position) {
    return QString::fromStdString(solve::pathCommand(position)).split('\n', Qt::SkipEmptyParts);
}

QStringList stepLines(const std::vector<solve::Step>& steps) {
    QStringList out;
    for (const solve::Step& s : steps) {
        out << QString::fromStdString(solve::stepLine(s)).trimmed();
    }
    return out;
}

}  // namespace

class PathWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsThePath();
    void choosingARowGivesItsStep();
    void newerPositionSupersedes();
    void workedOnlyWhenOpen();

private:
    QTemporaryDir m_settings;
    std::unique_ptr<QWidget> m_owner;
    PathWindow* m_path = nullptr;
};

void PathWindowTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings().clear();
    qRegisterMetaType<solve::Step>();
}

void PathWindowTest::init() {
    m_owner = std::make_unique<QWidget>();
    m_owner->resize(300, 300);
    m_owner->show();
    m_path = new PathWindow(m_owner.get());
}

void PathWindowTest::cleanup() {
    m_owner.reset();
}

// The rows are the steps of `path`, numbered, with their technique and level and the step's
// sentence as tooltip; the last says the grid was solved, in how many steps and at what score
// and level, as `path` ends.
void PathWindowTest::listsThePath() {
    solve::Position position = positionOf(positions::kEasy);
    QSignalSpy listed(m_path, &PathWindow::listed);
    m_path->setOpen(true);
    m_path->setPosition(position);
    QVERIFY(listed.wait(20000));
    QStringList want = pathLines(position);
    QString end = want.takeLast();
    QCOMPARE(stepLines(m_path->steps()), want);
    QStringList rows = m_path->rows();
    QCOMPARE(rows.size(), want.size() + 1);
    QCOMPARE(rows.first(), QStringLiteral("1\tネイキッドシングル\t易しい"));
    QStringList words = end.split(' ');  // "path solved N SCORE LEVEL"
    QCOMPARE(words.mid(0, 2), QStringList({"path", "solved"}));
    QCOMPARE(words[4], QStringLiteral("easy"));
    QCOMPARE(rows.last(),
             QStringLiteral("解けた: %1 手、スコア %2、易しい").arg(words[2], words[3]));
    auto* list = m_path->findChild<QTreeWidget*>();
    QVERIFY(!list->accessibleName().isEmpty());
    QCOMPARE(list->topLevelItem(0)->toolTip(1),
             QString::fromStdString(m_path->steps().front().japanese));
    QCOMPARE(listed.size(), 1);
}

// A click, the arrows and Enter choose a row: its step is given, to be shown on the map; the
// last row is no step.
void PathWindowTest::choosingARowGivesItsStep() {
    m_path->setOpen(true);
    QSignalSpy listed(m_path, &PathWindow::listed);
    m_path->setPosition(positionOf(positions::kEasy));
    QVERIFY(listed.wait(20000));
    QSignalSpy chosen(m_path, &PathWindow::stepChosen);
    auto* list = m_path->findChild<QTreeWidget*>();
    auto lineOf = [&chosen](int i) {
        return solve::stepLine(chosen.at(i).at(0).value<solve::Step>());
    };
    QRect third = list->visualItemRect(list->topLevelItem(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(lineOf(0), solve::stepLine(m_path->steps()[2]));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(lineOf(1), solve::stepLine(m_path->steps()[3]));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(chosen.size(), 3);
    QCOMPARE(lineOf(2), solve::stepLine(m_path->steps()[3]));
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(chosen.size(), 3);
}

// A position given while the last one's path is still being worked: the newer one's path is
// listed, once, and nothing of the older one's.
void PathWindowTest::newerPositionSupersedes() {
    m_path->setOpen(true);
    QSignalSpy listed(m_path, &PathWindow::listed);
    m_path->setPosition(positionOf(positions::kTop95First));
    m_path->setPosition(positionOf(positions::kEasy));
    QVERIFY(listed.wait(20000));
    QStringList want = pathLines(positionOf(positions::kEasy));
    want.removeLast();
    QCOMPARE(stepLines(m_path->steps()), want);
    QTest::qWait(200);
    QCOMPARE(listed.size(), 1);
    QCOMPARE(stepLines(m_path->steps()), want);
}

// Closed, a position is kept and not worked; opened, its path is worked and listed.
void PathWindowTest::workedOnlyWhenOpen() {
    QSignalSpy listed(m_path, &PathWindow::listed);
    m_path->setPosition(positionOf(positions::kEasy));
    QTest::qWait(200);
    QCOMPARE(listed.size(), 0);
    QVERIFY(m_path->steps().empty());
    m_path->setOpen(true);
    QVERIFY(listed.wait(20000));
    QVERIFY(!m_path->steps().empty());
    QVERIFY(PathWindow::openBefore());
    // Closed by its window's button: the settings remember it closed.
    QSignalSpy closed(m_path, &PathWindow::closedByUser);
    m_path->close();
    QCOMPARE(closed.size(), 1);
    QVERIFY(!m_path->isVisible());
    QVERIFY(!PathWindow::openBefore());
}

QTEST_MAIN(PathWindowTest)
#include "path_window_test.moc"
