// SPDX-License-Identifier: MIT
#include "game/session.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "solve/solution_count.h"
#include "solve/step_finder.h"

class Session::OneStep {
public:
    explicit OneStep(Session& session) : m_session(session) { ++m_session.m_stepDepth; }
    ~OneStep() {
        if (--m_session.m_stepDepth == 0) {
            m_session.recordStep();
        }
    }
    OneStep(const OneStep&) = delete;
    OneStep& operator=(const OneStep&) = delete;

private:
    Session& m_session;
};

Session::Session(platform::Backend& services, SessionView& view, Forms forms)
    : m_services(services), m_view(view), m_fields(this), m_board(services, forms) {
    m_fields.wire(m_board);
}

Session::~Session() = default;

void Session::written(int cell, const char* utf8) {
    m_view.written(cell / 9, cell % 9, utf8);
}

void Session::invalidated(int cell) {
    m_view.invalidated(cell / 9, cell % 9);
}

template <class Run>
void Session::runPass(Run&& pass) {
    m_view.passStarting();
    Outcome outcome = pass();
    if (outcome.rebuilt) {
        m_asArrived = false;
    }
    if (const char* caption = outcome.caption()) {
        m_caption = caption;
    }
    m_view.passEnded(outcome);
}

void Session::edited(int row, int col, std::string text) {
    int cell = 9 * row + col;
    m_fields.set(cell, std::move(text));
    if (m_board.busy()) {
        return;  // a view that reports the board's own writes: the pass under way reads them
    }
    m_captionKeptFor = -1;
    runPass([&] { return m_board.chgCel(row, col); });
    // Every user's edit counts: a digit typed by hand, or a given going in.
    m_givens.edited(cell);
    const std::string& now = m_fields.text(cell);
    m_asTyped[static_cast<size_t>(cell)] = now.size() == 1 && now[0] >= '1' && now[0] <= '9'
                                               ? static_cast<std::uint8_t>(now[0] - '0')
                                               : 0;
    setMarks({});
    recordStep();
}

void Session::focused(int row, int col) {
    StatusCaption caption = m_board.dispCel(row, col);
    if (9 * row + col == m_captionKeptFor) {
        return;
    }
    m_captionKeptFor = -1;
    m_caption = caption.text;
    m_services.setCaption(caption.text);
}

void Session::keepCaptionFor(int row, int col) {
    // A cell's caption gives way to the focused cell's; a finished grid's or a failed trial's
    // says more of the puzzle.
    if (!m_caption.starts_with("Xolvik [")) {
        m_captionKeptFor = 9 * row + col;
    }
}

void Session::typeGrid(const Puzzle& puzzle) {
    for (int k = 0; k < 81; ++k) {
        // A field a rebuild has already emptied is passed over.
        if (!m_fields.text(k).empty()) {
            type(k / 9, k % 9, "");
        }
    }
    // What the rebuilds of earlier edits erased from the fields goes too.
    m_asTyped = Puzzle{};
    for (int k = 0; k < 81; ++k) {
        int given = puzzle[static_cast<size_t>(k)];
        if (given >= 1 && given <= 9) {
            type(k / 9, k % 9, std::string(1, static_cast<char>('0' + given)));
        }
    }
}

void Session::enterPuzzle(const Puzzle& puzzle) {
    const OneStep step(*this);
    dropRemovals();
    m_givens.beginPuzzle();
    // Below the full look-ahead the puzzle arrives with its givens only, to be played: they go
    // in at the lowest level (the first emptied field rebuilds the board at it), and the
    // chosen level then helps with the user's own digits.
    int level = m_board.level();
    if (level < LEVEL_LOOK_AHEAD) {
        m_board.useLevel(LEVEL_CANDIDATES);
    }
    typeGrid(puzzle);
    m_board.useLevel(level);
    m_asArrived = level < LEVEL_LOOK_AHEAD;
    m_givens.endPuzzle();
    followFocus();
}

void Session::clear() {
    const OneStep step(*this);
    dropRemovals();
    typeGrid(Puzzle{});
    // As before any puzzle: a puzzle typed in from paper next is all givens.
    m_givens = Givens();
    m_asArrived = false;
    followFocus();
}

void Session::dropRemovals() {
    if (m_board.removals() != Removals{}) {
        runPass([&] { return m_board.setRemovals({}); });
    }
}

void Session::enterPosition(const solve::GridCommand& grid) {
    const OneStep step(*this);
    runPass([&] { return m_board.empty(LEVEL_CANDIDATES); });
    m_givens = Givens();
    m_givens.beginPuzzle();
    for (bool own : {false, true}) {
        if (own) {
            m_givens.endPuzzle();
        }
        for (int k = 0; k < 81; ++k) {
            int digit = grid.digits[static_cast<size_t>(k)];
            if (digit >= 1 && digit <= 9 && grid.given[static_cast<size_t>(k)] != own) {
                type(k / 9, k % 9, std::string(1, static_cast<char>('0' + digit)));
            }
        }
    }
    for (const solve::Candidate& r : grid.removed) {
        exclude(r.cell / 9, r.cell % 9, r.digit);
    }
    followFocus();
}

bool Session::givenArrived(int row, int col) const {
    const std::string& t = text(row, col);
    // A calculated digit stands in its field too, and is no edit of anyone's.
    return t.size() == 1 && t[0] >= '1' && t[0] <= '9' && m_board.cel(row, col).stat != STAT_CALC &&
           m_givens.arrivedWhole(9 * row + col);
}

bool Session::exclude(int row, int col, int digit) {
    if (m_board.removals()[static_cast<size_t>(9 * row + col)] >> (digit - 1) & 1) {
        return false;
    }
    runPass([&] { return m_board.exclude(row, col, digit); });
    recordStep();
    return true;
}

bool Session::include(int row, int col, int digit) {
    if (!(m_board.removals()[static_cast<size_t>(9 * row + col)] >> (digit - 1) & 1)) {
        return false;
    }
    runPass([&] { return m_board.include(row, col, digit); });
    recordStep();
    return true;
}

solve::Position Session::shownPosition() const {
    Puzzle givens = m_givens.givensOf(typedDigits());
    std::array<bool, 81> given{};
    std::vector<solve::Candidate> removed;
    const Removals& removals = m_board.removals();
    for (int k = 0; k < 81; ++k) {
        auto i = static_cast<size_t>(k);
        given[i] = givens[i] != 0;
        for (int d = 1; d <= 9; ++d) {
            if (removals[i] >> (d - 1) & 1) {
                removed.push_back({static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(d)});
            }
        }
    }
    return solve::positionOf(gridDigits(), given, removed);
}

solve::Position Session::position() const {
    solve::Position p = shownPosition();
    p.unique = countSolutions(m_givens.givensOf(typedDigits())) == 1;
    return p;
}

void Session::applyStep(const solve::Step& step) {
    const OneStep one(*this);
    // In the order the step line lists them: by cell, then digit (a placement first).
    std::vector<std::pair<solve::Candidate, bool>> moves;
    for (const solve::Candidate& c : step.placements) {
        moves.push_back({c, true});
    }
    for (const solve::Candidate& c : step.eliminations) {
        moves.push_back({c, false});
    }
    std::stable_sort(moves.begin(), moves.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [c, placed] : moves) {
        if (placed) {
            type(c.cell / 9, c.cell % 9, std::string(1, static_cast<char>('0' + c.digit)));
        } else {
            exclude(c.cell / 9, c.cell % 9, c.digit);
        }
    }
}

solve::Rating Session::path(const std::function<void(const solve::Step&)>& onStep) {
    const OneStep one(*this);
    solve::Position p = position();
    bool unique = p.unique;
    return solve::solveByFirstSteps(p, [&](const solve::Step& step) {
        if (onStep) {
            onStep(step);
        }
        applyStep(step);
        // What the board shows now: at level 1 and up it may have filled in more.
        p = shownPosition();
        p.unique = unique;
    });
}

void Session::followFocus() {
    int row = 0;
    int col = 0;
    if (!m_view.focusedCell(row, col)) {
        return;
    }
    StatusCaption caption = m_board.dispCel(row, col);
    // A cell's caption gives way to the focused cell's; a finished grid's or a failed trial's
    // says more of the puzzle and stays, also when the focus comes back to the field.
    if (m_caption.starts_with("Xolvik [")) {
        m_caption = caption.text;
        m_services.setCaption(caption.text);
    }
    keepCaptionFor(row, col);
    m_view.currentMoved();
}

void Session::setLevel(int level) {
    runPass([&] { return m_board.setLevel(level); });
    // The same typed digits, shown another way: undo brings them back so.
    m_history.showAs(m_asArrived);
}

Puzzle Session::typedDigits() const {
    Puzzle p{};
    for (int k = 0; k < 81; ++k) {
        // One digit and nothing else: a text read as exactly one byte '1'..'9'.
        const std::string& text = m_fields.text(k);
        if (m_board.cel(k / 9, k % 9).stat != STAT_CALC && text.size() == 1 && text[0] >= '1' &&
            text[0] <= '9') {
            p[static_cast<size_t>(k)] = static_cast<std::uint8_t>(text[0] - '0');
        }
    }
    return p;
}

Puzzle Session::boardDigits() const {
    Puzzle p{};
    for (int k = 0; k < 81; ++k) {
        const Cel& c = m_board.cel(k / 9, k % 9);
        bool shown = c.stat == STAT_FIX || c.stat == STAT_CALC;
        if (shown && c.num >= 0 && c.num <= 8) {
            p[static_cast<size_t>(k)] = static_cast<std::uint8_t>(c.num + 1);
        }
    }
    return p;
}

Puzzle Session::gridDigits() const {
    Puzzle p = typedDigits();
    Puzzle shown = boardDigits();
    for (size_t i = 0; i < p.size(); ++i) {
        p[i] = p[i] ? p[i] : shown[i];
    }
    return p;
}

void Session::setMarks(std::vector<int> cells) {
    if (cells == m_marks) {
        return;
    }
    m_marks = std::move(cells);
    m_view.marksChanged();
}

void Session::recordStep() {
    if (m_stepDepth > 0) {
        return;
    }
    if (m_history.record({typedDigits(), m_givens, m_board.removals(), m_asArrived, place()})) {
        m_view.historyChanged();
    }
}

bool Session::undo() {
    if (!m_history.canUndo()) {
        return false;
    }
    restore(m_history.undo());
    return true;
}

bool Session::redo() {
    if (!m_history.canRedo()) {
        return false;
    }
    restore(m_history.redo());
    return true;
}

void Session::restore(const TypedGrid& grid) {
    ++m_stepDepth;  // these edits are the step itself
    // The removals first, so that the digits typed meet them; a rebuild at the end applies
    // them to the board whatever the edits rebuilt.
    bool removalsChanged = grid.removals != m_board.removals();
    m_board.useRemovals(grid.removals);
    Puzzle now = typedDigits();
    bool deletes = false;
    for (size_t i = 0; i < now.size(); ++i) {
        deletes = deletes || (now[i] != 0 && now[i] != grid.digits[i]);
    }
    // A deletion rebuilds the board, which then shows all that follows from the typed digits:
    // a grid shown as it arrived comes back only as it arrived.
    if (grid.asArrived && m_board.level() < LEVEL_LOOK_AHEAD && (deletes || !m_asArrived)) {
        reenter(grid);
    }
    // Every digit that differs is deleted first, so that the digits typed next meet only their
    // own grid's: none of them clashes with a digit on its way out, turns red and is erased by
    // the next rebuild. Digits that clash within the grid itself may still be erased by a
    // rebuild; the next round types them again.
    for (int round = 0; round < 4; ++round) {
        now = typedDigits();
        if (now == grid.digits) {
            break;
        }
        for (int k = 0; k < 81; ++k) {
            if (now[static_cast<size_t>(k)] != 0 &&
                now[static_cast<size_t>(k)] != grid.digits[static_cast<size_t>(k)]) {
                type(k / 9, k % 9, "");
            }
        }
        // A digit typed over a calculated one rebuilds the board, which erases digits already
        // typed that turned red: those go first, then the digits into empty fields, which
        // rebuild nothing.
        for (bool calculated : {true, false}) {
            now = typedDigits();
            for (int k = 0; k < 81; ++k) {
                auto i = static_cast<size_t>(k);
                int stat = m_board.cel(k / 9, k % 9).stat;
                if (grid.digits[i] != 0 && now[i] != grid.digits[i] &&
                    (stat == STAT_CALC) == calculated) {
                    type(k / 9, k % 9, std::to_string(grid.digits[i]));
                }
            }
        }
    }
    if (removalsChanged) {
        runPass([&] { return m_board.setRemovals(grid.removals); });
    }
    --m_stepDepth;
    m_givens = grid.givens;
    m_asTyped = grid.digits;
    returnTo(grid.place);
    // What the board shows now, should it differ from what it showed then.
    m_history.showAs(m_asArrived);
    followFocus();
    m_view.historyChanged();
}

void Session::reenter(const TypedGrid& grid) {
    int level = m_board.level();
    m_board.useLevel(LEVEL_CANDIDATES);
    typeGrid(grid.givens.givensOf(grid.digits));
    m_board.useLevel(level);
    m_asArrived = true;
    std::vector<int> own;
    for (int k = 0; k < 81; ++k) {
        if (grid.givens.order()[static_cast<size_t>(k)] > 0 &&
            grid.digits[static_cast<size_t>(k)] != 0) {
            own.push_back(k);
        }
    }
    std::sort(own.begin(), own.end(), [&](int a, int b) {
        return grid.givens.order()[static_cast<size_t>(a)] <
               grid.givens.order()[static_cast<size_t>(b)];
    });
    for (int k : own) {
        type(k / 9, k % 9, std::to_string(grid.digits[static_cast<size_t>(k)]));
    }
}

StepHint::Found Session::obstacle(const solve::Position& p) const {
    for (const auto& line : m_board.cells()) {
        for (const Cel& c : line) {
            if (c.stat == STAT_ERR) {
                return StepHint::Found::Error;
            }
        }
    }
    if (solve::full(p)) {
        return StepHint::Found::Full;
    }
    if (solve::contradicts(p)) {
        return StepHint::Found::Contradiction;
    }
    return StepHint::Found::Step;
}

StepHint Session::findHint() const {
    StepHint hint;
    solve::Position p = position();
    hint.found = obstacle(p);
    if (hint.found != StepHint::Found::Step) {
        return hint;
    }
    if (std::optional<solve::Step> step = solve::firstStep(p)) {
        hint.step = std::move(*step);
    } else {
        hint.found = StepHint::Found::Stuck;
    }
    return hint;
}

StepHint Session::hint() {
    StepHint hint = findHint();
    if (hint.found != StepHint::Found::Step) {
        m_services.beep(platform::Beep::Default);
    }
    return hint;
}

StepHint Session::applyHint() {
    StepHint hint = this->hint();
    if (hint.found == StepHint::Found::Step) {
        // As the user would: a digit's field takes the focus before the digit goes in.
        if (!hint.step.placements.empty()) {
            int cell = hint.step.placements.front().cell;
            m_view.focus(cell / 9, cell % 9);
        }
        applyStep(hint.step);
    }
    return hint;
}

CheckAsked Session::askCheck() const {
    CheckAsked asked;
    asked.givens = m_givens.givensOf(m_asTyped);
    asked.user = m_givens.userOf(m_asTyped);
    asked.order = m_givens.order();
    asked.typed = m_asTyped;
    Puzzle shown = boardDigits();
    asked.open = static_cast<int>(std::count(shown.begin(), shown.end(), 0));
    asked.removed = m_board.removals();
    return asked;
}

Mistakes runCheck(const CheckAsked& asked, const CheckLimits& limits) {
    Mistakes m = findMistakes(asked.givens, asked.user, asked.order, limits);
    markMistakes(m, asked.removed);
    return m;
}

bool Session::checked(const CheckAsked& asked, const Mistakes& m) {
    if (askCheck() != asked) {
        return false;
    }
    std::vector<int> marks;
    if (!m.fixes.empty()) {
        for (const Fix& f : m.fixes) {
            marks.push_back(f.cell);
        }
    } else if (m.solutions == 0) {
        for (const GivenRemoval& r : m.removals) {
            marks.push_back(r.first.cell);
            if (r.second.cell >= 0) {
                marks.push_back(r.second.cell);
            }
        }
    } else if (m.solutions == 2) {
        marks = m.differ;
    } else {
        for (const CellDigit& w : m.wrongMarks) {
            marks.push_back(w.cell);
        }
        for (const CellDigit& w : m.wrong) {
            marks.push_back(w.cell);
        }
    }
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    setMarks(std::move(marks));
    return true;
}

CheckFound Session::check(const CheckLimits& limits) {
    CheckAsked asked = askCheck();
    CheckFound found;
    found.mistakes = runCheck(asked, limits);
    found.typed = asked.typed;
    found.open = asked.open;
    checked(asked, found.mistakes);
    return found;
}

std::array<std::string, 81> Session::texts() const {
    std::array<std::string, 81> all;
    for (int k = 0; k < 81; ++k) {
        all[static_cast<size_t>(k)] = m_fields.text(k);
    }
    return all;
}

void Session::puzzleAsked() {
    m_asked = texts();
}

bool Session::enterNewPuzzle(const Puzzle& puzzle) {
    // What the user typed or pasted while it was being made is kept, not replaced.
    if (texts() != m_asked) {
        return false;
    }
    enterPuzzle(puzzle);
    return true;
}

void Session::enterFromFile(const FilePuzzle& puzzle) {
    m_place.current = puzzle;
    if (puzzle.placed == Puzzle{} && puzzle.removed == RemovedCandidates{}) {
        enterPuzzle(puzzle.puzzle);
        return;
    }
    // A game in progress: the givens as a puzzle's, then the player's digits and marks.
    const OneStep step(*this);
    enterPuzzle(puzzle.puzzle);
    playOn(puzzle);
}

void Session::playOn(const FilePuzzle& puzzle) {
    const OneStep step(*this);
    for (int k = 0; k < 81; ++k) {
        int digit = puzzle.placed[static_cast<size_t>(k)];
        if (digit >= 1 && digit <= 9 && puzzle.puzzle[static_cast<size_t>(k)] == 0) {
            type(k / 9, k % 9, std::string(1, static_cast<char>('0' + digit)));
        }
    }
    for (int k = 0; k < 81; ++k) {
        for (int d = 1; d <= 9; ++d) {
            if (puzzle.removed[static_cast<size_t>(k)] >> (d - 1) & 1) {
                exclude(k / 9, k % 9, d);
            }
        }
    }
    followFocus();
}

bool Session::openFile(const std::string& path, int number, std::string& error,
                       std::string_view shownAs) {
    auto file = std::make_unique<PuzzleFile>();
    std::optional<FilePuzzle> p;
    if (!file->open(path, error, shownAs) || !(p = file->at(number, error))) {
        return false;
    }
    follow(std::move(file), path, number);
    enterFromFile(*p);
    return true;
}

bool Session::followFile(const std::string& path, int number) {
    auto file = std::make_unique<PuzzleFile>();
    std::string error;
    std::optional<FilePuzzle> p;
    if (!file->open(path, error) || !(p = file->at(number, error)) || p->puzzle != typedDigits()) {
        return false;
    }
    follow(std::move(file), path, number);
    m_place.current = *p;
    // The puzzle entered before is the file's: its step of the history ends there.
    m_history.placeAt(place());
    // A game in progress comes back with its own digits and marks (a step of their own).
    if (p->placed != Puzzle{} || p->removed != RemovedCandidates{}) {
        playOn(*p);
    }
    return true;
}

void Session::follow(std::unique_ptr<PuzzleFile> file, const std::string& path, int number) {
    m_file = std::move(file);
    startIndex();
    m_place.number = number;
    m_place.path = path;
    if (!m_placeFile || *m_placeFile != path) {
        m_placeFile = std::make_shared<const std::string>(path);
    }
}

void Session::unfollow() {
    m_file.reset();
    m_placeFile.reset();
    m_place.number = 0;
    m_place.count = 0;
    m_place.path.clear();
    m_place.reading = m_place.cut = false;
    m_place.current = {};
}

void Session::returnTo(const PuzzlePlace& place) {
    if (place == this->place()) {
        return;
    }
    if (!place.file) {
        unfollow();
        return;
    }
    // Gone or changed since: the grid comes back from no file.
    auto fromNoFile = [this] {
        unfollow();
        m_history.placeAt(this->place());
    };
    std::string error;
    if (*place.file != m_place.path) {
        auto file = std::make_unique<PuzzleFile>();
        if (!file->open(*place.file, error)) {
            fromNoFile();
            return;
        }
        follow(std::move(file), *place.file, place.number);
    }
    std::optional<FilePuzzle> p = m_file->at(place.number, error);
    if (!p || p->puzzle != m_givens.givensOf(m_asTyped)) {
        fromNoFile();
        return;
    }
    m_place.number = place.number;
    m_placeFile = place.file;
    m_place.current = std::move(*p);
    refreshCollection();
}

std::optional<FilePuzzle> Session::collectionPuzzle(int number, std::string& error) {
    error.clear();
    if (!m_file) {
        return std::nullopt;
    }
    return m_file->at(number, error);
}

void Session::startIndex() {
    if (!m_background || !m_file->indexInBackground()) {
        m_file->count();
    }
    m_place.reading = false;
    refreshCollection();
}

bool Session::refreshCollection() {
    if (!m_file) {
        return false;
    }
    CollectionPlace was = m_place;
    m_place.reading = m_file->reading();
    m_place.count = m_file->indexed();
    m_place.cut = m_file->cut();
    return was.count != m_place.count || was.reading != m_place.reading || was.cut != m_place.cut;
}

bool Session::move(int by, std::string& error) {
    error.clear();
    refreshCollection();
    int to = m_place.number + by;
    // While the index is built, a puzzle past it is waited for.
    if (!m_file || to < 1 || (to > m_place.count && !m_place.reading)) {
        return false;
    }
    std::optional<FilePuzzle> p = m_file->at(to, error);
    refreshCollection();
    if (!p && to > m_place.count && !m_place.reading) {
        error.clear();  // the index ended before it
    }
    if (!p) {
        return false;
    }
    m_place.number = to;
    enterFromFile(*p);
    return true;
}

void Session::enterLoosePuzzle(const Puzzle& puzzle) {
    unfollow();
    enterFromFile(FilePuzzle{puzzle, {}});
}

std::string Session::fileText(PuzzleForm form) const {
    Puzzle typed = typedDigits();
    Puzzle givens = m_givens.givensOf(typed);
    // The metadata belongs to the puzzle opened, not to other givens typed since.
    const CollectionPlace& place = m_place;
    FilePuzzle kept{givens,
                    place.current.puzzle == givens ? place.current.metadata
                                                   : decltype(place.current.metadata){},
                    false, m_givens.userOf(typed), m_board.removals()};
    return writePuzzleFile(kept, form);
}
