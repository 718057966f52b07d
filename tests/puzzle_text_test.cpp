// The puzzle text reader and writer: the forms a puzzle is written in, the near misses that
// are not a puzzle, and every puzzle of the collections read and written back.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "board/puzzle_text.h"

namespace {

// The first puzzle of top95 and the same grid in the other forms.
const std::string kLine =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
const std::string kZeros =
    "400000805030000000000700000020000060000080400000010000000603070500200000104000000";
const std::string kNineLines =
    "4.....8.5\n.3.......\n...7.....\n.2.....6.\n....8.4..\n....1....\n...6.3.7.\n"
    "5..2.....\n1.4......\n";
const std::string kDrawn =
    "4 . . | . . . | 8 . 5\n"
    ". 3 . | . . . | . . .\n"
    ". . . | 7 . . | . . .\n"
    "------+-------+------\n"
    ". 2 . | . . . | . 6 .\n"
    ". . . | . 8 . | 4 . .\n"
    ". . . | . 1 . | . . .\n"
    "------+-------+------\n"
    ". . . | 6 . 3 | . 7 .\n"
    "5 . . | 2 . . | . . .\n"
    "1 . 4 | . . . | . . .\n";
const std::string kBoxed =
    "+-------+-------+-------+\n"
    "| 4 . . | . . . | 8 . 5 |\n"
    "| . 3 . | . . . | . . . |\n"
    "| . . . | 7 . . | . . . |\n"
    "+-------+-------+-------+\n"
    "| . 2 . | . . . | . 6 . |\n"
    "| . . . | . 8 . | 4 . . |\n"
    "| . . . | . 1 . | . . . |\n"
    "+-------+-------+-------+\n"
    "| . . . | 6 . 3 | . 7 . |\n"
    "| 5 . . | 2 . . | . . . |\n"
    "| 1 . 4 | . . . | . . . |\n"
    "+-------+-------+-------+\n";

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t k = s.find(from); k != std::string::npos; k = s.find(from, k + to.size())) {
        s.replace(k, from.size(), to);
    }
    return s;
}

// `s` with a space after every character.
std::string spaced(const std::string& s) {
    std::string out;
    for (char c : s) {
        out += c;
        out += ' ';
    }
    return out;
}

struct Form {
    const char* name;
    std::string text;
    bool isPuzzle;  // when true, it reads as kLine
};

void PrintTo(const Form& form, std::ostream* os) {
    *os << form.name;
}

class ReadPuzzleTest : public testing::TestWithParam<Form> {};

TEST_P(ReadPuzzleTest, ReadsTheFormsAndRejectsTheNearMisses) {
    std::optional<Puzzle> p = readPuzzle(GetParam().text);
    ASSERT_EQ(p.has_value(), GetParam().isPuzzle);
    if (p) {
        EXPECT_EQ(writePuzzle(*p), kLine);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ReadPuzzleTest,
    testing::Values(
        Form{"LineWithDots", kLine, true}, Form{"LineWithZeros", kZeros, true},
        Form{"LineWithNewline", kLine + "\n", true}, Form{"LineWithCrLf", kLine + "\r\n", true},
        Form{"LineEndingInCr", kLine + "\r", true},
        Form{"BlankLinesAndSpacesAround", "\n  \n\t" + kLine + "  \n\n \r\n", true},
        Form{"LineWithSpacesBetweenCells", spaced(kLine), true},
        Form{"NineLines", kNineLines, true},
        Form{"NineLinesWithoutLastNewline", kNineLines.substr(0, kNineLines.size() - 1), true},
        Form{"NineLinesCrLf", replaceAll(kNineLines, "\n", "\r\n"), true},
        Form{"NineLinesWithBlankLinesBetween", replaceAll(kNineLines, "\n", "\n\n"), true},
        Form{"DrawnGrid", kDrawn, true},
        Form{"DrawnGridCrLf", replaceAll(kDrawn, "\n", "\r\n"), true},
        Form{"BoxedGrid", kBoxed, true},
        Form{"DrawnGridWithTabs", replaceAll(kDrawn, " | ", "\t|\t"), true},
        // Near misses.
        Form{"Empty", "", false}, Form{"OnlyBlankLines", "\n \n\r\n", false},
        Form{"EightyCells", kLine.substr(1), false}, Form{"EightyTwoCells", kLine + ".", false},
        Form{"Letter", replaceAll(kLine, "4.....8", "4..x..8"), false},
        Form{"LetterAfterTheCells", kLine + " x", false},
        Form{"Star", replaceAll(kLine, "4.....8", "4..*..8"), false},
        Form{"NonAscii", replaceAll(kLine, "4.....8", "4..\xc2\xb7..8"), false},
        Form{"CrInsideALine", replaceAll(kLine, "4.....8", "4..\r..8"), false},
        Form{"CrOnlyLineEnds", replaceAll(kNineLines, "\n", "\r"), false},
        Form{"TwoPuzzles", kLine + "\n" + kLine + "\n", false},
        Form{"TwoGrids", kDrawn + "\n" + kDrawn, false},
        Form{"LineAndGrid", kLine + "\n" + kNineLines, false},
        Form{"EightLines", kNineLines.substr(10), false},
        Form{"TenLines", "123456789\n" + kNineLines, false},
        Form{"LinesOfTwentySeven",
             kLine.substr(0, 27) + "\n" + kLine.substr(27, 27) + "\n" + kLine.substr(54), false},
        Form{"NineLinesOneShort", replaceAll(kNineLines, "4.....8.5\n", "4.....8.\n5"), false},
        Form{"CommentLine", "# top95\n" + kLine, false}),
    [](const testing::TestParamInfo<Form>& info) { return std::string(info.param.name); });

TEST(PuzzleTextTest, WritesDotsForBlanksAndDigitsForGivens) {
    Puzzle p{};
    EXPECT_EQ(writePuzzle(p), std::string(81, '.'));
    p[0] = 1;
    p[80] = 9;
    p[40] = 12;  // outside 1..9: written as a blank
    EXPECT_EQ(writePuzzle(p), "1" + std::string(79, '.') + "9");
}

TEST(PuzzleTextTest, FirstPuzzleOfACollectionSkipsCommentsAndStopsAtTheFirstLine) {
    std::string second(81, '.');
    second[0] = '1';
    auto first = firstPuzzle("# a collection\r\n  # indented comment\n\n" + kLine + "\r\n" +
                             second + "\nnot a puzzle\n");
    ASSERT_TRUE(first);
    EXPECT_EQ(writePuzzle(*first), kLine);

    auto drawn = firstPuzzle("# one puzzle, drawn\n" + kDrawn + "# the end\n");
    ASSERT_TRUE(drawn);
    EXPECT_EQ(writePuzzle(*drawn), kLine);

    EXPECT_FALSE(firstPuzzle(""));
    EXPECT_FALSE(firstPuzzle("# only a comment\n"));
    EXPECT_FALSE(firstPuzzle("a title\n" + kLine + "\n"));
    EXPECT_FALSE(firstPuzzle(kLine.substr(1) + "\n" + kLine + "\n"));  // 80 cells first
    EXPECT_FALSE(firstPuzzle(kDrawn + kDrawn));
}

// Every puzzle line of the three collections reads as a puzzle and writes back as itself; the
// first puzzle of each file is its first puzzle line.
TEST(PuzzleTextTest, CollectionsRoundTrip) {
    for (const char* file :
         {"norvig_top95.txt", "magictour_top1465.txt", "royle_17clue_first2000.txt"}) {
        SCOPED_TRACE(file);
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << "cannot open " << file << " (the tests run in puzzles/)";
        std::stringstream whole;
        whole << in.rdbuf();
        std::string text = whole.str();

        std::istringstream lines(text);
        std::string line;
        std::string firstLine;
        int puzzles = 0;
        while (std::getline(lines, line)) {
            if (line.empty() || line[0] == '#') {
                continue;
            }
            std::optional<Puzzle> p = readPuzzle(line);
            ASSERT_TRUE(p) << line;
            EXPECT_EQ(writePuzzle(*p), line);
            if (puzzles++ == 0) {
                firstLine = line;
            }
        }
        EXPECT_GE(puzzles, 95);
        std::optional<Puzzle> first = firstPuzzle(text);
        ASSERT_TRUE(first);
        EXPECT_EQ(writePuzzle(*first), firstLine);
    }
}

}  // namespace
