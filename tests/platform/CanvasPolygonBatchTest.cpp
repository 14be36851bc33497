#include "platform/CanvasImage.h"
#include "platform/CanvasRecording.h"

#include <QImage>
#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using TShape = std::vector<TPoint>;

constexpr int kFarOut = 1 << 29;  // beyond the coordinate limit

// Triangles, quads, degenerate shapes, shapes across the image's and the clip's edges, neighbours
// sharing edges and corners, and shapes the direct path leaves to the painter.
const std::vector<TShape>& Shapes()
{
  static const std::vector<TShape> shapes = {
      {{4, 4}, {14, 6}, {7, 13}},                                         // triangle
      {{20, 4}, {28, 4}, {28, 10}, {20, 10}},                             // square
      {{30, 3}, {38, 5}, {36, 12}, {29, 9}},                              // skewed quad
      {{40, 4}, {48, 12}, {48, 4}, {40, 12}},                             // crossed quad
      {{5, 20}, {5, 20}, {5, 20}, {5, 20}},                               // a point
      {{8, 20}, {16, 24}, {24, 28}, {16, 24}},                            // a line
      {{10, 30}, {18, 30}},                                               // two points
      {{12, 32}},                                                         // one point
      {{20, 20}, {24, 20}, {24, 24}, {20, 24}},                           // neighbours: shared edge
      {{24, 20}, {28, 20}, {28, 24}, {24, 24}},                           //
      {{24, 24}, {28, 24}, {28, 28}, {24, 28}},                           //   and corner
      {{20, 24}, {24, 24}, {24, 28}, {20, 28}},                           //
      {{21, 21}, {22, 21}, {22, 22}, {21, 22}},                           // one pixel on top
      {{-6, 40}, {6, 36}, {4, 48}},                                       // across the left edge
      {{56, 44}, {66, 46}, {62, 56}, {54, 52}},                           // across the bottom right
      {{30, -5}, {40, -2}, {36, 6}},                                      // across the top
      {{60, 0}, {60, 50}, {59, 50}, {59, 0}},                             // on the right edge
      {{10, 38}, {kFarOut, 40}, {kFarOut, 44}, {10, 44}},                       // far out
      {{32, 30}, {36, 30}, {40, 34}, {40, 38}, {36, 42}, {32, 42}, {28, 38}, {28, 34}, {30, 33},
       {31, 32}, {32, 31}, {33, 30}, {34, 30}, {35, 30}, {36, 31}, {37, 32}, {38, 33}},  // 17 corners
  };
  return shapes;
}

TColor ShapeColor(std::size_t k) { return RGB(30 + 37 * (k % 6), 200 - 23 * (k % 7), 60 + 50 * (k % 4)); }

TPolygonBatch ShapesBatch()
{
  TPolygonBatch batch;
  for (std::size_t k = 0; k < Shapes().size(); ++k)
    batch.Add(Shapes()[k], ShapeColor(k));
  return batch;
}

struct TSetting {
  const char* Name;
  TPenData Pen;
  TBrushStyle BrushStyle;
  std::vector<TRect> Clip;  // none when empty
};

const std::vector<TSetting>& Settings()
{
  static const std::vector<TSetting> settings = {
      {"solid pen", {clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy}, TBrushStyle::bsSolid, {}},
      {"clear pen", {clBlack, TPenStyle::psClear, 1, TPenMode::pmCopy}, TBrushStyle::bsSolid, {}},
      {"dotted pen", {clNavy, TPenStyle::psDot, 0, TPenMode::pmCopy}, TBrushStyle::bsSolid, {}},
      {"wide pen", {clMaroon, TPenStyle::psSolid, 3, TPenMode::pmCopy}, TBrushStyle::bsSolid, {}},
      {"xor pen", {clWhite, TPenStyle::psSolid, 1, TPenMode::pmXor}, TBrushStyle::bsSolid, {}},
      {"hatched brush", {clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy}, TBrushStyle::bsDiagCross, {}},
      {"one clip rectangle", {clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy}, TBrushStyle::bsSolid, {{3, 2, 50, 46}}},
      {"two clip rectangles", {clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy}, TBrushStyle::bsSolid,
       {{3, 2, 30, 46}, {34, 10, 58, 50}}},
  };
  return settings;
}

void Prepare(TCanvas& canvas, const TSetting& setting)
{
  canvas.Pen().SetData(setting.Pen);
  canvas.Brush().SetColor(clYellow);
  canvas.Brush().SetStyle(setting.BrushStyle);
  if (setting.Clip.empty())
    return;
  TRegion region(setting.Clip[0]);
  for (std::size_t i = 1; i < setting.Clip.size(); ++i)
    region.Combine(TRegion(setting.Clip[i]), TRegionCombine::Or);
  canvas.SelectClipRegion(region);
}

// Each shape through Polygon with the brush set to its colour, or all through one batch.
void DrawShapes(TCanvas& canvas, bool batched)
{
  if (batched) {
    canvas.Polygons(ShapesBatch());
    return;
  }
  for (std::size_t k = 0; k < Shapes().size(); ++k) {
    canvas.Brush().SetColor(ShapeColor(k));
    canvas.Polygon(Shapes()[k]);
  }
}

// The shapes drawn on a white image (see DrawShapes).
QImage Draw(const TSetting& setting, bool batched, TColor* brushAfter = nullptr)
{
  QImage image(60, 50, QImage::Format_RGB32);
  image.fill(Qt::white);
  TImageCanvas canvas(image);
  Prepare(canvas, setting);
  DrawShapes(canvas, batched);
  if (brushAfter)
    *brushAfter = canvas.Brush().Color();
  return image;
}

TEST(CanvasPolygonBatch, FillsThePixelsOfOnePolygonCallEach)
{
  for (const TSetting& setting : Settings()) {
    TColor brushAfter = clNone;
    EXPECT_EQ(Draw(setting, true, &brushAfter), Draw(setting, false)) << setting.Name;
    EXPECT_EQ(brushAfter, clYellow) << setting.Name;
  }
}

// Every shape alone, so that a wrong pixel points at its shape.
TEST(CanvasPolygonBatch, EachShapeAloneMatchesItsPolygonCall)
{
  const TSetting& setting = Settings()[0];
  for (std::size_t k = 0; k < Shapes().size(); ++k) {
    QImage batched(60, 50, QImage::Format_RGB32), single(60, 50, QImage::Format_RGB32);
    batched.fill(Qt::white);
    single.fill(Qt::white);
    {
      TImageCanvas canvas(batched);
      Prepare(canvas, setting);
      TPolygonBatch batch;
      batch.Add(Shapes()[k], ShapeColor(k));
      canvas.Polygons(batch);
    }
    {
      TImageCanvas canvas(single);
      Prepare(canvas, setting);
      canvas.Brush().SetColor(ShapeColor(k));
      canvas.Polygon(Shapes()[k]);
    }
    EXPECT_EQ(batched, single) << "shape " << k;
  }
}

// A recording back end receives the same polygon calls, each in its brush colour and background.
TEST(CanvasPolygonBatch, RecordsOnePolygonCallPerShape)
{
  const auto record = [](bool batched) {
    TRecordingCanvas canvas;
    canvas.SetDeviceBounds({0, 0, 60, 50});
    Prepare(canvas, Settings()[0]);
    DrawShapes(canvas, batched);
    return canvas.TakeRecords();
  };
  const std::vector<TCanvasRecord> batched = record(true);
  const std::vector<TCanvasRecord> single = record(false);
  ASSERT_EQ(batched.size(), single.size());
  EXPECT_EQ(batched.size(), Shapes().size() - 1);  // the one-point shape draws nothing
  for (std::size_t i = 0; i < batched.size(); ++i) {
    EXPECT_EQ(batched[i].ToString(), single[i].ToString()) << i;
    EXPECT_EQ(batched[i].State.Brush.Color, single[i].State.Brush.Color) << i;
    EXPECT_EQ(batched[i].State.BkColor, single[i].State.BkColor) << i;
  }
}

}  // namespace
}  // namespace platform
