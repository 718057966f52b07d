// SPDX-License-Identifier: MIT
// The puzzles and positions the tests share, each in the notations the tests type it in: as
// puzzle text, as replay script lines, and as keys for the window (WindowFixture::keys, from
// the field of [1,1]).
#pragma once

namespace positions {

// The first puzzle of top95: 17 givens, which the full look-ahead does not finish.
inline constexpr const char kTop95First[] =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
// The same as a replay script line.
inline constexpr const char kTop95FirstScript[] =
    "puzzle 4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
// A puzzle of top95 the full look-ahead leaves with 61 open cells, whose candidates its
// trials removed in part.
inline constexpr const char kLookAheadStopsShort[] =
    ".2..........6....3.74.8.........3..2.8..4..1.6..5.........1.78.5....9..........4.";
// An easy puzzle (singles only) with exactly one solution.
inline constexpr const char kEasy[] =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// Its solution.
inline constexpr const char kEasySolved[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// 1 to 8 along row 1: [1,9] is left the one candidate 9.
inline constexpr const char kRowOfEightScript[] =
    "text 1 1 1\ntext 1 2 2\ntext 1 3 3\ntext 1 4 4\ntext 1 5 5\ntext 1 6 6\ntext 1 7 7\n"
    "text 1 8 8";
inline constexpr const char kRowOfEightKeys[] =
    "1 Right 2 Right 3 Right 4 Right 5 Right 6 Right 7 Right 8";

// 9 at [2,2], [5,3], [7,5] and [8,8]: row 9 and column 1 have one place left for 9, [9,1].
inline constexpr const char kFourNinesScript[] = "text 2 2 9\ntext 5 3 9\ntext 7 5 9\ntext 8 8 9";
inline constexpr const char kFourNinesKeys[] =
    "Down Right 9 Down Down Down Right 9 Down Down Right Right 9 Down Right Right Right 9";

// Positions as the replay driver's `grid` gives them ('+' before a digit the player's own,
// each drc after the cells the player's removal of d at row r, column c), each the first step
// of one family of techniques.
// [1,1] is the last open cell: a full house, 5.
inline constexpr const char kFullHouseGrid[] =
    ".34678912672195348198342567859761423426853791713924856961537284287419635345286179";
// In box 1, 5 stands only in row 1 (pointing): locked candidates.
inline constexpr const char kLockedCandidatesGrid[] =
    "................................................................................. 521 522 "
    "523 531 532 533";
// [3,2] and [3,8] hold 4 7 alone: a naked pair in row 3.
inline constexpr const char kNakedPairGrid[] =
    "................................................................................. 132 232 "
    "332 532 632 832 932 138 238 338 538 638 838 938";
// 5 in rows 2 and 7 only at columns 3 and 8: an X-Wing.
inline constexpr const char kXWingGrid[] =
    "................................................................................. 521 522 "
    "524 525 526 527 529 571 572 574 575 576 577 579";
// Pivot [5,5] 1 2, pincers [5,1] 1 3 and [2,5] 2 3: an XY-Wing.
inline constexpr const char kXyWingGrid[] =
    "................................................................................. 125 425 "
    "525 625 725 825 925 251 451 551 651 751 851 951 355 455 555 655 755 855 955";
// A played grid whose first step is an X-Chain on 5.
inline constexpr const char kXChainGrid[] =
    ".+8+1.3+7.+427..4+8..+1..3+4+2+1.+89+7.6+7+12+4...8+1..+6+37.+4.+4.+8+7.1..4.+37.1...+1+7+86."
    "+2.35...+3.8.+7+1 923 941 547 349 961 969 278 679 993 697 997";

}  // namespace positions
