/*
 * Checks how a chart axis lays itself out beside the plot: the room it reserves for line, ticks,
 * labels and title, where each part is placed, how point hits are tested, how label text is
 * aligned by angle and side, and what an axis paints onto an image. CalcRect with true shrinks the
 * given rect by the axis's room and places the parts; with false it leaves the rect alone and only
 * places them. The drawing tests point the chart's canvas at a QImage through TImageCanvas and
 * then look for particular pixel colours. They run CalcPixelRange and CalcRect before Draw, so the
 * pixels being checked are already placed when drawing starts.
 */
#include "chart/model/ChartAxis.h"

#include "platform/CanvasImage.h"
#include "tests/chart/model/AxisDrawing.h"

#include <QImage>
#include <gtest/gtest.h>

namespace chart {
namespace axis_layout_test {

using testing::TAxisRecording;
using testing::TAxisTestChart;

// The side is expressed through two flags: horizontal for bottom and top, other side for top and
// right.
void PlaceOn(TCustomChartAxis& axis, TAxisSide side)
{
  axis.SetHorizontal(side == TAxisSide::Bottom || side == TAxisSide::Top);
  axis.SetOtherSide(side == TAxisSide::Top || side == TAxisSide::Right);
}

TEST(AxisLayout, RoomForTitleLabelsTicksAndWall)
{
  struct TCase {
    TAxisSide Side;
    double PositionPercent;
    platform::TRect Rect;  // after reserving
    int Title, Labels;
  };
  // Plot (50,40)-(350,260); title 12, labels 15, line and ticks 6, walls 5 beside left and bottom.
  const TCase cases[] = {
      {TAxisSide::Bottom, 0, {50, 40, 350, 222}, 248, 233},
      {TAxisSide::Top, 0, {50, 73, 350, 260}, 52, 67},
      {TAxisSide::Left, 0, {88, 40, 350, 260}, 62, 77},
      {TAxisSide::Right, 0, {50, 40, 317, 260}, 338, 323},
      {TAxisSide::Bottom, 10, {50, 40, 350, 222}, 226, 211},  // 10 % of 220 into the plot
      {TAxisSide::Left, 10, {88, 40, 350, 260}, 92, 107},     // 10 % of 300
  };
  // Bottom, worked: 260 less wall 5, ticks 6, labels 15 and title 12 leaves 222. The line sits on
  // that new edge, the labels at 222 + 6 + 5 = 233 and the title 15 further on at 248. The top
  // gets no wall, so its edge moves to 40 + 6 + 15 + 12 = 73, with the labels and title counted
  // back outward from there.
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Side));
    TAxisTestChart chart;
    chart.Plot = {50, 40, 350, 260};
    chart.LeftWall = 5;
    chart.BottomWall = 5;
    TChartAxis axis(&chart);
    PlaceOn(axis, c.Side);
    axis.Title().SetCaption("Title");
    axis.SetTitleSize(12);
    axis.SetLabelsSize(15);
    axis.SetPositionPercent(c.PositionPercent);
    platform::TRect rect = chart.Plot;
    // True reserves: the rect shrinks on the axis's side by the whole room.
    axis.CalcRect(rect, true);
    EXPECT_EQ(rect, c.Rect);
    EXPECT_EQ(axis.TitlePixel(), c.Title);
    EXPECT_EQ(axis.LabelsPixel(), c.Labels);
  }

  // No caption, no labels: the ticks' room only. The depth axis only places its title.
  TAxisTestChart chart;
  TChartAxis bare(&chart);
  PlaceOn(bare, TAxisSide::Bottom);
  bare.SetLabels(false);
  platform::TRect rect{0, 0, 400, 300};
  // Only the six pixels of line and ticks are taken from the bottom.
  bare.CalcRect(rect, true);
  EXPECT_EQ(rect, (platform::TRect{0, 0, 400, 294}));
  TChartDepthAxis depth(&chart);
  depth.Title().SetCaption("Depth");
  rect = {0, 0, 400, 300};
  // The depth axis reserves nothing and puts its title at the rect's right edge, 400.
  depth.CalcRect(rect, true);
  EXPECT_EQ(rect, (platform::TRect{0, 0, 400, 300}));
  EXPECT_EQ(depth.TitlePixel(), 400);
}

TEST(AxisLayout, PlacesLineLabelsAndTitleOutwardFromTheEdge)
{
  struct TCase {
    TAxisSide Side;
    double PositionPercent;
    int Axis, Labels, Title;
  };
  // Rect (50,40)-(350,260); line and ticks 6, labels 15.
  const TCase cases[] = {
      {TAxisSide::Bottom, 0, 260, 266, 281}, {TAxisSide::Top, 0, 40, 34, 19},
      {TAxisSide::Left, 0, 50, 44, 29},      {TAxisSide::Right, 0, 350, 356, 371},
      {TAxisSide::Left, 10, 80, 74, 59},     {TAxisSide::Right, 50, 200, 206, 221},
  };
  // Without reserving, the line sits on the plot edge, the labels 6 pixels outward and the title
  // 15 beyond them: 260, 266 and 281 at the bottom. A percent moves all three inward by that share
  // of the plot, as 50 % of 300 puts the right axis at 200.
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Side));
    TAxisTestChart chart;
    chart.Plot = {50, 40, 350, 260};
    TChartAxis axis(&chart);
    PlaceOn(axis, c.Side);
    axis.SetLabelsSize(15);
    axis.SetPositionPercent(c.PositionPercent);
    platform::TRect rect = chart.Plot;
    // False leaves the rect as it was and only places the parts.
    axis.CalcRect(rect, false);
    EXPECT_EQ(rect, chart.Plot);
    EXPECT_EQ(axis.AxisPixel(), c.Axis);
    EXPECT_EQ(axis.LabelsPixel(), c.Labels);
    EXPECT_EQ(axis.TitlePixel(), c.Title);
  }
}

TEST(AxisLayout, MeasuredRoomOfTicksLabelsAndTitle)
{
  TAxisTestChart chart;
  TChartAxis axis(&chart);
  // The default room is the line plus the ticks.
  EXPECT_EQ(axis.SizeTickAxis(), 6);  // 2-pixel line, 4-pixel ticks
  axis.SetMinorTickLength(9);
  // A minor tick of 9, longer than that sum of 6, sets the room instead.
  EXPECT_EQ(axis.SizeTickAxis(), 9);
  axis.Axis().SetVisible(false);
  axis.Ticks().SetVisible(false);
  axis.MinorTicks().SetVisible(false);
  // With the line, ticks and minor ticks hidden, no room is taken.
  EXPECT_EQ(axis.SizeTickAxis(), 0);

  testing::PlaceAxis(axis, 0, 1000);
  TTeeCanvas& canvas = chart.Canvas();
  axis.LabelsFont().SetSize(14);
  axis.Title().Font().SetSize(20);
  axis.Title().SetCaption("Seconds");
  canvas.Font().Assign(axis.LabelsFont());
  const int labelsHeight = canvas.FontHeight();
  canvas.Font().Assign(axis.Title().Font());
  const int titleHeight = canvas.FontHeight();
  const int captionWidth = canvas.TextWidthOf("Seconds");
  // Distinct font heights let the checks below tell the labels font from the title font.
  ASSERT_NE(labelsHeight, titleHeight);

  axis.SetHorizontal(true);  // text along the axis: one line's height, even for two lines
  axis.SetLabelsMultiLine(true);
  EXPECT_EQ(axis.SizeLabels(), labelsHeight);
  EXPECT_EQ(axis.SizeTitle(), titleHeight);
  axis.SetHorizontal(false);  // across: the widest label, the caption's width
  // Across a vertical axis the label room equals MaxLabelsWidth, so it follows that method's
  // widest-label rule.
  EXPECT_EQ(axis.SizeLabels(), axis.MaxLabelsWidth());
  EXPECT_EQ(axis.SizeTitle(), captionWidth);
  axis.Title().SetAngle(90);
  axis.SetLabelsAngle(270);
  // Turning the title to 90 and the labels to 270 degrees makes the heights count again, now on a
  // vertical axis.
  EXPECT_EQ(axis.SizeLabels(), labelsHeight);
  EXPECT_EQ(axis.SizeTitle(), titleHeight);
  axis.SetLabelsSize(33);
  axis.SetTitleSize(44);
  // Explicit sizes take the place of the measured ones.
  EXPECT_EQ(axis.SizeLabels(), 33);
  EXPECT_EQ(axis.SizeTitle(), 44);
}

TEST(AxisLayout, PointsOnTheAxisBetweenLabelsAndLine)
{
  struct TCase {
    bool Horizontal;
    int X, Y;
    bool On;
  };
  // Bottom axis: 100..300 along, line at 200, labels from 210. Left axis: 50..250 along, line at
  // 80, labels from 60.
  const TCase cases[] = {
      {true, 100, 197, true},  {true, 299, 209, true},  {true, 300, 205, false}, {true, 99, 205, false},
      {true, 150, 196, false}, {true, 150, 210, false}, {false, 60, 50, true},   {false, 82, 249, true},
      {false, 83, 100, false}, {false, 59, 100, false}, {false, 70, 250, false}, {false, 70, 49, false},
  };
  // Bottom axis: along it, 100 is in and 300 out, whichever order the pixel range was given.
  // Across it, 197 and 209 are in while 196 and 210 are out. The left axis takes x from 60 to 82
  // and y from 50 to 249.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.X);
    SCOPED_TRACE(c.Y);
    TAxisTestChart chart;
    TChartAxis axis(&chart);
    axis.SetHorizontal(c.Horizontal);
    if (c.Horizontal) {
      axis.SetPixelRange(300, 100);  // either order
      axis.SetAxisPixel(200);
      axis.SetLabelsPixel(210);
    } else {
      axis.SetPixelRange(50, 250);
      axis.SetAxisPixel(80);
      axis.SetLabelsPixel(60);
    }
    EXPECT_EQ(axis.IsPointOnAxis(c.X, c.Y), c.On);
    axis.SetVisible(false);  // a hidden axis is never hit
    EXPECT_FALSE(axis.IsPointOnAxis(c.X, c.Y));
    axis.SetVisible(true);
    chart.AxisShown = false;  // nor one the chart does not draw
    EXPECT_FALSE(axis.IsPointOnAxis(c.X, c.Y));
  }
}

TEST(AxisLayout, LabelAlignmentByAngleAndSide)
{
  struct TCase {
    TAxisSide Side;
    int Angle;
    unsigned Align;
    int Dx, Dy;  // in half font heights
  };
  using platform::TA_BOTTOM;
  using platform::TA_CENTER;
  using platform::TA_LEFT;
  using platform::TA_RIGHT;
  using platform::TA_TOP;
  // Each row gives the alignment and the offset from the anchor, in half font heights. Rows whose
  // text runs across the axis's direction are shifted by half a font height, as the unturned left
  // label moves up by one half; the 45-degree bottom row gets left and top.
  const TCase cases[] = {
      {TAxisSide::Bottom, 0, TA_CENTER | TA_TOP, 0, 0},     {TAxisSide::Bottom, 90, TA_RIGHT, -1, 0},
      {TAxisSide::Bottom, 180, TA_CENTER | TA_BOTTOM, 0, 0}, {TAxisSide::Bottom, 270, TA_LEFT, 1, 0},
      {TAxisSide::Top, 0, TA_CENTER | TA_BOTTOM, 0, 0},     {TAxisSide::Top, 90, TA_LEFT, -1, 0},
      {TAxisSide::Top, 180, TA_CENTER | TA_TOP, 0, 0},      {TAxisSide::Top, 270, TA_RIGHT, 1, 0},
      {TAxisSide::Left, 0, TA_RIGHT, 0, -1},                {TAxisSide::Left, 90, TA_CENTER | TA_BOTTOM, 0, 0},
      {TAxisSide::Left, 180, TA_LEFT, 0, 1},                {TAxisSide::Left, 270, TA_CENTER | TA_TOP, 0, 0},
      {TAxisSide::Right, 0, TA_LEFT, 0, -1},                {TAxisSide::Right, 90, TA_CENTER | TA_TOP, 0, 0},
      {TAxisSide::Right, 180, TA_RIGHT, 0, 1},              {TAxisSide::Right, 270, TA_CENTER | TA_BOTTOM, 0, 0},
      {TAxisSide::Bottom, 45, TA_LEFT | TA_TOP, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Side));
    SCOPED_TRACE(c.Angle);
    TAxisRecording rec;
    TChartAxis axis(&rec.Chart);
    PlaceOn(axis, c.Side);
    TTeeCanvas3D& canvas = rec.Chart.Canvas();
    canvas.Font().Assign(axis.LabelsFont());
    const int half = canvas.FontHeight() / 2;
    // The recording canvas keeps each text call, so the alignment and point used for this one
    // label can be read back.
    axis.DrawAxisLabel(100, 200, c.Angle, "12");
    const auto texts = rec.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Align, c.Align);
    EXPECT_EQ(texts[0].At, (platform::TPoint{100 + c.Dx * half, 200 + c.Dy * half}));
    // The canvas alignment is back to left and top after drawing, so later text does not inherit
    // the label's alignment.
    EXPECT_EQ(canvas.GetTextAlignment(), TA_LEFT | TA_TOP);
  }
}

// The rows holding ink left of column `right`.
std::pair<int, int> InkRows(const QImage& image, int right)
{
  // Both rows stay -1 when no ink is found; the inner loop stops at a row's first inked pixel,
  // since one is enough to mark the row.
  int top = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < right; ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        if (top < 0)
          top = y;
        bottom = y;
        break;
      }
  return {top, bottom};
}

TEST(AxisLayout, ALabelOfTwoLinesOnTheLeftAxisIsCentredOnItsTick)
{
  // One label, 50 at row 150, drawn as one line and as two; both centred on the tick alike.
  std::pair<int, int> rows[2];
  // The format with the quoted 00 makes the label 50, a blank and 00, which multi-line labels
  // split into two lines; the plain format keeps one line. The value 50 falls on row 150 of the
  // 300-row plot.
  for (int lines = 1; lines <= 2; ++lines) {
    TAxisTestChart chart;
    chart.Plot = {100, 0, 400, 300};
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    platform::TImageCanvas target(image);
    // The chart's canvas is pointed at the image before the axis draws, so all drawing lands on
    // it.
    chart.DrawOn(target);
    TChartAxis axis(&chart);
    axis.SetMinMax(0, 100);
    axis.AdjustMaxMin();
    axis.CalcPixelRange();
    axis.SetIncrement(50);
    axis.SetLabelsOnAxis(false);
    // With the line and grid hidden, only ticks and labels leave ink.
    axis.Axis().SetVisible(false);
    axis.Grid().SetVisible(false);
    axis.SetAxisValuesFormat(lines == 1 ? "0" : "0 '00'");
    axis.SetLabelsMultiLine(true);
    platform::TRect rect = chart.Plot;
    axis.CalcRect(rect, false);
    axis.Draw(false);
    // The grey tick one pixel left of the line at row 150 shows the label's value sits on that
    // row.
    ASSERT_EQ(image.pixel(axis.AxisPixel() - 1, 150), qRgb(0x80, 0x80, 0x80));  // the tick
    // Labels on a left axis end at the labels pixel, so scanning up to one column past it takes in
    // the whole label.
    rows[lines - 1] = InkRows(image, axis.LabelsPixel() + 1);
  }
  const auto [top1, bottom1] = rows[0];
  const auto [top2, bottom2] = rows[1];
  ASSERT_GE(top1, 0);
  ASSERT_GE(top2, 0);
  // Two lines must span more than twice one line's ink, since the gap between the lines adds to
  // their heights.
  EXPECT_GT(bottom2 - top2, 2 * (bottom1 - top1));
  // Equal sums of top and bottom mean equal middles; 2 allows a pixel of rounding at each end.
  EXPECT_NEAR(top2 + bottom2, top1 + bottom1, 2);  // the same middle
  EXPECT_LT(top2, 150);
  EXPECT_GT(bottom2, 150);
}

TEST(AxisLayout, AnAxisDrawnOnAnImage)
{
  TAxisTestChart chart;
  chart.Plot = {20, 20, 380, 260};
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  platform::TImageCanvas target(image);
  chart.DrawOn(target);
  TChartAxis axis(&chart);
  axis.SetHorizontal(true);
  axis.SetMinMax(0, 100);
  axis.AdjustMaxMin();
  axis.CalcPixelRange();
  // 0..100 over pixels 20..380 puts the 50 tick at column 200, and the bottom line lies on the
  // plot's bottom edge, row 260.
  axis.SetIncrement(50);
  platform::TRect rect = chart.Plot;
  axis.CalcRect(rect, false);
  axis.Draw(false);

  const QRgb white = qRgb(255, 255, 255);
  const QRgb grey = qRgb(0x80, 0x80, 0x80);
  EXPECT_EQ(image.pixel(200, 260), qRgb(0, 0, 0));  // the line
  EXPECT_EQ(image.pixel(200, 263), grey);           // the tick below it
  // The tick is one pixel wide, so the column beside it stays white.
  EXPECT_EQ(image.pixel(199, 263), white);
  int dots = 0, gaps = 0;  // the dotted grid up the plot at 50
  // The grid at 50 is dotted, so grey dots and white gaps must both be common along column 200
  // between rows 30 and 249.
  for (int y = 30; y < 250; ++y) {
    (image.pixel(200, y) == grey ? dots : gaps) += 1;
    EXPECT_EQ(image.pixel(199, y), white);
  }
  EXPECT_GT(dots, 50);
  EXPECT_GT(gaps, 50);
  bool ink = false;  // the label under the tick
  // Any non-white pixel in a 20 by 20 box below the labels pixel, around column 200, counts as the
  // label.
  for (int y = axis.LabelsPixel(); y < axis.LabelsPixel() + 20; ++y)
    for (int x = 190; x < 210; ++x)
      ink = ink || image.pixel(x, y) != white;
  EXPECT_TRUE(ink);
}

}  // namespace axis_layout_test
}  // namespace chart
