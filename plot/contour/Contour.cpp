#include "plot/contour/Contour.h"

#include "plot/contour/LevelCrossings.h"
#include "plot/contour/CellPlaces.h"
#include "plot/contour/LevelTrace.h"

#include "plot/graph/Graph.h"
#include "plot/support/FloatUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace plot {

namespace {

// The level as 12 significant digits give it.
double RoundedLevel(double level)
{
  char text[64];
  std::snprintf(text, sizeof text, "%.12g", level);
  return std::strtod(text, nullptr);
}

// The least distance between two different levels; 0 without two of them.
double LevelSpacing(std::vector<double> levels)
{
  std::sort(levels.begin(), levels.end());
  double least = 0;
  for (std::size_t k = 1; k < levels.size(); ++k) {
    const double distance = levels[k] - levels[k - 1];
    if (distance > 0 && (least == 0 || distance < least))
      least = distance;
  }
  return std::isfinite(least) ? least : 0;
}

}  // namespace

TContour::TContour(TGraph& graph, TVector x, TVector y, TMatrix z, int levelCount, bool colorMap, bool skipZeroLevel,
                   TContourProgress progress)
    : TLayer(graph), LevelCount(levelCount), XValues(std::move(x)), YValues(std::move(y)), ZValues(std::move(z)),
      Progress(std::move(progress))
{
  SkipZero = skipZeroLevel;
  LabelFont.SetName(QStringLiteral("Arial"));
  LabelFont.SetSize(8);
  LabelFont.SetCharset(graph.Charset);
  Multicolor = true;
  HitIndex = -1;
  SetColorMap(colorMap);
  ZMin = 1e30;
  ZMax = -1e30;
  if (GetColorMap()) {
    ScaleMax = ZMax = GetZMax();
    ScaleMin = ZMin = GetZMin();
    UpperFixed = false;
    LowerFixed = false;
  } else {
    Calculate();
    CreateLabels();
  }
  LabelsVisible = true;
}

TContour::~TContour() = default;

// A label never outlives its chain.
void TContour::ClearChains()
{
  ClearLabels();
  Chains.clear();
  chainNodes_.release();
}

namespace {

// The values of the grid as they lie in its storage, row by row.
std::span<const double> StoredValues(const TMatrix& grid)
{
  const std::vector<double>& values = grid.Data();
  const std::size_t count =
      static_cast<std::size_t>(std::max(grid.Rows, 0)) * static_cast<std::size_t>(std::max(grid.Cols, 0));
  return {values.data(), std::min(count, values.size())};
}

}  // namespace

double TContour::GetZMin() const
{
  double least = 1e38;
  for (const double z : StoredValues(ZValues))
    if (!IsMissing(z))
      least = std::min(least, z);
  return least;
}

double TContour::GetZMax() const
{
  double most = -1e38;
  for (const double z : StoredValues(ZValues))
    if (!IsMissing(z))
      most = std::max(most, z);
  return most;
}

void TContour::GetExtents(double& xMin, double& xMax, double& yMin, double& yMax) const
{
  xMin = XValues.MinValue;
  xMax = XValues.MaxValue;
  yMin = YValues.MinValue;
  yMax = YValues.MaxValue;
}

bool TContour::Calculate()
{
  ZMin = GetZMin();
  ZMax = GetZMax();
  // The chains' list nodes and point buffers are filled again by the new chains.
  std::vector<TLevelTrace::TBufferPtr> buffers;
  if (levelTrace_)
    buffers = levelTrace_->BuffersInUse();
  ClearLabels();
  Chains.clear();
  if (levelTrace_)
    levelTrace_->Recycle(std::move(buffers));
  TraceEnd = TTraceEnd::Done;
  cellsSinceProgress_ = 0;
  segments_ = 0;
  if (ScaleMin == 0 && ScaleMax == 0) {
    ScaleMin = ZMin;
    ScaleMax = ZMax;
  }
  const double lower = LowerFixed ? ScaleMin : ZMin;
  const double upper = UpperFixed ? ScaleMax : ZMax;
  std::vector<double> levels;
  levelSpacing_ = 0;
  if (AutoLevels) {
    if (std::fabs(ZMin - ZMax) < 1e-50) {
      if (levelTrace_)
        levelTrace_->DropSpares();
      return true;
    }
    const double step = UseLevelStep ? LevelStep : (upper - lower) / std::max(LevelCount, 1);
    for (int k = 0; k < LevelCount; ++k) {
      const double level = lower + k * step;
      if (!(level == 0 && SkipZero))
        levels.push_back(level);
    }
  }
  bool userLevelsRead = true;
  if (UserLevelsVisible)
    for (const QString& line : UserLevels) {
      bool ok = false;
      const double level = line.trimmed().toDouble(&ok);
      if (!ok) {
        userLevelsRead = false;  // the levels before it are traced
        break;
      }
      levels.push_back(level);
    }
  levelSpacing_ = LevelSpacing(levels);
  TraceLevels(levels);
  if (TraceEnd != TTraceEnd::Done)
    ClearChains();
  return userLevelsRead;
}

// A tracing that the levels traced so far show will end beyond MaxChains or MaxSegments ends as
// soon as a tenth of the crossings are traced.
void TContour::TraceLevels(const std::vector<double>& levels)
{
  const TLevelCrossings crossings(ZValues, XValues.Count, YValues.Count, levels);
  if (!levelTrace_)
    levelTrace_ = std::make_unique<TLevelTrace>();
  // A cell gives a segment in each of its four triangles at most.
  levelTrace_->Reserve(static_cast<std::size_t>(std::min(4 * crossings.MostCrossedCells(), MaxSegments)));
  for (std::size_t k = 0; k < levels.size() && TraceEnd == TTraceEnd::Done; ++k) {
    AddLevel(Chains, levels[k]);
    if (TraceEnd != TTraceEnd::Done)
      break;
    const double traced = crossings.ShareOfFirst(k + 1);
    const double share = traced < 0.1 ? 1 : traced;
    if (static_cast<double>(Chains.size()) / share > static_cast<double>(MaxChains) ||
        static_cast<double>(segments_) / share > static_cast<double>(MaxSegments))
      TraceEnd = TTraceEnd::TooLarge;
  }
  levelTrace_->DropSpares();
}

bool TContour::KeepTracing(const TContourChains& list)
{
  if (TraceEnd != TTraceEnd::Done)
    return false;
  if (list.size() > MaxChains || segments_ > MaxSegments) {
    TraceEnd = TTraceEnd::TooLarge;
    return false;
  }
  if (cellsSinceProgress_ < kProgressCells)
    return true;
  cellsSinceProgress_ = 0;
  if (Progress && !Progress()) {
    TraceEnd = TTraceEnd::Stopped;
    return false;
  }
  return true;
}

namespace {

// Fills the missing corners a cell can do without; false when it still has one.
bool FillMissingCorners(double (&z)[4])
{
  const bool m1 = IsMissing(z[0]), m2 = IsMissing(z[1]), m3 = IsMissing(z[2]), m4 = IsMissing(z[3]);
  const auto only = [&](bool a, bool b, bool c, bool d) { return m1 == a && m2 == b && m3 == c && m4 == d; };
  if (only(true, false, false, false))
    z[0] = (z[1] + z[3]) / 2;
  else if (only(false, false, true, false))
    z[2] = (z[1] + z[3]) / 2;
  else if (only(false, true, false, false))
    z[1] = (z[0] + z[2]) / 2;
  else if (only(false, false, false, true))
    z[3] = (z[0] + z[2]) / 2;
  else if (only(true, true, true, false))
    z[0] = z[1] = z[2] = z[3];
  else if (only(true, true, false, true))
    z[0] = z[1] = z[3] = z[2];
  else if (only(true, false, true, true))
    z[0] = z[2] = z[3] = z[1];
  else if (only(false, true, true, true))
    z[1] = z[2] = z[3] = z[0];
  else if (only(false, false, true, true)) {
    z[3] = z[0];
    z[2] = z[1];
  } else if (only(false, true, true, false)) {
    z[1] = z[0];
    z[2] = z[3];
  }
  return !std::any_of(std::begin(z), std::end(z), IsMissing);
}

// The squared gradient of the cell's plane through its corners; infinity for a cell of no width.
double CellSlope(const TContourCell& c)
{
  const double a = c.x[1] + c.x[2] - c.x[0] - c.x[3];
  const double b = c.y[2] + c.y[3] - c.y[0] - c.y[1];
  if (a == 0 || b == 0)
    return std::numeric_limits<double>::infinity();
  const double gx = (c.z[1] + c.z[2] - c.z[0] - c.z[3]) / a;
  const double gy = (c.z[2] + c.z[3] - c.z[0] - c.z[1]) / b;
  return gx * gx + gy * gy;
}

// Numbers of the vertices of the grid's triangles: nodes row by row, then the cells' centres,
// then a corner of each cell filled in place of a missing value (its value is the cell's own).
class TVertexNumbers {
public:
  TVertexNumbers(std::uint32_t rows, std::uint32_t cols)
      : cols_(cols), centres_(rows * cols), filled_(rows * cols + (rows - 1) * (cols - 1))
  {
  }
  // Corners in the order of TContourCell, then the centre, of the cell whose first corner is the
  // node (r, c), counted from 0; the corners in the mask filled.
  void OfCell(std::uint32_t r, std::uint32_t c, unsigned filledMask, std::uint32_t (&vertices)[5]) const
  {
    const std::uint32_t node = r * cols_ + c;
    const std::uint32_t cell = r * (cols_ - 1) + c;
    vertices[0] = node;
    vertices[1] = node + cols_;
    vertices[2] = node + cols_ + 1;
    vertices[3] = node + 1;
    vertices[4] = centres_ + cell;
    for (unsigned k = 0; k < 4; ++k)
      if (filledMask & (1U << k))
        vertices[k] = filled_ + 4 * cell + k;
  }
  // Whether a grid of so many nodes can be numbered.
  static bool Fits(std::uint64_t rows, std::uint64_t cols) { return 6 * rows * cols < (std::uint64_t{1} << 32); }

private:
  std::uint32_t cols_, centres_, filled_;
};

}  // namespace

void TContour::AddLevel(TContourChains& list, double level)
{
  level = RoundedLevel(level);
  if (level < ZMin || level > ZMax)
    return;
  const int nR = XValues.Count;
  const int nC = YValues.Count;
  const std::vector<double>& xs = XValues.Values();
  const std::vector<double>& ys = YValues.Values();
  if (ZValues.Rows < nR || ZValues.Cols < nC || static_cast<int>(xs.size()) < nR || static_cast<int>(ys.size()) < nC)
    return;  // nodes and values that do not agree
  if (nR < 2 || nC < 2)
    return;
  if (!TVertexNumbers::Fits(static_cast<std::uint64_t>(nR), static_cast<std::uint64_t>(nC))) {
    TraceEnd = TTraceEnd::TooLarge;
    return;
  }
  const TVertexNumbers numbers(static_cast<std::uint32_t>(nR), static_cast<std::uint32_t>(nC));
  TLevelTrace own;
  TLevelTrace& trace = levelTrace_ ? *levelTrace_ : own;
  trace.Clear();
  trace.UsePlaces(TCellPlaces::Count(static_cast<std::uint32_t>(nR)));
  const double* z = ZValues.Data().data();
  const std::size_t cols = static_cast<std::size_t>(ZValues.Cols);
  for (int c = 1; c < nC; ++c)
    for (int r = 1; r < nR; ++r) {
      if (++cellsSinceProgress_ >= kProgressCells && !KeepTracing(list))
        return;
      const double* lower = z + static_cast<std::size_t>(r - 1) * cols + static_cast<std::size_t>(c - 1);
      const double* upper = lower + cols;
      const double z1 = lower[0], z2 = upper[0], z3 = upper[1], z4 = lower[1];
      // A cell wholly above or below the level has no piece of it (its centre is their mean). A
      // missing corner does not change that: it is filled from the others, or the cell skipped.
      if ((z1 > level && z2 > level && z3 > level && z4 > level) ||
          (z1 < level && z2 < level && z3 < level && z4 < level))
        continue;
      TContourCell cell{{xs[r - 1], xs[r], xs[r], xs[r - 1]}, {ys[c - 1], ys[c - 1], ys[c], ys[c]}, {z1, z2, z3, z4}};
      const unsigned missing = unsigned{IsMissing(z1)} | unsigned{IsMissing(z2)} << 1 |
                               unsigned{IsMissing(z3)} << 2 | unsigned{IsMissing(z4)} << 3;
      if (!FillMissingCorners(cell.z))
        continue;
      std::uint32_t vertices[5];
      numbers.OfCell(static_cast<std::uint32_t>(r - 1), static_cast<std::uint32_t>(c - 1), missing, vertices);
      const TCellPlaces places(static_cast<std::uint32_t>(nR), static_cast<std::uint32_t>(r - 1));
      TraceCell(trace, level, cell, vertices, places);
    }
  trace.Join(level, list);
}

// The four triangles of a cell around its centre, each giving at most one segment.
void TContour::TraceCell(TLevelTrace& trace, double level, const TContourCell& cell,
                         const std::uint32_t (&vertices)[5], const TCellPlaces& places)
{
  const TFloatPoint centre{(cell.x[0] + cell.x[1]) / 2, (cell.y[0] + cell.y[2]) / 2};
  const double zc = (cell.z[0] + cell.z[1] + cell.z[2] + cell.z[3]) / 4;
  const double slope = CellSlope(cell);
  const auto add = [&](TLevelTrace::TKey keyP, const TFloatPoint& p, TLevelTrace::TKey keyQ, const TFloatPoint& q,
                       TLevelTrace::TPlace placeP = TLevelTrace::kByKey,
                       TLevelTrace::TPlace placeQ = TLevelTrace::kByKey) {
    ++segments_;
    trace.Add(keyP, p, keyQ, q, slope, placeP, placeQ);
  };
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const TFloatPoint v[3] = {{cell.x[i], cell.y[i]}, {cell.x[j], cell.y[j]}, centre};
    const double z[3] = {cell.z[i], cell.z[j], zc};
    const std::uint32_t id[3] = {vertices[i], vertices[j], vertices[4]};
    // The places of the crossings of the triangle's edges: the grid's, then the two to the centre.
    const TLevelTrace::TPlace edgePlace[3] = {places.OfSide(i), places.ToCentre(j), places.ToCentre(i)};
    if ((z[0] > level && z[1] > level && z[2] > level) || (z[0] < level && z[1] < level && z[2] < level) ||
        (z[0] == level && z[1] == level && z[2] == level))
      continue;
    const auto vertex = [&](int k) { return TLevelTrace::VertexKey(id[k]); };
    if (z[0] == level && z[1] == level) {
      add(vertex(0), v[0], vertex(1), v[1]);
      continue;
    }
    if (z[1] == level && z[2] == level) {
      add(vertex(1), v[1], vertex(2), v[2]);
      continue;
    }
    if (z[0] == level && z[2] == level) {
      add(vertex(0), v[0], vertex(2), v[2]);
      continue;
    }
    TFloatPoint crossings[3];
    TLevelTrace::TKey keys[3];
    TLevelTrace::TPlace keyPlaces[3];
    int count = 0;
    for (int k = 0; k < 3; ++k) {
      // Along the edge from its vertex of the lower number: both triangles at an edge cross it at
      // the same point to the last bit.
      const int a = id[k] < id[(k + 1) % 3] ? k : (k + 1) % 3;
      const int b = a == k ? (k + 1) % 3 : k;
      if (!(std::fabs(z[b] - z[a]) > 0))
        continue;
      const double t = (level - z[a]) / (z[b] - z[a]);
      if (!(0 <= t && t <= 1))
        continue;
      const TLevelTrace::TKey key = t == 0 ? vertex(a) : t == 1 ? vertex(b) : TLevelTrace::EdgeKey(id[a], id[b]);
      // A level through a vertex is crossed there twice; it counts once, so the line from the
      // other crossing to that vertex is kept.
      if (std::find(keys, keys + count, key) != keys + count)
        continue;
      keys[count] = key;
      keyPlaces[count] = t == 0 || t == 1 ? TLevelTrace::kByKey : edgePlace[k];
      crossings[count++] = t == 0   ? v[a]
                           : t == 1 ? v[b]
                                    : TFloatPoint{v[a].X + (v[b].X - v[a].X) * t, v[a].Y + (v[b].Y - v[a].Y) * t};
    }
    if (count >= 2)
      add(keys[count - 1], crossings[count - 1], keys[count - 2], crossings[count - 2], keyPlaces[count - 1],
          keyPlaces[count - 2]);
  }
}

namespace {

// The index i (1-based, 2..n) of the node interval [v[i-1], v[i]] holding the clamped value, by
// binary search; 1 when there is one node only.
int NodeInterval(const std::vector<double>& v, double& p)
{
  const int n = static_cast<int>(v.size());
  if (n <= 1)
    return 1;
  p = std::clamp(p, v.front(), v.back());
  const auto it = std::lower_bound(v.begin() + 1, v.end() - 1, p);
  return static_cast<int>(it - v.begin()) + 1;
}

}  // namespace

double InterpolateGrid(const TVector& x, const TVector& y, const TMatrix& z, double px, double py)
{
  const std::vector<double>& xs = x.Values();
  const std::vector<double>& ys = y.Values();
  if (xs.empty() || ys.empty() || std::isnan(px) || std::isnan(py))
    return MissingValue;
  const int i = NodeInterval(xs, px);
  const int j = NodeInterval(ys, py);
  const int i0 = std::max(i - 1, 1), j0 = std::max(j - 1, 1);
  const double z00 = z.GetValue(i0, j0), z01 = z.GetValue(i0, j), z10 = z.GetValue(i, j0), z11 = z.GetValue(i, j);
  for (const double v : {z00, z01, z10, z11})
    if (IsMissing(v))
      return v;
  const double x0 = xs[i0 - 1], x1 = xs[i - 1], y0 = ys[j0 - 1], y1 = ys[j - 1];
  const Extended tx = x1 == x0 ? 0 : (static_cast<Extended>(px) - x0) / (x1 - x0);
  const Extended ty = y1 == y0 ? 0 : (static_cast<Extended>(py) - y0) / (y1 - y0);
  return static_cast<double>((1 - tx) * (1 - ty) * z00 + tx * (1 - ty) * z10 + (1 - tx) * ty * z01 + tx * ty * z11);
}

}  // namespace plot
