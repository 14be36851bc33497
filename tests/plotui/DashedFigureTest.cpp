// Wide figure lines keep their dash style: drawn with the tools, styled in the figure dialog, and
// looked at on the picture control's screen.
#include "PlotFixture.h"

#include "plotui/annotate/DashedStroke.h"
#include "plotui/annotate/FigsProperties.h"
#include "plotui/annotate/GraphAnnotate.h"

#include "plot/graph/Graph.h"

#include "platform/ModalRun.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace plotui::test {
namespace {

using platform::TPenStyle;
using testing_support::PressKey;

bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

// Red at the point or a pixel next to it.
bool RedNear(const QImage& screen, QPoint p)
{
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (const QPoint q = p + QPoint(dx, dy); screen.rect().contains(q) && IsRed(screen.pixel(q)))
        return true;
  return false;
}

// The red stretches met along the points, in order.
int RedRuns(const QImage& screen, const std::vector<QPoint>& path)
{
  int runs = 0;
  bool inRun = false;
  for (const QPoint& p : path) {
    const bool red = RedNear(screen, p);
    if (red && !inRun)
      ++runs;
    inRun = red;
  }
  return runs;
}

std::vector<QPoint> Straight(QPoint from, QPoint to)
{
  std::vector<QPoint> path;
  const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
  for (int i = 0; i <= steps; ++i)
    path.emplace_back(from.x() + (to.x() - from.x()) * i / steps, from.y() + (to.y() - from.y()) * i / steps);
  return path;
}

std::vector<QPoint> Ellipse(QPoint centre, int rx, int ry)
{
  std::vector<QPoint> path;
  for (int i = 0; i < 2000; ++i) {
    const double a = 2 * std::numbers::pi * i / 2000;
    path.emplace_back(int(std::lround(centre.x() + rx * std::cos(a))), int(std::lround(centre.y() + ry * std::sin(a))));
  }
  return path;
}

struct TToolFixture : TPlotFixture {
  TGraphAnnotate& layer;
  QPoint c;
  TToolFixture() : layer(dynamic_cast<TGraphAnnotate&>(chart->Graph->GetAnnotations()))
  {
    AddSeries("s", plot::kStylePoints, platform::clBlue, {{0, 0}, {10, 10}});
    chart->Redraw();
    InstallFigureDialogs();
    layer.FigureColor = platform::clRed;
    const platform::TRect r = chart->Graph->GetPlotRect();
    c = {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  ~TToolFixture() { FigureDialogs() = {}; }

  // Drawn with the tool from a to b through the picture control; a stroke passes every 10 pixels.
  TFig& Draw(TAnnotateTool tool, QPoint a, QPoint b)
  {
    layer.Tool = tool;
    QWidget& image = *chart->Image;
    testing_support::PressAt(image, a);
    for (int i = 1; i <= 10; ++i)
      testing_support::MoveHeldTo(image, a + (b - a) * i / 10);
    testing_support::ReleaseAt(image, b);
    layer.Tool = atNone;
    return *layer.GetFigure(layer.GetCount() - 1);
  }

  // The figure dialog: the style's item chosen with the Down key, the thickness raised with Up.
  void Style(TFig& figure, int style, int width)
  {
    platform::ModalScript script;
    script.Act([&](platform::Form& form) {
      auto& d = dynamic_cast<TfmFigsProperties&>(form);
      for (int i = 0; i < style; ++i)
        PressKey(*d.cbStyle, Qt::Key_Down);
      while (d.edThickness->text().toInt() < width)
        PressKey(*d.edThickness, Qt::Key_Up);
      testing_support::Click(*d.btOk);
    });
    EXPECT_TRUE(figure.EditProperties());
  }
};

TEST(DashedFigures, AWideDashedFigureShowsItsGapsOnTheScreen)
{
  const struct {
    TAnnotateTool tool;
    const char* name;
  } kinds[] = {{atLine, "line"}, {atArrow, "arrow"}, {atRectangle, "rectangle"}, {atCircle, "circle"},
               {atPencil, "pencil"}};
  const struct {
    int style;
    int width;
  } pens[] = {{0, 5}, {1, 2}, {1, 5}, {1, 12}, {2, 5}, {3, 5}, {4, 5}};
  for (const auto& kind : kinds)
    for (const auto& pen : pens) {
      TToolFixture f;
      const QPoint a = f.c - QPoint(100, 60), b = f.c + QPoint(100, 60);
      const bool line = kind.tool == atLine || kind.tool == atArrow || kind.tool == atPencil;
      TFig& figure = line ? f.Draw(kind.tool, {a.x(), f.c.y()}, {b.x(), f.c.y()}) : f.Draw(kind.tool, a, b);
      f.Style(figure, pen.style, pen.width);
      const QImage screen = f.chart->Image->grab().toImage();
      std::vector<QPoint> path;
      if (line)
        path = Straight({a.x() + 10, f.c.y()}, {f.c.x() + 20, f.c.y()});  // the shaft, short of a head
      else if (kind.tool == atRectangle)
        path = Straight({a.x() + 10, a.y()}, {b.x() - 10, a.y()});
      else
        path = Ellipse(f.c, 100, 60);
      const int runs = RedRuns(screen, path);
      if (pen.style == 0)
        EXPECT_EQ(runs, 1) << kind.name << " solid";
      else
        EXPECT_GE(runs, 2) << kind.name << " style " << pen.style << " width " << pen.width;
    }
}

TEST(DashedFigures, PiecesFollowThePatternAroundCornersAndLeaveRoomForRoundEnds)
{
  // A 10-wide dash is 60 long with 30 between: each piece loses half the width at both ends.
  const std::vector<plot::TFloatPoint> straight{{0, 0}, {200, 0}};
  const std::vector<TDashPiece> dashes = DashPieces(straight, TPenStyle::psDash, 10);
  ASSERT_EQ(dashes.size(), 3u);
  EXPECT_DOUBLE_EQ(dashes[0].From.X, 5);
  EXPECT_DOUBLE_EQ(dashes[0].To.X, 55);
  EXPECT_DOUBLE_EQ(dashes[1].From.X, 95);
  EXPECT_DOUBLE_EQ(dashes[2].From.X, 185);
  EXPECT_DOUBLE_EQ(dashes[2].To.X, 195);  // cut at the end of the line

  // Round the corner of an L: the second dash turns with the line, one piece per side.
  const std::vector<plot::TFloatPoint> corner{{0, 0}, {100, 0}, {100, 100}};
  const std::vector<TDashPiece> turned = DashPieces(corner, TPenStyle::psDash, 10);
  ASSERT_GE(turned.size(), 3u);
  const auto near = [](plot::TFloatPoint a, plot::TFloatPoint b) { return std::hypot(a.X - b.X, a.Y - b.Y) < 1e-9; };
  EXPECT_TRUE(near(turned[1].From, {95, 0}));
  EXPECT_TRUE(near(turned[1].To, {100, 0}));
  EXPECT_TRUE(near(turned[2].From, {100, 0}));
  EXPECT_TRUE(near(turned[2].To, {100, 45}));

  // Dots shorter than their round ends keep two pixels; thin and solid pens are never pieces.
  const std::vector<TDashPiece> dots = DashPieces(straight, TPenStyle::psDot, 4);
  ASSERT_FALSE(dots.empty());
  EXPECT_DOUBLE_EQ(dots[0].To.X - dots[0].From.X, 2);
  EXPECT_FALSE(DrawsAsDashes(TPenStyle::psDash, 1));
  EXPECT_FALSE(DrawsAsDashes(TPenStyle::psSolid, 5));
  EXPECT_TRUE(DrawsAsDashes(TPenStyle::psDashDotDot, 2));
  EXPECT_EQ(DashPieces(std::vector<plot::TFloatPoint>{{3, 4}, {3, 4}}, TPenStyle::psDash, 5).size(), 1u);
}

}  // namespace
}  // namespace plotui::test
