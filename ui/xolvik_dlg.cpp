// SPDX-License-Identifier: MIT
#include "ui/xolvik_dlg.h"

#include <QTimer>
#include <algorithm>
#include <system_error>

#include "solve/step_finder.h"
#include "ui/app_icon.h"
#include "ui/candidate_map.h"
#include "ui/language.h"
#include "ui/pass_outcome.h"
#include "ui/path_window.h"
#include "ui/puzzle_files.h"
#include "ui/rating_text.h"
#include "ui/why_panel.h"
#include "ui/why_text.h"

CXolvikDlg::CXolvikDlg(platform::Backend& services, QWidget* parent)
    : ClassicDialog(kMainLayout, parent, Qt::Window),
      m_services(services),
      m_session(services, *this) {
    // The window has no buttons to press and never closes on Enter or Escape: the focused
    // field gets them.
    setEndedByEnterAndEscape(false);
    m_grid = new Grid(
        *this, m_session, [this](platform::QtField* field) { paste(field); },
        [this](QMenu& menu) { appendWindowMenu(menu); });
    connect(m_grid, &Grid::cellFocused, this, [this] {
        m_map->refresh();
        showWhy();
    });

    // The status line: under the grid, as wide as its boxes, the window grown by its height.
    QSize grid = size();
    QRect boxes = toPixels(7, 0, 124, 0);
    m_status = new StatusLine(this);
    int height = m_status->linesHeight();
    m_status->setGeometry(boxes.x(), grid.height(), boxes.width(), height);
    setFixedSize(grid.width(), grid.height() + height);
    connect(this, &QWidget::windowTitleChanged, m_status, &StatusLine::setText);

    m_map = new CandidateMap(
        m_session, [this](int row, int col) { followMap(row, col); }, this);
    connect(m_map, &CandidateMap::typed, this, &CXolvikDlg::typeFromMap);
    connect(m_map, &CandidateMap::markToggled, this, &CXolvikDlg::toggleMark);
    m_grid->setGuard([this](int, int) { refuseGiven(); });
    // Hovering a cell tells what the why panel tells of it, but for the techniques behind the
    // look-ahead's removals, which take milliseconds each to find.
    m_map->setExplainer([this](int row, int col) { return whyText(m_session.board(), row, col); });

    m_files = new PuzzleFiles(m_session, this);
    for (int k = 0; k < 81; ++k) {
        m_files->watch(m_grid->field(rowOfField(k), colOfField(k)));
    }
    connect(m_files, &PuzzleFiles::noteChanged, this, &CXolvikDlg::setPuzzleNote);
    connect(m_files, &PuzzleFiles::placeChanged, this, [this] {
        const CollectionPlace& place = m_session.collection();
        m_commands.next->setEnabled(place.number < place.count || place.reading);
        m_commands.previous->setEnabled(place.number > 1);
    });

    m_path = new PathWindow(this);
    connect(m_path, &PathWindow::stepChosen, this, &CXolvikDlg::showPathStep);

    m_whyPanel = new WhyPanel(this);
    connect(m_status, &StatusLine::cutChanged, m_whyPanel, &WhyPanel::setFooter);
    createCommands();
    m_grid->setEntryMode(m_commands.entryMode);
    showNote();
    connect(this, &ClassicDialog::helpRequested, this, [this] { showHelp(); });
    setWindowIcon(appIcon());

    m_grid->showStates();
    m_map->refresh();
    initDialog();
}

CXolvikDlg::~CXolvikDlg() {
    // Joined here, before QObject's destructor drops what the threads may still post.
    if (m_checker.joinable()) {
        m_checker.request_stop();
        m_checker.join();
    }
    if (m_generator.joinable()) {
        m_generator.request_stop();
        m_generator.join();
    }
    if (m_rater.joinable()) {
        m_rater.join();
    }
    if (m_namer.joinable()) {
        m_namer.request_stop();
        m_namer.join();
    }
}

void CXolvikDlg::followMap(int row, int col) {
    platform::QtField* field = m_grid->field(row, col);
    // Already there (an arrow at the edge): nothing moves, as in the grid.
    const Board& board = m_session.board();
    if (focusWidget() == field && board.curRow() == row && board.curCol() == col) {
        return;
    }
    // The window keeps the field as its focus for when the keyboard comes back to it; while
    // the map has the keyboard, no focus event tells the session, which is told here.
    field->setFocus(Qt::OtherFocusReason);
    if (!field->hasFocus()) {
        m_session.focused(row, col);
        m_map->refresh();
        showWhy();
    }
}

void CXolvikDlg::typeFromMap(int row, int col, const QString& text) {
    if (!text.isEmpty() && m_session.givenArrived(row, col)) {
        refuseGiven();
        return;
    }
    m_grid->field(row, col)->type(text);
}

void CXolvikDlg::toggleMark(int row, int col, int digit) {
    // Marks are for open cells: a digit there, typed or calculated, is what it is.
    int stat = m_session.board().cel(row, col).stat;
    bool removed = m_session.removals()[static_cast<size_t>(9 * row + col)] >> (digit - 1) & 1u;
    if (!removed && (stat == STAT_FIX || stat == STAT_CALC || stat == STAT_ERR)) {
        m_services.beep(platform::Beep::Default);
        return;
    }
    if (removed) {
        m_session.include(row, col, digit);
    } else {
        m_session.exclude(row, col, digit);
    }
}

void CXolvikDlg::refuseGiven() {
    m_services.beep(platform::Beep::Default);
    m_status->setText(tr("問題の数字は上書きしません。変えるには先に Delete で消してください"));
}

void CXolvikDlg::written(int row, int col, const char* utf8) {
    m_grid->field(row, col)->write(QString::fromUtf8(utf8));
}

void CXolvikDlg::invalidated(int row, int col) {
    m_grid->field(row, col)->update();
}

void CXolvikDlg::type(int row, int col, const std::string& utf8) {
    m_grid->field(row, col)->type(QString::fromStdString(utf8));
}

void CXolvikDlg::focus(int row, int col) {
    // With the keyboard in the map (a hint applied there) the field gets no focus event: the
    // current cell moves as the map's own moves do.
    followMap(row, col);
}

bool CXolvikDlg::focusedCell(int& row, int& col) const {
    return m_grid->focusedCell(row, col);
}

void CXolvikDlg::currentMoved() {
    m_map->refresh();
    showWhy();
}

void CXolvikDlg::passEnded(const Outcome& outcome) {
    showOutcome(outcome, m_services, *m_grid);
    m_grid->showStates();
    // The techniques named for the why panel, and a hint shown, are another position's once
    // the grid changed (the hint unless this pass is its own).
    m_namedRemovals.clear();
    ++m_namerGeneration;
    if (!m_applyingHint) {
        clearHint();
    }
    m_map->refresh();
    showWhy();
    rateLater();
    pathLater();
}

void CXolvikDlg::pathLater() {
    if (m_pathQueued || !m_commands.path || !m_commands.path->isChecked()) {
        return;
    }
    // Once, after all the passes of a command (a puzzle entered makes one for each given).
    m_pathQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_pathQueued = false;
        if (m_commands.path->isChecked()) {
            followWithPath();
        }
    });
}

void CXolvikDlg::historyChanged() {
    m_commands.undo->setEnabled(m_session.history().canUndo());
    m_commands.redo->setEnabled(m_session.history().canRedo());
}

void CXolvikDlg::setPuzzleNote(const QString& note) {
    m_puzzleNote = note;
    showNote();
}

void CXolvikDlg::showNote() {
    QStringList parts;
    if (m_checking) {
        parts << tr("解を確認中… Esc で中止");
    }
    if (m_commands.entryMode->isChecked()) {
        parts << tr("入力後に次へ");
    }
    if (!m_puzzleNote.isEmpty()) {
        parts << m_puzzleNote;
    }
    if (QString rating = ratingNote(); !rating.isEmpty()) {
        parts << rating;
    }
    m_status->setNote(parts.join(QStringLiteral("  ")));
}

void CXolvikDlg::followFile(const std::string& path, int number) {
    m_files->follow(path, number);
}

void CXolvikDlg::clearGrid() {
    setPuzzleNote({});
    m_session.clear();
}

void CXolvikDlg::stepGrid(bool (Session::*step)()) {
    PuzzlePlace was = m_session.place();
    (m_session.*step)();
    // The puzzle's place in its collection came back with the grid: the note and Next and
    // Previous follow it.
    if (!(m_session.place() == was)) {
        m_files->placeRestored();
    }
}

void CXolvikDlg::showWhy() {
    const Board& board = m_session.board();
    int cell = 9 * board.curRow() + board.curCol();
    if (cell == m_hintWhyCell && !m_hintWhy.isEmpty()) {
        m_whyPanel->showLines(m_hintWhy);
        return;
    }
    if (!m_whyPanel->isVisible()) {
        return;
    }
    // A candidate the look-ahead removed is named by the first technique that removes it on
    // the player's position, where one does: found off the GUI thread (milliseconds a
    // candidate on a hard position), the trial's words shown until then.
    std::vector<solve::Candidate> wanted;
    auto named = [this, &wanted](int at, int digit) {
        if (auto kept = m_namedRemovals.find(9 * at + digit - 1); kept != m_namedRemovals.end()) {
            return *kept;
        }
        wanted.push_back({static_cast<std::uint8_t>(at), static_cast<std::uint8_t>(digit)});
        return QString();
    };
    m_whyPanel->showLines(whyLines(board, board.curRow(), board.curCol(), named));
    if (!wanted.empty()) {
        nameRemovals(wanted);
    }
}

void CXolvikDlg::nameRemovals(const std::vector<solve::Candidate>& wanted) {
    // Already being named for this grid.
    if (m_namingFor == m_namerGeneration &&
        std::all_of(wanted.begin(), wanted.end(), [this](const solve::Candidate& c) {
            return std::find(m_naming.begin(), m_naming.end(), c) != m_naming.end();
        })) {
        return;
    }
    if (m_namer.joinable()) {
        m_namer.request_stop();
        m_namer.join();
    }
    m_naming = wanted;
    m_namingFor = m_namerGeneration;
    solve::Position position = m_session.position();
    unsigned generation = m_namerGeneration;
    try {
        m_namer = std::jthread([this, position, wanted, generation](std::stop_token stop) {
            for (const solve::Candidate& c : wanted) {
                if (stop.stop_requested()) {
                    return;
                }
                std::optional<solve::Step> step = solve::firstStepRemoving(position, c);
                QString text = step ? techniqueText(step->technique) + QStringLiteral(": ") +
                                          inOwnLanguage(step->japanese, step->english)
                                    : QString();
                QMetaObject::invokeMethod(
                    this,
                    [this, c, text, generation] {
                        // Another grid's by now.
                        if (generation != m_namerGeneration) {
                            return;
                        }
                        m_namedRemovals.insert(9 * c.cell + c.digit - 1, text);
                        showWhy();
                    },
                    Qt::QueuedConnection);
            }
        });
    } catch (const std::system_error&) {
        // No thread to spare: the trials' words stay.
    }
}

QString CXolvikDlg::whyShown() const {
    return m_whyPanel->shown();
}
