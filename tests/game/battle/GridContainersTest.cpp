/*
 * Checks ArrayPseudo and Array2DPseudo through indexing, conversion, searching and resizing. Grids
 * are written and compared as lists of strings, one string per row: MakeGrid fills a grid cell by
 * cell, the test changes it, and Layout turns it back into strings by way of FindAllIndexes, so
 * the layout expectations also rest on the search order. Cells are addressed as (x, y), with x the
 * position within a row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/Array2DPseudo.h"
#include "game/battle/ArrayPseudo.h"
#include "host/core/Errors.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Grid = Array2DPseudo<char>;

// A grid holding these rows, one letter per cell.
Grid MakeGrid(const std::vector<std::string>& rows) {
  // The first row's length sets the width for all rows, so a longer later row would be indexed out
  // of range. {"ab", "cd"} gives 2 by 2, no rows give 0 by 0, and {"", ""} gives width 0 with 2
  // rows.
  Grid grid(rows.empty() ? 0 : static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) grid(static_cast<int>(x), static_cast<int>(y)) = rows[y][x];
  }
  return grid;
}

// Every row as the search visits it (each row over its own length); '.' for a default cell.
std::vector<std::string> Layout(const Grid& grid) {
  std::vector<std::string> rows(static_cast<std::size_t>(grid.Size().y));
  // Appending rebuilds each row only because its cells arrive by ascending x. A row without cells
  // is never visited and stays "", which is how a grid of width 0 and height 2 becomes {"", ""}.
  for (host::Vector2Int cell : grid.FindAllIndexes([](char) { return true; })) {
    rows.at(static_cast<std::size_t>(cell.y)) += grid[cell] == '\0' ? '.' : grid[cell];
  }
  return rows;
}

TEST(ArrayPseudoTest, ConvertingToAnArrayGivesTheWrappedArrayWhileAnArrayIsCopiedIn) {
  ArrayPseudo<int> wrapper(3);
  EXPECT_EQ(wrapper.Length(), 3);
  EXPECT_EQ(wrapper[2], 0);
  // The conversion hands out a reference to the wrapped vector, so a write through it has to show
  // in the wrapper.
  std::vector<int>& raw = wrapper;
  raw[1] = 7;
  EXPECT_EQ(wrapper[1], 7);

  std::vector<int> source{1, 2, 3};
  ArrayPseudo<int> copied = source;
  copied[0] = 9;
  EXPECT_THAT(source, ElementsAre(1, 2, 3));
  ArrayPseudo<int> constructed(source);
  constructed[2] = 9;
  EXPECT_THAT(source, ElementsAre(1, 2, 3));
}

TEST(ArrayPseudoTest, SearchesGoByAscendingIndexAndFindNothingWithoutFailing) {
  const ArrayPseudo<int> values(std::vector<int>{4, 7, 2, 7, 9});
  auto seven = [](int v) { return v == 7; };
  auto big = [](int v) { return v > 5; };
  auto none = [](int v) { return v < 0; };
  EXPECT_EQ(values.FindIndex(seven), 1);
  // 4 is not above 5, so the first match for `big` is the 7 at index 1.
  EXPECT_EQ(values.Find(big), 7);
  EXPECT_THAT(values.FindAll(big), ElementsAre(7, 7, 9));
  EXPECT_EQ(values.FindIndex(none), -1);
  // A failed Find returns the element type's default, which a stored 0 would equal; FindIndex's -1
  // is what tells a miss apart.
  EXPECT_EQ(values.Find(none), 0);
  EXPECT_THAT(values.FindAll(none), IsEmpty());
}

TEST(ArrayPseudoTest, AnIndexOutsideTheArrayIsAnIndexError) {
  ArrayPseudo<int> values(std::vector<int>{1, 2});
  // The throw comes from the indexing itself, so nothing is stored and both elements keep their
  // values.
  EXPECT_THROW(values[2] = 5, std::out_of_range);
  EXPECT_THROW(values[-1] = 5, std::out_of_range);
  EXPECT_THAT(static_cast<std::vector<int>&>(values), ElementsAre(1, 2));
}

struct ResizeCase {
  const char* name;
  std::vector<std::string> before;
  host::Vector2Int size;
  std::vector<std::string> after;
};

class Array2DPseudoResizeTest : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(Array2DPseudoResizeTest, KeepsTheContentsRepeatingTheLastColumnAndRowOrCuttingThem) {
  Grid grid = MakeGrid(GetParam().before);
  // In GrowFromTwoRows, "ab" and "cd" first widen to "abb" and "cdd" by repeating their last
  // letter, then "cdd" is repeated as the third row. With no cell to repeat, the new cells are
  // defaults.
  grid.SetSize(GetParam().size);
  EXPECT_EQ(grid.Size(), GetParam().size);
  EXPECT_EQ(Layout(grid), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Array2DPseudo, Array2DPseudoResizeTest,
                         ::testing::Values(ResizeCase{"GrowBoth", {"ab"}, {4, 3}, {"abbb", "abbb", "abbb"}},
                                           ResizeCase{"GrowFromTwoRows", {"ab", "cd"}, {3, 3}, {"abb", "cdd", "cdd"}},
                                           ResizeCase{"NarrowToOneColumn", {"abc", "def"}, {1, 2}, {"a", "d"}},
                                           ResizeCase{"ShrinkBoth", {"abc", "def", "ghi"}, {2, 1}, {"ab"}},
                                           ResizeCase{"FromNoRows", {}, {2, 2}, {"..", ".."}},
                                           ResizeCase{"FromEmptyRows", {"", ""}, {2, 3}, {"..", "..", ".."}},
                                           ResizeCase{"ToNoColumns", {"ab", "cd"}, {0, 2}, {"", ""}},
                                           ResizeCase{"ToNoRows", {"ab", "cd"}, {2, 0}, {}}),
                         [](const ::testing::TestParamInfo<ResizeCase>& param) {
                           // GoogleTest puts this into the test's name, so it must be unique and
                           // made of letters and digits.
                           return std::string(param.param.name);
                         });

TEST(Array2DPseudoTest, AddedRowsAreSeparateCopies) {
  Grid grid = MakeGrid({"ab"});
  grid.SetSize(2, 3);
  // Were the added rows to share storage, the 'z' would turn up in row 1 as well.
  grid(0, 2) = 'z';
  EXPECT_EQ(Layout(grid), (std::vector<std::string>{"ab", "ab", "zb"}));
}

TEST(Array2DPseudoTest, ResizingToTheCurrentSizeChangesNothing) {
  Grid grid = MakeGrid({"ab", "cd"});
  grid.SetSize(2, 2);
  EXPECT_EQ(Layout(grid), (std::vector<std::string>{"ab", "cd"}));

  Grid empty(0, 0);
  // The braces are wrapped in parentheses because the preprocessor would otherwise split the
  // macro's arguments at their comma.
  EXPECT_EQ(empty.Size(), (host::Vector2Int{0, 0}));
  EXPECT_THROW(empty(0, 0), std::out_of_range);
  EXPECT_EQ(empty.FindIndex([](char) { return true; }), (host::Vector2Int{-1, -1}));
  EXPECT_EQ(empty.Find([](char) { return true; }), '\0');
  EXPECT_THAT(empty.FindAll([](char) { return true; }), IsEmpty());
}

TEST(Array2DPseudoTest, ANegativeSizeIsAnArgumentErrorAndLeavesTheGridAsItWas) {
  Grid grid = MakeGrid({"ab", "cd"});
  try {
    grid.SetSize(-1, 3);
    FAIL() << "no error";
  } catch (const host::ArgumentOutOfRangeException& error) {
    EXPECT_EQ(error.ParamName(), "sizeX");
  }
  try {
    // The width is valid and only the height is not, so both have to be checked before anything is
    // resized; otherwise the size read below would already be 3 wide.
    grid.SetSize(host::Vector2Int{3, -2});
    FAIL() << "no error";
  } catch (const host::ArgumentOutOfRangeException& error) {
    EXPECT_EQ(error.ParamName(), "sizeY");
  }
  EXPECT_EQ(grid.Size(), (host::Vector2Int{2, 2}));
  EXPECT_EQ(Layout(grid), (std::vector<std::string>{"ab", "cd"}));
}

TEST(Array2DPseudoTest, AnIndexOutsideTheRowsOrARowIsAnIndexError) {
  Grid grid = MakeGrid({"ab", "cd"});
  EXPECT_THROW(grid(2, 0) = 'x', std::out_of_range);
  EXPECT_THROW(grid(0, 2) = 'x', std::out_of_range);
  EXPECT_THROW(grid[(host::Vector2Int{-1, 0})] = 'x', std::out_of_range);
  EXPECT_THROW(grid[(host::Vector2Int{0, -1})] = 'x', std::out_of_range);
  EXPECT_EQ(grid[(host::Vector2Int{1, 1})], 'd');
  EXPECT_EQ(Layout(grid), (std::vector<std::string>{"ab", "cd"}));
}

TEST(Array2DPseudoTest, SearchesGoRowByRowAndStopAtTheFirstMatch) {
  const Grid grid = MakeGrid({"xay", "bab", "aaz"});
  int calls = 0;
  auto countedA = [&calls](char c) {
    ++calls;
    return c == 'a';
  };
  // 'x' is rejected and 'a' accepted, so two calls prove that the search stops at its match.
  EXPECT_EQ(grid.FindIndex(countedA), (host::Vector2Int{1, 0}));
  EXPECT_EQ(calls, 2);
  calls = 0;
  // Collecting all matches has to ask about each of the nine cells, with row 0 finished before row
  // 1 begins.
  EXPECT_THAT(grid.FindAllIndexes(countedA), ElementsAre(host::Vector2Int{1, 0}, host::Vector2Int{1, 1},
                                                         host::Vector2Int{0, 2}, host::Vector2Int{1, 2}));
  EXPECT_EQ(calls, 9);
  auto late = [](char c) { return c > 'w'; };
  EXPECT_EQ(grid.Find(late), 'x');
  EXPECT_THAT(grid.FindAll(late), ElementsAre('x', 'y', 'z'));
  EXPECT_EQ(grid.FindIndex([](char c) { return c == 'q'; }), (host::Vector2Int{-1, -1}));
}

}  // namespace
