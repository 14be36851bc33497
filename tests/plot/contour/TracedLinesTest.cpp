// The lines traced over a table of small grids: the same points as the tracer that joined segment
// by segment left (recorded in TracedGridPoints.h, with the points it lost), and every line one
// chain.
#include "ContourFixtures.h"
#include "TracedGridPoints.h"
#include "TracedGrids.h"

#include "plot/contour/LevelTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace plot::test {
namespace {

std::vector<TFloatPoint> RecordedPoints(const std::string& grid, double level)
{
  std::vector<TFloatPoint> points;
  using TRows = std::span<const TTracedPointRow>;
  for (const TRows table : {TRows(kTracedPoints), TRows(kPointsLostBefore)})
    for (const TTracedPointRow& row : table)
      if (row.Grid == grid && row.Level == level)
        points.push_back({row.X, row.Y});
  return points;
}

bool Holds(const std::vector<TFloatPoint>& points, const TFloatPoint& p)
{
  return std::any_of(points.begin(), points.end(), [&](const TFloatPoint& q) {
    return std::fabs(p.X - q.X) < 1e-9 && std::fabs(p.Y - q.Y) < 1e-9;
  });
}

TContourChains Traced(TGraphFixture& f, const TTracedGrid& grid, double level)
{
  TContour contour(f.graph, grid.XNodes(), grid.YNodes(), grid.Values(), 1, true, false);
  TContourChains chains;
  contour.AddLevel(chains, level);
  return chains;
}

TEST(TracedLines, SamePointsAsRecorded)
{
  TGraphFixture f;
  for (const TTracedGrid& grid : TracedGrids())
    for (const double level : grid.Levels) {
      const std::vector<TFloatPoint> recorded = RecordedPoints(grid.Name, level);
      std::vector<TFloatPoint> traced;
      for (const TContourChain& chain : Traced(f, grid, level))
        traced.insert(traced.end(), chain.Points.begin(), chain.Points.end());
      for (const TFloatPoint& p : traced)
        EXPECT_TRUE(Holds(recorded, p)) << grid.Name << " " << level << ": (" << p.X << ", " << p.Y << ") is new";
      for (const TFloatPoint& p : recorded)
        EXPECT_TRUE(Holds(traced, p)) << grid.Name << " " << level << ": (" << p.X << ", " << p.Y << ") is lost";
    }
}

// Each chain runs from EndA to EndB with its label on two of its consecutive points.
TEST(TracedLines, ChainsKeepTheirEndsAndLabelPiece)
{
  TGraphFixture f;
  for (const TTracedGrid& grid : TracedGrids())
    for (const double level : grid.Levels)
      for (const TContourChain& chain : Traced(f, grid, level)) {
        ASSERT_GE(chain.Points.size(), 2u) << grid.Name << " " << level;
        EXPECT_EQ(chain.Points.front(), chain.EndA);
        EXPECT_EQ(chain.Points.back(), chain.EndB);
        EXPECT_EQ(chain.Level, level);
        const auto label = std::adjacent_find(chain.Points.begin(), chain.Points.end(),
                                              [&](const TFloatPoint& p, const TFloatPoint& q) {
                                                return p == chain.LabelP1 && q == chain.LabelP2;
                                              });
        EXPECT_NE(label, chain.Points.end()) << grid.Name << " " << level;
      }
}

// A layer traced again fills the point buffers of the chains it released, never those of a chain
// still held elsewhere, and gives the same chains.
TEST(TracedLines, RecalculatingGivesTheSameChains)
{
  TGraphFixture f;
  for (const TTracedGrid& grid : TracedGrids()) {
    TContour contour(f.graph, grid.XNodes(), grid.YNodes(), grid.Values(), 6, true, false);
    contour.Calculate();
    std::vector<std::vector<TFloatPoint>> first;
    for (const TContourChain& chain : contour.Chains)
      first.emplace_back(chain.Points.begin(), chain.Points.end());
    const auto sameAsFirst = [&] {
      ASSERT_EQ(contour.Chains.size(), first.size()) << grid.Name;
      auto expected = first.begin();
      for (const TContourChain& chain : contour.Chains) {
        EXPECT_TRUE(std::equal(chain.Points.begin(), chain.Points.end(), expected->begin(), expected->end()))
            << grid.Name;
        ++expected;
      }
    };
    contour.Calculate();
    sameAsFirst();
    if (contour.Chains.empty())
      continue;
    const TContourChain held = contour.Chains.front();
    contour.Calculate();
    contour.Calculate();
    sameAsFirst();
    EXPECT_TRUE(std::equal(held.Points.begin(), held.Points.end(), first.front().begin(), first.front().end()))
        << grid.Name;
  }
}

// Lines that meet are one chain: rings close on themselves, a line along the grid's rim or through
// its nodes is whole, a saddle's level through the cell's centre gives two crossing lines.
TEST(TracedLines, OneChainPerLine)
{
  struct TCase {
    std::string grid;
    double level;
    std::size_t chains;
    std::size_t closed;
  };
  const TCase cases[] = {
      {"rings", 0.3, 1, 1},       {"rings", 0.6, 1, 1},       {"rings", 0.9, 1, 1},
      {"rim", 1, 1, 1},           {"rim", 1.5, 1, 1},         {"edges", 0.5, 1, 0},
      {"edges", 1, 1, 0},         {"saddle cell", 0.25, 2, 0}, {"saddle cell", 0.5, 2, 0},
      {"sine", 0.2, 3, 1},        {"sine", -0.4, 3, 1},       {"sine", 0.6, 3, 1},
      {"sine", -0.8, 3, 1},
  };
  TGraphFixture f;
  const std::vector<TTracedGrid> grids = TracedGrids();
  for (const TCase& c : cases) {
    const auto grid = std::find_if(grids.begin(), grids.end(), [&](const TTracedGrid& g) { return g.Name == c.grid; });
    ASSERT_NE(grid, grids.end()) << c.grid;
    const TContourChains chains = Traced(f, *grid, c.level);
    const auto closed = std::count_if(chains.begin(), chains.end(),
                                      [](const TContourChain& chain) { return chain.EndA == chain.EndB; });
    EXPECT_EQ(chains.size(), c.chains) << c.grid << " " << c.level;
    EXPECT_EQ(static_cast<std::size_t>(closed), c.closed) << c.grid << " " << c.level;
  }
}

// sin(x) * cos(y) on finer and finer grids: twenty levels come out in the same lines.
TEST(TracedLines, FinerGridsGiveTheSameLines)
{
  TGraphFixture f;
  std::vector<std::size_t> counts;
  for (const int nodes : {101, 401, 801}) {
    const TSineGrid grid(nodes);
    TContour contour(f.graph, grid.x, grid.y, grid.z, 20, false, false);
    counts.push_back(contour.Chains.size());
  }
  EXPECT_EQ(counts[1], counts[0]);
  EXPECT_EQ(counts[2], counts[0]);
}

// Segments given in any order and either way round: a closed square, an open path, a piece along
// two vertices given twice, one of no length.
TEST(TracedLines, LevelTraceJoinsByKeys)
{
  using K = TLevelTrace;
  TLevelTrace trace;
  // The square 0-1-2-3 through the edges (0,1), (1,2), (2,3), (3,0).
  trace.Add(K::EdgeKey(2, 3), {1, 1}, K::EdgeKey(1, 2), {1, 0}, 4);
  trace.Add(K::EdgeKey(0, 3), {0, 1}, K::EdgeKey(3, 2), {1, 1}, 1);
  trace.Add(K::EdgeKey(0, 1), {0, 0}, K::EdgeKey(2, 1), {1, 0}, 3);
  trace.Add(K::EdgeKey(3, 0), {0, 1}, K::EdgeKey(1, 0), {0, 0}, 2);
  // The path 10 - 11 - 12 between vertices, its middle piece twice.
  trace.Add(K::VertexKey(12), {7, 2}, K::VertexKey(11), {7, 1}, 5);
  trace.Add(K::VertexKey(10), {7, 0}, K::VertexKey(11), {7, 1}, 5);
  trace.Add(K::VertexKey(11), {7, 1}, K::VertexKey(12), {7, 2}, 5);
  trace.Add(K::VertexKey(20), {9, 9}, K::VertexKey(20), {9, 9}, 5);
  TContourChains chains;
  trace.Join(0.5, chains);
  ASSERT_EQ(chains.size(), 2u);
  const TContourChain& square = chains.front();
  EXPECT_EQ(square.Points, (TChainPoints{{1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}}));
  EXPECT_EQ(square.LabelSlope, 1);
  EXPECT_EQ(square.LabelP1, (TFloatPoint{0, 1}));
  EXPECT_EQ(square.LabelP2, (TFloatPoint{1, 1}));
  const TContourChain& path = chains.back();
  EXPECT_EQ(path.Points, (TChainPoints{{7, 2}, {7, 1}, {7, 0}}));
  EXPECT_EQ(path.Level, 0.5);
}

// Ends waiting at places: ends of one key meet there, an end of another key takes the place over
// (its partner can no longer come), and nothing waits from one level into the next.
TEST(TracedLines, LevelTraceJoinsAtPlaces)
{
  using K = TLevelTrace;
  TLevelTrace trace;
  trace.UsePlaces(2);
  trace.Add(K::EdgeKey(1, 2), {0, 0}, K::EdgeKey(5, 6), {0, 5}, 1, 0, K::kByKey);
  trace.Add(K::EdgeKey(3, 4), {1, 0}, K::EdgeKey(7, 8), {1, 1}, 1, 0, 1);
  trace.Add(K::EdgeKey(7, 8), {1, 1}, K::EdgeKey(9, 10), {1, 2}, 1, 1, K::kByKey);
  trace.Add(K::EdgeKey(1, 2), {0, 0}, K::EdgeKey(11, 12), {0, -5}, 1, 0, K::kByKey);
  trace.Add(K::EdgeKey(13, 14), {2, 0}, K::EdgeKey(15, 16), {2, 1}, 1, 1, K::kByKey);
  TContourChains chains;
  trace.Join(0.5, chains);
  ASSERT_EQ(chains.size(), 4u);
  auto chain = chains.begin();
  EXPECT_EQ(chain->Points, (TChainPoints{{0, 0}, {0, 5}}));
  EXPECT_EQ((++chain)->Points, (TChainPoints{{1, 0}, {1, 1}, {1, 2}}));
  EXPECT_EQ((++chain)->Points, (TChainPoints{{0, 0}, {0, -5}}));

  // The end at place 1 of the level before is gone: the same key there starts a line anew.
  TContourChains next;
  trace.Add(K::EdgeKey(13, 14), {3, 0}, K::EdgeKey(17, 18), {3, 1}, 1, 1, K::kByKey);
  trace.Join(0.75, next);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next.front().Points, (TChainPoints{{3, 0}, {3, 1}}));
}

// Levels traced into fresh buffers: a large level's buffer, given whole huge pages, takes the small
// levels after it too. Their chains released, the next tracing fills the same buffers again, time
// after time, and no more of them are counted as handed out.
TEST(TracedLines, LevelTraceFillsItsBuffersAgain)
{
  using K = TLevelTrace;
  TLevelTrace trace;
  constexpr std::uint32_t kLong = 70000;  // over a megabyte of points
  const auto traceLevels = [&](TContourChains& chains) {
    for (std::uint32_t i = 0; i < kLong; ++i)
      trace.Add(K::VertexKey(i), {0, static_cast<double>(i)}, K::VertexKey(i + 1), {0, static_cast<double>(i + 1)}, 1);
    trace.Join(1, chains);
    trace.Add(K::EdgeKey(1, 2), {5, 0}, K::EdgeKey(2, 3), {5, 1}, 1);
    trace.Join(2, chains);
    trace.Add(K::EdgeKey(4, 5), {6, 0}, K::EdgeKey(5, 6), {6, 1}, 1);
    trace.Join(3, chains);
  };
  const auto starts = [](const TContourChains& chains) {
    std::vector<const TFloatPoint*> at;
    for (const TContourChain& chain : chains)
      at.push_back(chain.Points.begin());
    return at;
  };
  TContourChains chains;
  traceLevels(chains);
  ASSERT_EQ(3u, chains.size());
  const std::vector<const TFloatPoint*> first = starts(chains);
  EXPECT_EQ(first[0] + kLong + 1, first[1]);
  EXPECT_EQ(first[1] + 2, first[2]);
  EXPECT_EQ(1u, trace.BuffersInUse().size());
  for (int again = 0; again < 3; ++again) {
    std::vector<K::TBufferPtr> buffers = trace.BuffersInUse();
    chains.clear();
    trace.Recycle(std::move(buffers));
    traceLevels(chains);
    trace.DropSpares();
    EXPECT_EQ(first, starts(chains)) << again;
    EXPECT_EQ(1u, trace.BuffersInUse().size()) << again;
    EXPECT_EQ((TFloatPoint{0, kLong}), chains.front().Points.back());
    EXPECT_EQ((TChainPoints{{6, 0}, {6, 1}}), chains.back().Points);
  }
}

}  // namespace
}  // namespace plot::test
