// The grid base window: counts and fixed counts, extents, hit tests, range bounds, top-left moves.

#include "grid/window/GridBase.h"
#include "grid/model/GridServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grid {
namespace grid_base_test {

// Logs scrolls, whole-window repaints and size notices in the order they happen, so a test can
// tell a scroll from a repaint; scrolls still reach the base class.
class RecordingBase : public TCustomGrid_ts {
 public:
  // With 64 x 24 cells and 1-pixel lines, a 400 x 200 client leaves 335 x 175 pixels after the
  // fixed column and row.
  RecordingBase() { resize(400, 200); }
  using TCustomGrid_ts::AfterTopLeftMove;
  std::vector<std::string> log;

 protected:
  void ScrollContents(int dx, int dy, const TGridLayout& layout) override
  {
    log.push_back("scroll " + std::to_string(dx) + "," + std::to_string(dy));
    TCustomGrid_ts::ScrollContents(dx, dy, layout);
  }
  void InvalidateGridWindow() override { log.push_back("all"); }
  void NotifySize(int oldCols, int oldRows) override
  {
    log.push_back("size " + std::to_string(oldCols) + "," + std::to_string(oldRows));
  }
};

// Returns the message of an EInvalidGridOperation thrown by action, or an empty string when
// nothing is thrown; other exceptions pass through.
std::string ErrorOf(const std::function<void()>& action)
{
  try {
    action();
  } catch (const EInvalidGridOperation& e) {
    return e.what();
  }
  return "";
}

TEST(GridBase, CountsAndFixedCountsKeepTheirRules)
{
  RecordingBase g;
  EXPECT_EQ(g.GridCols(), 5);
  EXPECT_EQ(g.FixedCols(), 1);
  // A count of 0 is raised to 1 and the fixed columns drop to 0, so the fixed count stays below
  // the count.
  g.SetGridCols(0);
  EXPECT_EQ(g.GridCols(), 1);
  EXPECT_EQ(g.FixedCols(), 0);

  RecordingBase h;
  EXPECT_EQ(ErrorOf([&] { h.SetFixedCols(5); }), "Fixed column count must be less than column count");
  EXPECT_EQ(ErrorOf([&] { h.SetFixedRows(5); }), "Fixed row count must be less than row count");
  EXPECT_EQ(ErrorOf([&] { h.SetFixedCols(-1); }), "Grid index out of range");
  EXPECT_EQ(h.FixedCols(), 1);
  EXPECT_EQ(h.FixedRows(), 1);
  // Two fixed columns push the top-left, current and anchor cells to column 2, the first
  // scrollable one.
  h.SetFixedCols(2);
  EXPECT_EQ(h.TopLeftCell(), (TGridCoord{2, 1}));
  EXPECT_EQ(h.CurrentCell(), (TGridCoord{2, 1}));
  EXPECT_EQ(h.AnchorCell(), (TGridCoord{2, 1}));
}

TEST(GridBase, ExtentsFallBackToTheDefault)
{
  RecordingBase g;
  g.SetColWidth(2, 100);
  EXPECT_EQ(g.ColWidth(2), 100);
  EXPECT_EQ(g.ColWidth(5), 64);  // at or beyond GridCols
  EXPECT_EQ(ErrorOf([&] { g.SetColWidth(5, 10); }), "Grid index out of range");
  g.SetDefaultColWidth(30);
  // Setting a new default drops the per-column widths, so column 2's 100 is lost and it reads 30.
  EXPECT_FALSE(g.ColWidthsAllocated());
  EXPECT_EQ(g.ColWidth(2), 30);
  g.SetRowHeight(4, 7);
  // Rows 5 to 7 are new and take the default 24, while row 4 keeps its 7.
  g.SetGridRows(8);  // new rows at the default
  EXPECT_EQ(g.RowHeight(4), 7);
  EXPECT_EQ(g.RowHeight(7), 24);
}

TEST(GridBase, AFailedResizeKeepsTheOldCounts)
{
  RecordingBase g;
  g.SetColWidth(1, 80);
  // The failing resize throws before anything changes: the count stays 5 and column 1 keeps 80.
  EXPECT_EQ(ErrorOf([&] { g.SetGridCols(200000000); }), "Grid too large for operation");
  EXPECT_EQ(g.GridCols(), 5);
  EXPECT_EQ(g.ColWidth(1), 80);
}

TEST(GridBase, PointsMapToCells)
{
  RecordingBase g;  // 5 x 5 cells of 64 x 24 with 1-pixel lines
  // Each cell spans 64 pixels plus a 1-pixel line: x 64 is still column 0, x 65 starts column 1,
  // and 324 = 4 * 65 + 64 is column 4's last pixel; x 390 lies past the five columns (325) and y
  // 150 past the five rows (125), giving -1, -1.
  struct Case {
    int x, y;
    TGridCoord cell;
  } cases[] = {
      {0, 0, {0, 0}},     {64, 24, {0, 0}},  {65, 25, {1, 1}},  {70, 10, {1, 0}},
      {324, 124, {4, 4}}, {70, 150, {-1, -1}}, {390, 10, {-1, -1}}, {-1, 5, {-1, -1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(g.CellAtPoint(c.x, c.y), c.cell) << c.x << "," << c.y;
  g.SetGridCols(20);
  g.SetLeftCol(5);
  // With left column 5, x 70 is the first scrollable column on screen, while x 10 is still the
  // fixed column 0.
  EXPECT_EQ(g.CellAtPoint(70, 10), (TGridCoord{5, 0}));
  EXPECT_EQ(g.CellAtPoint(10, 10), (TGridCoord{0, 0}));
}

TEST(GridBase, RangeBoundsCoverTheVisibleCells)
{
  RecordingBase g;
  g.SetGridCols(20);
  EXPECT_EQ(g.CellBounds(1, 1), QRect(65, 25, 64, 24));
  // Two cells of 64 plus their lines make the 130-pixel width, and one row plus its line makes 25.
  EXPECT_EQ(g.RangeBounds({1, 1, 2, 1}, true), QRect(65, 25, 130, 25));
  EXPECT_EQ(g.CellBounds(0, 0), QRect(0, 0, 64, 24));
  // Columns 3 to 19 run past the client, so the rectangle is cut at x 399.
  EXPECT_EQ(g.RangeBounds({3, 1, 19, 1}).right(), 399);  // cut at the client's edge
  // A left column past the right one gives an empty rectangle.
  EXPECT_TRUE(g.RangeBounds({2, 1, 1, 1}).isEmpty());
  g.SetLeftCol(5);
  EXPECT_TRUE(g.RangeBounds({2, 1, 3, 1}).isEmpty());  // wholly scrolled out
  EXPECT_EQ(g.RangeBounds({2, 1, 5, 1}).left(), 65);   // starts at the first scrollable cell
}

TEST(GridBase, LastTopLeftFitsTheTargetInTheView)
{
  RecordingBase g;
  g.SetGridCols(20);
  g.SetGridRows(20);
  // 335 pixels hold five whole 65-pixel columns, so column 19 shows from left column 15; 175
  // pixels hold seven 25-pixel rows, so row 19 shows from top row 13.
  EXPECT_EQ(g.LastTopLeft({19, 19}), (TGridCoord{15, 13}));
  EXPECT_EQ(g.LastTopLeft({0, 0}), (TGridCoord{0, 0}));
  // Only the column moves: row 2 is already in view under top row 1.
  g.ScrollIntoView({19, 2});
  EXPECT_EQ(g.TopLeftCell(), (TGridCoord{15, 1}));
  // A target left of the view becomes the new left column.
  g.ScrollIntoView({3, 2});
  EXPECT_EQ(g.TopLeftCell(), (TGridCoord{3, 1}));
}

TEST(GridBase, AFarMoveRepaintsEverythingANearOneScrolls)
{
  RecordingBase g;
  g.SetGridCols(30);
  g.log.clear();
  g.SetLeftCol(2);
  // A one-column move scrolls the contents by -65, one width plus its line.
  EXPECT_EQ(g.log, (std::vector<std::string>{"scroll -65,0"}));
  g.log.clear();
  g.SetLeftCol(20);
  // A jump of 18 columns repaints the whole window instead of scrolling.
  EXPECT_EQ(g.log, (std::vector<std::string>{"all"}));
  g.log.clear();
  // Setting the left column it already has logs nothing.
  g.SetLeftCol(20);
  EXPECT_TRUE(g.log.empty());
}

TEST(GridBase, CurrentCellStaysInsideTheGrid)
{
  RecordingBase g;
  EXPECT_EQ(ErrorOf([&] { g.SetCurrentCell(5, 1, true, false); }), "Grid index out of range");
  g.SetCurrentCell(4, 4, true, false);
  // Shrinking to 3 columns pulls both current and anchor to the last column left, 2, and keeps row
  // 4.
  g.SetGridCols(3);
  EXPECT_EQ(g.CurrentCell(), (TGridCoord{2, 4}));
  EXPECT_EQ(g.AnchorCell(), (TGridCoord{2, 4}));
}

}  // namespace grid_base_test
}  // namespace grid
