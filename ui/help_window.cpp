// SPDX-License-Identifier: MIT
#include "ui/help_window.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/candidate_map.h"
#include "ui/commands.h"

namespace {

// A menu entry's text as a name: without its access key ("(&W)", "&") and its "...".
QString nameOf(const QString& text) {
    QString name = text;
    name.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (name.endsWith(QLatin1String("..."))) {
        name.chop(3);
    }
    return name.trimmed();
}

QString keys(std::initializer_list<QKeySequence> sequences) {
    QStringList shown;
    for (const QKeySequence& k : sequences) {
        shown << k.toString(QKeySequence::NativeText);
    }
    return shown.join(QStringLiteral(", "));
}

}  // namespace

HelpWindow::HelpWindow(const Commands& c, QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Xolvik のキーとコマンド"));
    m_list = new QTreeWidget(this);
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("キー"), tr("すること")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);

    auto group = [this](const QString& title) {
        auto* item = new QTreeWidgetItem(m_list, {title});
        item->setFirstColumnSpanned(true);
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
        item->setExpanded(true);
        return item;
    };
    auto row = [](QTreeWidgetItem* in, const QString& key, const QString& what) {
        new QTreeWidgetItem(in, {key, what});
    };

    QTreeWidgetItem* grid = group(tr("マスで"));
    row(grid, tr("1 ～ 9"), tr("数字を入れる (入れた数字から決まる数字が計算される)"));
    row(grid, keys({Qt::Key_Delete, Qt::Key_Backspace}), tr("数字を消す"));
    row(grid, keys({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}),
        tr("現在のマスを移す"));
    row(grid, keys({Qt::Key_Tab, Qt::SHIFT | Qt::Key_Tab}), tr("次のマス、前のマスへ"));
    row(grid, keys({QKeySequence::Undo}), tr("マスの入力を一つ元に戻す (もう一度でやり直す)"));
    row(grid, keys({Qt::SHIFT | Qt::Key_F10, Qt::Key_Menu}), tr("マスのメニュー"));
    row(grid, keys({Qt::ALT | Qt::Key_Space}), tr("ウィンドウのメニュー"));
    row(grid, keys({Qt::Key_F1}), tr("このヘルプ"));

    QTreeWidgetItem* entry = group(tr("入力後に次へ進むとき"));
    row(entry, tr("1 ～ 9"), tr("数字を入れて次のマスへ"));
    row(entry, tr(". 0 - Space"), tr("空けたまま次のマスへ"));
    row(entry, keys({Qt::Key_Backspace}), tr("前のマスへ戻って、入力した数字を消す"));

    QTreeWidgetItem* map = group(tr("候補マップで"));
    for (const CandidateMap::Key& k : CandidateMap::keyList()) {
        row(map, k.keys, k.what);
    }

    QTreeWidgetItem* commands = group(tr("コマンド (ウィンドウとマスのメニュー)"));
    auto command = [&](const QAction* a, const QString& in = {}) {
        QString name = nameOf(a->text());
        row(commands, a->shortcut().toString(QKeySequence::NativeText),
            in.isEmpty() ? name : in + QStringLiteral(": ") + name);
    };
    for (const QAction* a : {c.undo, c.redo, c.clear, c.map, c.pastePuzzle, c.copyPuzzle,
                             c.copyGrid, c.copyPencilMarks}) {
        command(a);
    }
    for (const QAction* a : c.newPuzzle) {
        command(a, nameOf(c.newPuzzleMenu->title()));
    }
    command(c.stopNewPuzzle, nameOf(c.newPuzzleMenu->title()));
    for (const QAction* a : {c.check, c.stopCheck, c.entryMode, c.open, c.save, c.next, c.previous,
                             c.print, c.exportFile, c.why, c.hint, c.applyHint}) {
        command(a);
    }
    for (const QAction* a : c.hintDetails) {
        command(a, nameOf(c.hintDetailMenu->title()));
    }
    command(c.path);
    for (const QAction* a : c.levels) {
        command(a, nameOf(c.levelMenu->title()));
    }
    command(c.about);

    m_list->expandAll();
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 32);
}
