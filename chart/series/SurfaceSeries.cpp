/*
 * Draws a grid series as quadrilateral cells between neighbouring grid points. DrawAllValues sets
 * the pen and brush, and recomputes cached corner pixels in PreparePixels only when the values,
 * count or axis scales have changed. It then fills a per-row depth table and, through
 * ProjectNodes, a bordered node grid of indexes and screen points. Cells are walked in an order
 * set by axis and depth inversion, and DrawCell either batches projected polygons in cells_ or
 * draws them one by one. The per-drawing tables are cleared afterwards, so Clicked goes through
 * GetGridIndex and CornerPixel directly.
 */
#include "chart/series/SurfaceSeries.h"

#include "chart/canvas/TeeCanvas3D.h"
#include "chart/model/ChartAxis.h"
#include "chart/model/SeriesChart.h"
#include "chart/support/HitTests.h"

#include <algorithm>
#include <cmath>

namespace chart {

// brush_ is built with a callback that calls Repaint.
TSurfaceSeries::TSurfaceSeries() : pen_(CreateChartPen()), brush_([this] { Repaint(); }) {}

TSurfaceSeries::~TSurfaceSeries() = default;

void TSurfaceSeries::SetWireFrame(bool on)
{
  // Frames are drawn with the pen alone, so turning either one on makes the pen visible.
  if (on) pen_->SetVisible(true);
  SetBooleanProperty(wireFrame_, on);
  // The other mode is cleared in the field itself, so at most one of the two is on after either
  // setter.
  if (wireFrame_) dotFrame_ = false;
}

void TSurfaceSeries::SetDotFrame(bool on)
{
  if (on) pen_->SetVisible(true);
  SetBooleanProperty(dotFrame_, on);
  if (dotFrame_) wireFrame_ = false;
}

void TSurfaceSeries::Assign(const TChartSeries& source)
{
  // Fields are copied only from another surface series, never from itself. The base Assign always
  // runs.
  if (const auto* other = dynamic_cast<const TSurfaceSeries*>(&source); other != nullptr && other != this) {
    wireFrame_ = other->wireFrame_;
    dotFrame_ = other->dotFrame_;
    pen_->Assign(*other->pen_);
    brush_.Assign(other->brush_);
  }
  TCustom3DGridSeries::Assign(source);
}

TSurfaceSeries::TAxisScale TSurfaceSeries::ScaleOf(const TChartAxis* axis)
{
  // A missing axis gives the default scale, so two snapshots with no axis compare equal.
  if (axis == nullptr) return {};
  return {axis,
          axis->RangeMin(),
          axis->RangeMax(),
          axis->RangeSpan(),
          axis->StartPixel(),
          axis->EndPixel(),
          axis->SizePixels(),
          axis->CenterPixel(),
          axis->Horizontal(),
          axis->Inverted(),
          axis->Logarithmic()};
}

TSurfaceSeries::TPixelsFrom TSurfaceSeries::PixelsFrom() const
{
  // Only the X and Y change counters are taken because the cached pixels come from CalcXPos and
  // CalcYPos. Depths are rebuilt in every drawing.
  return {XValues().Changes(), YValues().Changes(), Count(), ScaleOf(ResolvedHorizAxis()), ScaleOf(ResolvedVertAxis())};
}

void TSurfaceSeries::PreparePixels()
{
  const TPixelsFrom from = PixelsFrom();
  // pixelsFrom_ starts empty, so the first call always computes the pixels.
  if (pixelsFrom_ == from) return;
  pixels_.resize(std::size_t(Count()));
  for (int i = 0; i < Count(); ++i) pixels_[std::size_t(i)] = {CalcXPos(i), CalcYPos(i)};
  pixelsFrom_ = from;
}

TPoint TSurfaceSeries::CornerPixel(int valueIndex) const
{
  // The cache is read only during a drawing and for an index inside it. The size_t cast turns a
  // negative index into a huge one, which falls through to direct calculation.
  if (drawing_ && std::size_t(valueIndex) < pixels_.size()) return pixels_[std::size_t(valueIndex)];
  return {CalcXPos(valueIndex), CalcYPos(valueIndex)};
}

int TSurfaceSeries::ZDepth(int z) const
{
  if (z >= 0 && std::size_t(z) < depths_.size()) return depths_[std::size_t(z)];
  // Rows outside the table, including any row outside a drawing when the table is empty, are
  // computed from depthBase_ directly.
  return DepthPixel(double(z) + depthBase_);
}

void TSurfaceSeries::ProjectNodes(int numX, int numZ)
{
  const TTeeCanvas3D& canvas = ParentChart()->Canvas();
  // The grid gets a border of one position on each side, left at -1. A corner one step beyond the
  // grid therefore reads as missing: 10 by 10 points give 12 by 12 entries.
  nodeRows_ = std::max(numZ, 0) + 2;
  const std::size_t size = std::size_t(std::max(numX, 0) + 2) * std::size_t(nodeRows_);
  nodes_.assign(size, -1);
  screen_.resize(size);
  for (int x = 1; x <= numX; ++x)
    for (int z = 1; z <= numZ; ++z) {
      const std::size_t at = NodeAt(x, z);
      nodes_[at] = GetGridIndex(x, z);
      if (nodes_[at] == -1) continue;
      const TPoint p = CornerPixel(nodes_[at]);
      // Each node is projected once, although it is shared by up to four cells.
      screen_[at] = canvas.ChartToScreen(p.X, p.Y, ZDepth(z));
    }
}

bool TSurfaceSeries::FetchCell(int x, int z)
{
  // The corners go round the cell: the start, one x step, one x and one z step, then one z step.
  const std::array<std::array<int, 2>, 4> positions{{{x, z}, {x + xStep_, z}, {x + xStep_, z + zStep_}, {x, z + zStep_}}};
  // During a drawing the projected nodes are used and cellPoints_ is left as it was. Otherwise
  // indexes come from GetGridIndex and pixels from CornerPixel.
  if (!nodes_.empty()) {
    for (std::size_t i = 0; i < 4; ++i) {
      const std::size_t at = NodeAt(positions[i][0], positions[i][1]);
      cellIndex_[i] = nodes_[at];
      if (cellIndex_[i] == -1) return false;
      cellScreen_[i] = screen_[at];
    }
    return true;
  }
  for (std::size_t i = 0; i < 4; ++i) {
    cellIndex_[i] = GetGridIndex(positions[i][0], positions[i][1]);
    if (cellIndex_[i] == -1) return false;
  }
  for (std::size_t i = 0; i < 4; ++i) cellPoints_[i] = CornerPixel(cellIndex_[i]);
  return true;
}

void TSurfaceSeries::DrawCell(int x, int z)
{
  if (!FetchCell(x, z)) return;
  TTeeCanvas3D& canvas = ParentChart()->Canvas();
  TColor color = canvas.Brush().Color();
  // A cell takes the colour of its first corner's value and is skipped when that colour is clNone.
  // With a uniform brush the current brush colour is kept.
  if (!uniformBrush_) {
    color = ValueColor(cellIndex_[0]);
    if (color == platform::clNone) return;
  }
  if (!nodes_.empty() && !dotFrame_) {
    cells_.Add(cellScreen_, color);
    // The batch is flushed every kCellsPerCall cells, which bounds its size.
    if (cells_.Size() >= kCellsPerCall) DrawWaitingCells();
    return;
  }
  // Waiting cells go first so that cells drawn directly keep the walking order.
  DrawWaitingCells();
  if (!uniformBrush_) canvas.Brush().SetColor(color);
  if (!nodes_.empty()) {
    // The batch path fills only screen points, so the unprojected corners are fetched here for the
    // canvas's own projection.
    for (std::size_t i = 0; i < 4; ++i) cellPoints_[i] = CornerPixel(cellIndex_[i]);
  }
  const int z0 = ZDepth(z);
  const int z1 = ZDepth(z + zStep_);
  if (dotFrame_) {
    for (std::size_t i = 0; i < 4; ++i) {
      const TColor color = ValueColor(cellIndex_[i]);
      // Dots take each corner's own colour. The first two corners lie on row z and the other two
      // on z + zStep_.
      if (color != platform::clNone) canvas.Pixel3D(cellPoints_[i].X, cellPoints_[i].Y, i < 2 ? z0 : z1, color);
    }
    return;
  }
  canvas.QuadBetweenDepths3D(cellPoints_, z0, z1);
}

// The brush ends as when each cell is drawn alone.
void TSurfaceSeries::DrawWaitingCells()
{
  if (cells_.Empty()) return;
  TTeeCanvas3D& canvas = ParentChart()->Canvas();
  canvas.DrawPolygons(cells_);
  // The brush colour ends as the last cell's, matching what drawing each cell alone would leave.
  if (!uniformBrush_) canvas.Brush().SetColor(cells_.Color(cells_.Size() - 1));
  cells_.Clear();
}

void TSurfaceSeries::DrawAllValues()
{
  if (Count() == 0 || ParentChart() == nullptr) return;
  TTeeCanvas3D& canvas = ParentChart()->Canvas();
  canvas.ApplyChartPen(*pen_);
  // With the pen hidden and no frame, cells are filled without outlines.
  if (!pen_->Visible() && !wireFrame_ && !dotFrame_) canvas.Pen().SetStyle(platform::TPenStyle::psClear);
  canvas.Brush().Assign(brush_);
  canvas.Brush().SetColor(SeriesColor());
  // Every cell in its value's colour, or in the series colour when only frames are drawn; a single
  // colour goes through the cells' colours too, so OnGetColor and missing colours always count.
  uniformBrush_ = wireFrame_ || dotFrame_;
  if (uniformBrush_) canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);

  // Corner pixels when their values or axes have changed, row depths once per drawing.
  PreparePixels();
  drawing_ = true;
  // Row z maps to the Z value z + depthBase_. A minimum Z of 3.4 gives a base of 2, so row 1 is Z
  // 3.
  depthBase_ = int(std::nearbyint(ZValues().MinValue())) - 1;
  depths_.assign(std::size_t(std::clamp(NumZValues(), 0, TGridIndex::kGridSize) + 2), 0);
  for (std::size_t z = 0; z < depths_.size(); ++z) depths_[z] = DepthPixel(double(z) + depthBase_);

  const bool depthInverted = DepthInverted();
  const TChartAxis* horizontal = ResolvedHorizAxis();
  const bool xInverted = horizontal != nullptr && horizontal->Inverted();
  // The steps are -1 unless the axis is inverted, so cells reach back towards lower grid
  // positions. With 10 columns, x runs 2..10 normally and 9..1 when inverted, which gives 9 cells
  // either way.
  zStep_ = depthInverted ? 1 : -1;
  xStep_ = xInverted ? 1 : -1;
  // No cell lies beyond the grid index.
  const int numX = std::min(NumXValues(), TGridIndex::kGridSize);
  const int numZ = std::min(NumZValues(), TGridIndex::kGridSize);
  const int xFirst = xInverted ? numX - 1 : 2;
  const int xLast = xInverted ? 1 : numX;
  const int zFirst = depthInverted ? 1 : numZ;
  const int zLast = depthInverted ? numZ - 1 : 2;
  // Projection comes after PreparePixels and drawing_ is set, so CornerPixel reads the cache.
  ProjectNodes(numX, numZ);
  for (int x = xFirst; xInverted ? x >= xLast : x <= xLast; x -= xStep_)
    for (int z = zFirst; depthInverted ? z <= zLast : z >= zLast; z += zStep_) DrawCell(x, z);
  DrawWaitingCells();
  drawing_ = false;

  depths_.clear();
  // With nodes_ empty, FetchCell and DrawCell fall back to direct lookups outside a drawing.
  // pixels_ is kept for the next drawing.
  nodes_.clear();
}

void TSurfaceSeries::PrepareForGallery(bool isEnabled)
{
  TCustom3DGridSeries::PrepareForGallery(isEnabled);
  SetSampleMode(true);
  SetUseColorRange(false);
  pen_->SetColor(isEnabled ? platform::clBlack : platform::clGray);
  SetUsePalette(isEnabled);
  CreateValues(10, 10);
}

int TSurfaceSeries::Clicked(int x, int y)
{
  // The steps are reset so that each tested cell spans cx - 1..cx by cz - 1..cz, whatever the last
  // drawing's inversion. The first cell in scan order that holds the pixel wins.
  xStep_ = zStep_ = -1;
  if (Count() == 0) return -1;
  const TPoint p{x, y};
  const int numX = std::min(NumXValues(), TGridIndex::kGridSize);
  const int numZ = std::min(NumZValues(), TGridIndex::kGridSize);
  for (int cx = 2; cx <= numX; ++cx)
    for (int cz = 2; cz <= numZ; ++cz)
      if (FetchCell(cx, cz) && IsInsidePolygon(p, cellPoints_)) return cellIndex_[0];
  return -1;
}

}  // namespace chart
