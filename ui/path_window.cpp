// SPDX-License-Identifier: MIT
#include "ui/path_window.h"

#include "solve/step_finder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QHideEvent>
#include <QSettings>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

#include "solve/techniques.h"
#include "ui/language.h"
#include "ui/rating_text.h"
#include "ui/tool_window.h"

namespace {

// The settings keys: the window's geometry, and whether it was open.
const QString kGeometryKey = QStringLiteral("pathWindow/geometry");
const QString kOpenKey = QStringLiteral("pathWindow/open");

}  // namespace

PathWindow::PathWindow(QWidget* owner) : QWidget(owner, Qt::Tool), m_list(new QTreeWidget(this)) {
    setWindowTitle(tr("解き筋"));
    // Opening it leaves the keyboard in the grid.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_WindowPropagation);
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({tr("手"), tr("手筋"), tr("レベル")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_list->setAccessibleName(tr("解き筋"));
    m_list->setAccessibleDescription(tr("今の局面から解けるまでの手筋、一行に一手"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    // A click and the arrows make a row the current one; Enter and a double click choose the
    // current one again (to see it once more after the map showed something else).
    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { choose(item); });
    connect(m_list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { choose(item); });
    resize(320, 420);
}

PathWindow::~PathWindow() {
    if (isVisible()) {
        saveGeometryNow();
    }
    // The threads end at their next step and are joined here, before the window they post to
    // is gone.
    stop();
    m_superseded.clear();
}

bool PathWindow::openBefore() {
    return QSettings().value(kOpenKey, false).toBool();
}

void PathWindow::setOpen(bool open) {
    QSettings().setValue(kOpenKey, open);
    if (open == isVisible()) {
        return;
    }
    if (!open) {
        saveGeometryNow();
        stop();
        hideKeepingTheKeyboard(this, owner());
        return;
    }
    QByteArray geometry = QSettings().value(kGeometryKey).toByteArray();
    bool placed = !geometry.isEmpty() && restoreGeometry(geometry);
    keepOnScreen(this, owner(), false);
    QWidget* active = QApplication::activeWindow();
    show();
    if (!m_listedNow) {
        start();
    }
    QMetaObject::invokeMethod(
        this,
        [this, placed] {
            if (!placed && owner()) {
                placeBeside(this, owner());
            }
            keepOnScreen(this, owner(), false);
        },
        Qt::QueuedConnection);
    if (owner() && (!active || active == owner())) {
        activate(owner());
    }
}

void PathWindow::setPosition(const solve::Position& position) {
    m_position = position;
    m_listedNow = false;
    if (isVisible()) {
        start();
    } else {
        // Worked when opened; what was being worked is of no use now.
        stop();
    }
}

void PathWindow::showNone(const QString& reason) {
    stop();
    m_steps.clear();
    m_list->clear();
    m_last = nullptr;
    setLastRow(reason);
    m_listedNow = true;
    emit listed();
}

void PathWindow::stop() {
    if (m_worker.thread.joinable()) {
        // What it posted and is not shown yet is dropped too.
        ++m_generation;
        m_worker.thread.request_stop();
        m_superseded.push_back(std::move(m_worker));
        m_worker = {};
    }
    // Those that have ended are joined at once.
    std::erase_if(m_superseded, [](const Worker& w) { return w.ended->load(); });
}

void PathWindow::start() {
    stop();
    int generation = ++m_generation;
    m_steps.clear();
    m_list->clear();
    m_last = nullptr;
    setLastRow(tr("…計算中"));
    auto ended = std::make_shared<std::atomic<bool>>(false);
    m_worker.ended = ended;
    try {
        m_worker.thread = std::jthread(
            [this, generation, ended, position = m_position](std::stop_token stop) mutable {
                // Each step is posted as it is found: a long path shows as it goes.
                auto onStep = [this, generation](const solve::Step& step) {
                    QMetaObject::invokeMethod(
                        this,
                        [this, generation, step] {
                            if (generation == m_generation) {
                                addStep(step);
                            }
                        },
                        Qt::QueuedConnection);
                };
                solve::Rating rating = solve::solveByFirstSteps(position, onStep, stop);
                if (!stop.stop_requested()) {
                    QMetaObject::invokeMethod(
                        this,
                        [this, generation, rating] {
                            if (generation == m_generation) {
                                finish(rating);
                            }
                        },
                        Qt::QueuedConnection);
                }
                ended->store(true);
            });
    } catch (const std::system_error&) {
        setLastRow(tr("解き筋を計算するスレッドを開始できません"));
    }
}

void PathWindow::addStep(const solve::Step& step) {
    m_steps.push_back(step);
    const solve::Technique& t = solve::techniques()[static_cast<size_t>(step.technique)];
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::number(m_steps.size()));
    item->setText(1, techniqueText(step.technique));
    item->setText(2, levelText(t.level));
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    QString sentence = inOwnLanguage(step.japanese, step.english);
    for (int column = 0; column < 3; ++column) {
        item->setToolTip(column, sentence);
    }
    // Before the last row.
    m_list->insertTopLevelItem(m_list->topLevelItemCount() - 1, item);
}

void PathWindow::finish(const solve::Rating& rating) {
    if (rating.solved) {
        setLastRow(tr("解けた: %1 手、スコア %2、%3")
                       .arg(rating.steps)
                       .arg(rating.score)
                       .arg(levelText(rating.level)));
    } else {
        setLastRow(tr("手筋が尽きた: %1 手で止まる").arg(rating.steps));
    }
    m_listedNow = true;
    emit listed();
}

void PathWindow::setLastRow(const QString& text) {
    if (!m_last) {
        m_last = new QTreeWidgetItem;
        // Not a step: nothing to choose.
        m_last->setFlags(Qt::ItemIsEnabled);
        m_list->addTopLevelItem(m_last);
        m_last->setFirstColumnSpanned(true);
    }
    m_last->setText(0, text);
}

void PathWindow::choose(QTreeWidgetItem* item) {
    int row = item ? m_list->indexOfTopLevelItem(item) : -1;
    if (row >= 0 && row < static_cast<int>(m_steps.size())) {
        solve::Position before = m_position;
        for (int i = 0; i < row; ++i) {
            solve::apply(before, m_steps[static_cast<size_t>(i)]);
        }
        emit stepChosen(m_steps[static_cast<size_t>(row)], before);
    }
}

QStringList PathWindow::rows() const {
    QStringList out;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_list->topLevelItem(i);
        out << (item == m_last ? item->text(0)
                               : item->text(0) + '\t' + item->text(1) + '\t' + item->text(2));
    }
    return out;
}

void PathWindow::saveGeometryNow() const {
    QSettings().setValue(kGeometryKey, saveGeometry());
}

void PathWindow::hideEvent(QHideEvent* e) {
    // Hidden with its owner too, as the program ends: where it stood is kept all the same.
    if (!e->spontaneous()) {
        saveGeometryNow();
    }
    QWidget::hideEvent(e);
}

void PathWindow::closeEvent(QCloseEvent* e) {
    saveGeometryNow();
    // Closed after its owner, as the program ends: it is open again next time.
    if (owner() && !owner()->isVisible()) {
        stop();
        QWidget::closeEvent(e);
        return;
    }
    QSettings().setValue(kOpenKey, false);
    e->ignore();
    stop();
    hideKeepingTheKeyboard(this, owner());
    emit closedByUser();
}
