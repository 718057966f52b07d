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
#include "ui/xolvik_dlg.h"

namespace {

// The settings key of how much a hint shows (0..2, as HintDetail).
const QString kHintDetailKey = QStringLiteral("hintDetail");

// "[R,C]", 1-based.
QString at(int cell) {
    return QStringLiteral("[%1,%2]").arg(cell / 9 + 1).arg(cell % 9 + 1);
}

bool samePosition(const solve::Position& a, const solve::Position& b) {
    return a.digit == b.digit && a.candidates == b.candidates;
}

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
    QStringList lines;
    lines << tr("技法: %1").arg(techniqueText(step.technique));
    if (detail == HintDetail::Name) {
        return lines;
    }
    if (detail == HintDetail::Cells) {
        QStringList cells;
        for (const solve::CellRole& c : step.cells) {
            cells << at(c.cell);
        }
        lines << tr("パターンのマス: %1").arg(cells.join(QLatin1Char(' ')));
        return lines;
    }
    lines << inOwnLanguage(step.japanese, step.english);
    return lines;
}

void CXolvikDlg::hint() {
    // Pressed again on the position the hint was found on: it is applied.
    if (m_hint && samePosition(m_session.position(), m_hintPosition)) {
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
    const Board& board = m_session.board();
    m_hintWhy = stepLines(step, m_hintDetail);
    m_hintWhyCell = 9 * board.curRow() + board.curCol();
    showOnMap(step, m_hintDetail);
    m_status->setText(tr("ヒント: %1 (もう一度 Ctrl+H で適用)").arg(techniqueText(step.technique)));
    showWhy();
}

void CXolvikDlg::showOnMap(const solve::Step& step, HintDetail detail) {
    if (detail == HintDetail::Name) {
        m_map->clearStep();
        return;
    }
    // The pattern is drawn on the map: it opens for it.
    if (!m_commands.map->isChecked()) {
        m_commands.map->setChecked(true);
        m_map->setOpen(true);
    }
    m_map->showStep(step, detail);
}

void CXolvikDlg::applyHint() {
    m_applyingHint = true;
    StepHint done = m_session.applyHint();
    m_applyingHint = false;
    clearHint();
    if (done.found != StepHint::Found::Step) {
        m_status->setText(noHintText(done.found));
        return;
    }
    const solve::Step& step = done.step;
    // As typing it would: the placed digit's field takes the focus.
    if (!step.placements.empty()) {
        int cell = step.placements.front().cell;
        m_grid->field(cell / 9, cell % 9)->takeFocus();
    }
    // Why, asked now, tells the step that was applied.
    const Board& board = m_session.board();
    m_hintWhy = stepLines(step, HintDetail::Whole);
    m_hintWhyCell = 9 * board.curRow() + board.curCol();
    m_status->setText(tr("ヒントを適用: %1").arg(techniqueText(step.technique)));
    showWhy();
}

void CXolvikDlg::clearHint() {
    m_hint.reset();
    m_hintWhy.clear();
    m_hintWhyCell = -1;
    m_map->clearStep();
}

void CXolvikDlg::togglePath() {
    bool open = m_commands.path->isChecked();
    m_path->setOpen(open);
    if (open) {
        m_path->setPosition(m_session.position());
    }
}

void CXolvikDlg::showPathStep(const solve::Step& step) {
    clearHint();
    const Board& board = m_session.board();
    m_hintWhy = stepLines(step, HintDetail::Whole);
    m_hintWhyCell = 9 * board.curRow() + board.curCol();
    showOnMap(step, HintDetail::Whole);
    m_status->setText(tr("解き筋: %1").arg(techniqueText(step.technique)));
    showWhy();
}
