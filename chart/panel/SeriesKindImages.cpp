/*
 * Draws the 24-pixel gallery pictures of the series kinds with QPainter, and each kind has its own
 * drawing function. Small helpers provide the grey axes, outlined boxes, discs, arrows and points
 * placed round the centre. kPictures links each class name to its function. SeriesKindImage finds
 * the name, paints on a transparent premultiplied image with antialiasing on, and returns a plain
 * ARGB32 copy.
 */
#include "chart/panel/SeriesKindImages.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace chart {

namespace {

// The outline and axis colours are greys, and no entry in the palette is (0, 0, 0).
const QColor kOutline(64, 64, 64);
const QColor kAxis(128, 128, 128);
const QColor kRed(220, 40, 40);
const QColor kGreen(40, 160, 60);
const QColor kDarkGreen(20, 110, 40);
const QColor kBlue(40, 80, 210);
const QColor kYellow(240, 200, 20);

void Axes(QPainter& p)
{
  // Saving and restoring the painter keeps the axes free of antialiasing without changing the
  // caller's antialiasing setting.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(kAxis, 1));
  // The axes form an L along the left and bottom, at x = 2 and y = 21 inside the 24-pixel picture.
  p.drawLine(2, 2, 2, 21);
  p.drawLine(2, 21, 21, 21);
  p.restore();
}

void Box(QPainter& p, const QRect& rect, const QColor& fill)
{
  p.setPen(QPen(kOutline, 1));
  p.setBrush(fill);
  p.drawRect(rect);
}

struct TBox {
  QRect Rect;
  QColor Fill;
};

// Sharp-edged boxes over the axes.
void BoxesOnAxes(QPainter& p, std::initializer_list<TBox> boxes)
{
  // Antialiasing stays off after this call, so the boxes are drawn with sharp edges as well as the
  // axes.
  p.setRenderHint(QPainter::Antialiasing, false);
  Axes(p);
  for (const TBox& box : boxes) Box(p, box.Rect, box.Fill);
}

void Disc(QPainter& p, const QPointF& centre, double radius, const QColor& fill)
{
  p.setPen(QPen(kOutline, 1));
  p.setBrush(fill);
  p.drawEllipse(centre, radius, radius);
}

void Arrow(QPainter& p, const QPointF& from, const QPointF& to, const QColor& color)
{
  const QLineF line(from, to);
  // along is the unit direction of the arrow, and across is perpendicular to it. The head's base
  // is 5 pixels back from the tip and 6 pixels wide.
  const QPointF along = (to - from) / line.length();
  const QPointF across(-along.y(), along.x());
  const QPointF base = to - 5 * along;
  // The flat cap stops the shaft exactly at the head's base, so it cannot poke out past the tip.
  p.setPen(QPen(color, 2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QLineF(from, base));
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(QPolygonF({to, base + 3 * across, base - 3 * across}));
}

void DrawLine(QPainter& p)
{
  Axes(p);
  p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({{4, 17}, {9, 9}, {14, 13}, {20, 4}}));
}

void DrawBar(QPainter& p)
{
  BoxesOnAxes(p, {{{5, 11, 3, 10}, kRed}, {{10, 5, 3, 16}, kGreen}, {{15, 8, 3, 13}, kBlue}});
}

void DrawHorizBar(QPainter& p)
{
  BoxesOnAxes(p, {{{2, 3, 10, 3}, kRed}, {{2, 9, 16, 3}, kGreen}, {{2, 15, 7, 3}, kBlue}});
}

void DrawArea(QPainter& p)
{
  Axes(p);
  p.setPen(QPen(kDarkGreen, 1));
  p.setBrush(kGreen);
  p.drawPolygon(QPolygonF({{3, 21}, {3, 14}, {8, 8}, {13, 12}, {20, 5}, {20, 21}}));
}

void DrawPoint(QPainter& p)
{
  BoxesOnAxes(p, {{{5, 13, 4, 4}, kRed}, {{12, 6, 4, 4}, kRed}, {{9, 15, 4, 4}, kBlue}, {{16, 11, 4, 4}, kBlue}});
}

void DrawPie(QPainter& p)
{
  const QRectF disc(2, 2, 19, 19);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kRed);
  // Qt measures pie angles in sixteenths of a degree, counter-clockwise from three o'clock. The
  // spans 140, 110 and 110 add up to the full 360.
  p.drawPie(disc, 0, 140 * 16);
  p.setBrush(kYellow);
  p.drawPie(disc, 140 * 16, 110 * 16);
  p.setBrush(kBlue);
  p.drawPie(disc, 250 * 16, 110 * 16);
}

void DrawFastLine(QPainter& p)
{
  p.setRenderHint(QPainter::Antialiasing, false);
  Axes(p);
  p.setPen(QPen(kBlue, 1));
  p.drawPolyline(
      QPolygonF({{3, 14}, {5, 10}, {7, 15}, {9, 8}, {11, 12}, {13, 6}, {15, 11}, {17, 5}, {19, 9}, {21, 4}}));
}

// Points at equal angles round the middle, at the radii given.
QPolygonF Round(std::initializer_list<double> radii)
{
  QPolygonF points;
  // Points start straight up, because y grows downwards, and go clockwise round the centre (12,
  // 12). With four radii the step is a quarter turn, so the second point lies to the right.
  const double step = 2 * M_PI / double(radii.size());
  double angle = -M_PI / 2;
  for (double radius : radii) {
    points << QPointF(12 + radius * std::cos(angle), 12 + radius * std::sin(angle));
    angle += step;
  }
  return points;
}

void DrawPolar(QPainter& p)
{
  p.setPen(QPen(kAxis, 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(12, 12), 10, 10);
  p.drawEllipse(QPointF(12, 12), 5, 5);
  p.drawLine(QPointF(2, 12), QPointF(22, 12));
  p.drawLine(QPointF(12, 2), QPointF(12, 22));
  p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolygon(Round({8, 5, 9, 4, 7, 6}));
}

void DrawRadar(QPainter& p)
{
  p.setPen(QPen(kAxis, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(Round({10, 10, 10, 10, 10}));
  // The same five unit corners give the spokes, which run from the centre to each corner of the
  // outer pentagon.
  for (const QPointF& corner : Round({10, 10, 10, 10, 10})) p.drawLine(QPointF(12, 12), corner);
  p.setPen(QPen(kDarkGreen, 1));
  p.setBrush(kGreen);
  p.drawPolygon(Round({8, 5, 9, 6, 4}));
}

void DrawBubble(QPainter& p)
{
  Axes(p);
  Disc(p, {8, 14}, 4, kBlue);
  Disc(p, {15, 8}, 5, kRed);
  Disc(p, {17, 17}, 2.5, kGreen);
}

void DrawArrow(QPainter& p)
{
  Axes(p);
  Arrow(p, {4, 18}, {18, 5}, kRed);
  Arrow(p, {6, 6}, {15, 17}, kBlue);
}

void DrawGantt(QPainter& p)
{
  BoxesOnAxes(p, {{{4, 3, 8, 3}, kYellow}, {{10, 9, 9, 3}, kBlue}, {{6, 15, 12, 3}, kRed}});
}

void DrawShape(QPainter& p)
{
  p.setRenderHint(QPainter::Antialiasing, false);
  Box(p, {2, 3, 12, 10}, kBlue);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kYellow);
  p.drawEllipse(QRectF(8.5, 8.5, 13, 12));
}

// A height field seen from the front and above, its cells coloured by height.
void DrawSurface(QPainter& p)
{
  static constexpr int kColumns = 4;
  static constexpr int kRows = 3;
  static constexpr double kHeights[kRows + 1][kColumns + 1] = {
      {0, 0, 1, 0, 0}, {0, 2, 3, 2, 0}, {1, 3, 5, 3, 1}, {0, 1, 2, 1, 0}};
  const auto at = [](int column, int row) {
    // Grid points shift 2 pixels right and 4 up per row for the oblique view, and rise one pixel
    // per unit of height.
    return QPointF(1.5 + column * 4 + row * 2, 20.5 - row * 4 - kHeights[row][column]);
  };
  const QColor bands[] = {kBlue, kGreen, kYellow, kRed};
  p.setPen(QPen(kOutline, 1));
  // Rows are painted from the back row to the front row, so nearer cells cover the ones behind
  // them.
  for (int row = kRows - 1; row >= 0; --row)
    for (int column = 0; column < kColumns; ++column) {
      // The mean height of the four corners, truncated and capped at 3, picks the band. Row 1,
      // column 1 has corners 2, 3, 3 and 5, giving a mean of 3.25 and so red. Row 0, column 0 has
      // corners 0, 0, 0 and 2, giving 0.5 and so blue.
      const double mean = (kHeights[row][column] + kHeights[row][column + 1] + kHeights[row + 1][column] +
                           kHeights[row + 1][column + 1]) / 4;
      p.setBrush(bands[std::min(3, int(mean))]);
      p.drawPolygon(QPolygonF({at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)}));
    }
}

void DrawContour(QPainter& p)
{
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kBlue, 2));
  p.drawEllipse(QRect(2, 3, 19, 17));
  p.setPen(QPen(kGreen, 2));
  p.drawEllipse(QRect(5, 7, 12, 10));
  p.setPen(QPen(kRed, 2));
  p.drawEllipse(QRect(8, 10, 5, 4));
}

struct TKindPicture {
  const char* ClassName;
  void (*Draw)(QPainter&);
};

constexpr TKindPicture kPictures[] = {
    {"TLineSeries", DrawLine},     {"TBarSeries", DrawBar},         {"THorizBarSeries", DrawHorizBar},
    {"TAreaSeries", DrawArea},     {"TPointSeries", DrawPoint},     {"TPieSeries", DrawPie},
    {"TFastLineSeries", DrawFastLine}, {"TPolarSeries", DrawPolar}, {"TRadarSeries", DrawRadar},
    {"TBubbleSeries", DrawBubble}, {"TArrowSeries", DrawArrow},     {"TGanttSeries", DrawGantt},
    {"TChartShape", DrawShape},    {"TSurfaceSeries", DrawSurface}, {"TContourSeries", DrawContour},
};

}  // namespace

QImage SeriesKindImage(const QString& className)
{
  for (const TKindPicture& picture : kPictures) {
    // The match is exact and case-sensitive, and the first entry with the name wins.
    if (className != QLatin1String(picture.ClassName)) continue;
    QImage image(kKindImageSize, kKindImageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing, true);
      picture.Draw(painter);
    }
    // Drawing happens in premultiplied form, and the result is handed out as straight ARGB32.
    return image.convertToFormat(QImage::Format_ARGB32);
  }
  return {};
}

}  // namespace chart
