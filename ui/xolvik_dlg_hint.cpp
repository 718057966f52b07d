// SPDX-License-Identifier: MIT
// The main window's hint and solution path: the step finder's next step on the player's own
// view, shown as much as the player asked for (its name, its cells, or the whole step on the
// candidate map and in the why panel), applied by a second press; and the path window's steps
// shown on the map as a hint is.
#include <QSettings>

#include "solve/techniques.h"
#include "ui/candidate_map.h"
#include "ui/language.h"
#include "ui/path_window.h"
#include "ui/rating_text.h"
#include "ui/why_panel.h"
#include "ui/why_text.h"
#include "ui/xolvik_dlg.h"

namespace {

// The settings key of how much a hint shows (0..2, as HintDetail).
const QString kHintDetailKey = QStringLiteral("hintDetail");

}  // namespace

HintDetail CXolvikDlg::savedHintDetail() {
    bool read = false;
    int detail =
        QSettings().value(kHintDetailKey, static_cast<int>(HintDetail::Whole)).toInt(&read);
    if (!read || detail < static_cast<int>(HintDetail::Name) ||
        detail > static_cast<int>(HintDetail::Whole)) {
        return HintDetail::Whole;
    }
    return static_cast<HintDetail>(detail);
}

void CXolvikDlg::setHintDetail(HintDetail detail) {
    QSettings().setValue(kHintDetailKey, static_cast<int>(detail));
    m_hintDetail = detail;
    // A hint shown is shown again as much as now asked.
    if (m_hint) {
        showHint(*m_hint);
    }
}

QString CXolvikDlg::noHintText(StepHint::Found found) {
    switch (found) {
        case StepHint::Found::Full:
            return tr("ヒントはありません: 盤面はすべて埋まっています");
        case StepHint::Found::Error:
            return tr("ヒントはありません: 赤いマスがあります");
        case StepHint::Found::Contradiction:
            return tr("ヒントはありません: 数字か消した候補が矛盾しています");
        case StepHint::Found::Stuck:
        case StepHint::Found::Step:
            break;
    }
    return tr("ヒントはありません: 手筋で見つかる一手がありません");
}

QStringList CXolvikDlg::stepLines(const solve::Step& step, HintDetail detail) const {
    // The whole step's sentence begins with the technique's name.
    if (detail == HintDetail::Whole) {
        return {inOwnLanguage(step.japanese, step.english)};
    }
    QStringList lines{tr("技法: %1").arg(techniqueText(step.technique))};
    if (detail == HintDetail::Cells) {
        QStringList cells;
        for (const solve::CellRole& c : step.cells) {
            cells << cellText(c.cell);
        }
        lines << tr("パターンのマス: %1").arg(cells.join(QLatin1Char(' ')));
    }
    return lines;
}

void CXolvikDlg::hint() {
    // Pressed again on the position the hint was found on: it is applied.
    if (m_hint && m_session.position() == m_hintPosition) {
        applyHint();
        return;
    }
    clearHint();
    StepHint found = m_session.hint();
    if (found.found != StepHint::Found::Step) {
        m_status->setText(noHintText(found.found));
        return;
    }
    m_hint = found.step;
    m_hintPosition = m_session.position();
    showHint(found.step);
}

void CXolvikDlg::showHint(const solve::Step& step) {
    showOnMap(step, m_hintDetail);
    tellStep(stepLines(step, m_hintDetail),
             tr("ヒント: %1 (もう一度 Ctrl+H で適用)").arg(techniqueText(step.technique)));
}

void CXolvikDlg::tellStep(const QStringList& lines, const QString& status) {
    const Board& board = m_session.board();
    m_hintWhy = lines;
    m_hintWhyCell = 9 * board.curRow() + board.curCol();
    m_status->setText(status);
    showWhy();
}

void CXolvikDlg::showOnMap(const solve::Step& step, HintDetail detail,
                           std::optional<solve::Position> at) {
    if (detail == HintDetail::Name) {
        m_map->clearStep();
        return;
    }
    // The pattern is drawn on the map: it opens for it.
    if (!m_commands.map->isChecked()) {
        m_commands.map->setChecked(true);
        m_map->setOpen(true);
    }
    m_map->showStep(step, detail, std::move(at));
}

void CXolvikDlg::applyHint() {
    // The session moves the current cell to a digit it places, as typing it would.
    m_applyingHint = true;
    StepHint done = m_session.applyHint();
    m_applyingHint = false;
    clearHint();
    if (done.found != StepHint::Found::Step) {
        m_status->setText(noHintText(done.found));
        return;
    }
    // Why, asked now, tells the step that was applied.
    tellStep(stepLines(done.step, HintDetail::Whole),
             tr("ヒントを適用: %1").arg(techniqueText(done.step.technique)));
}

void CXolvikDlg::clearHint() {
    m_hint.reset();
    m_map->clearStep();
    // The why panel back to the cell's, where it told a step (every pass comes here).
    if (!m_hintWhy.isEmpty()) {
        m_hintWhy.clear();
        m_hintWhyCell = -1;
        showWhy();
    }
}

void CXolvikDlg::togglePath() {
    bool open = m_commands.path->isChecked();
    // The position first: the window works it once it opens.
    if (open) {
        followWithPath();
    }
    m_path->setOpen(open);
}

void CXolvikDlg::followWithPath() {
    solve::Position position = m_session.position();
    switch (m_session.obstacle(position)) {
        case StepHint::Found::Error:
            m_path->showNone(tr("解き筋はありません: 赤いマスがあります"));
            return;
        case StepHint::Found::Contradiction:
            m_path->showNone(tr("解き筋はありません: 数字か消した候補が矛盾しています"));
            return;
        default:
            m_path->setPosition(position);
            return;
    }
}

void CXolvikDlg::showPathStep(const solve::Step& step, const solve::Position& before) {
    clearHint();
    // A later step stands on the position the steps before it leave: the map shows that one.
    showOnMap(step, HintDetail::Whole, before);
    tellStep(stepLines(step, HintDetail::Whole),
             tr("解き筋: %1").arg(techniqueText(step.technique)));
}
