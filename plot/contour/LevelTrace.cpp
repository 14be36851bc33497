#include "plot/contour/LevelTrace.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <utility>

namespace plot {

namespace {

std::uint64_t Mix(std::uint64_t x)
{
  x ^= x >> 31;
  x *= 0xbf58476d1ce4e5b9ULL;
  return x ^ (x >> 29);
}

bool AtVertex(TLevelTrace::TKey key) { return (key >> 32) == (key & 0xffffffffU); }

}  // namespace

void TLevelTrace::Add(TKey keyP, const TFloatPoint& p, TKey keyQ, const TFloatPoint& q, double labelSlope)
{
  if (keyP == keyQ)
    return;
  if (AtVertex(keyP) && AtVertex(keyQ))
    betweenVertices_.push_back(static_cast<std::int32_t>(segments_.size()));
  segments_.push_back({{keyP, keyQ}, {p, q}, labelSlope});
}

// A level through the nodes of a grid line gives the piece between two vertices in both triangles
// beside it; the first is kept.
void TLevelTrace::DropRepeatedEdges()
{
  const auto edge = [&](std::int32_t s) {
    const TSegment& segment = segments_[static_cast<std::size_t>(s)];
    return std::minmax(segment.Key[0], segment.Key[1]);
  };
  std::stable_sort(betweenVertices_.begin(), betweenVertices_.end(),
                   [&](std::int32_t a, std::int32_t b) { return edge(a) < edge(b); });
  for (std::size_t i = 1; i < betweenVertices_.size(); ++i)
    if (edge(betweenVertices_[i]) == edge(betweenVertices_[i - 1]))
      taken_[static_cast<std::size_t>(betweenVertices_[i])] = true;
}

void TLevelTrace::IndexEnds()
{
  const std::size_t ends = 2 * segments_.size();
  slots_.assign(std::bit_ceil(std::max<std::size_t>(ends + ends / 2, 16)), {kEmpty, kNone});
  nextEnd_.assign(ends, kNone);
  const std::size_t mask = slots_.size() - 1;
  // Linked from the last end back, so every key's list runs in the order the ends were added.
  for (std::size_t end = ends; end-- > 0;) {
    const TKey key = segments_[end / 2].Key[end % 2];
    std::size_t i = Mix(key) & mask;
    while (slots_[i].Key != kEmpty && slots_[i].Key != key)
      i = (i + 1) & mask;
    slots_[i].Key = key;
    nextEnd_[end] = slots_[i].First;
    slots_[i].First = static_cast<TEndRef>(end);
  }
}

TLevelTrace::TEndRef TLevelTrace::TakeEndAt(TKey key)
{
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = Mix(key) & mask;
  while (slots_[i].Key != key)
    i = (i + 1) & mask;  // the key is an end's, so it is in the table
  for (TEndRef end = slots_[i].First; end != kNone; end = nextEnd_[static_cast<std::size_t>(end)]) {
    const std::size_t segment = static_cast<std::size_t>(end) / 2;
    if (taken_[segment])
      continue;
    taken_[segment] = true;
    return end;
  }
  return kNone;
}

// Onward from the segment's second end, then, unless the chain closed, back from its first.
void TLevelTrace::WalkChain(std::int32_t segment)
{
  const std::size_t first = order_.size();
  taken_[static_cast<std::size_t>(segment)] = true;
  order_.push_back(2 * segment);
  const TKey start = segments_[static_cast<std::size_t>(segment)].Key[0];
  TKey key = segments_[static_cast<std::size_t>(segment)].Key[1];
  for (TEndRef end; key != start && (end = TakeEndAt(key)) != kNone;) {
    order_.push_back(end);
    key = segments_[static_cast<std::size_t>(end) / 2].Key[1 - end % 2];
  }
  if (key == start)
    return;
  key = start;
  backward_.clear();
  for (TEndRef end; (end = TakeEndAt(key)) != kNone;) {
    backward_.push_back(end ^ 1);  // walked the other way along the chain
    key = segments_[static_cast<std::size_t>(end) / 2].Key[1 - end % 2];
  }
  order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(first), backward_.rbegin(), backward_.rend());
}

void TLevelTrace::MakeChain(double level, const std::shared_ptr<TChainPoints::TBuffer>& buffer,
                            std::size_t firstEnd, std::size_t lastEnd, TContourChains& list) const
{
  TChainPoints::TBuffer& points = *buffer;
  const std::size_t firstPoint = points.size();
  TContourChain& chain = list.emplace_back();
  chain.Level = level;
  // The label sits on the piece of the least slope, the first traced of those alike.
  std::size_t labelSegment = 0;
  for (std::size_t i = firstEnd; i < lastEnd; ++i) {
    const std::size_t end = static_cast<std::size_t>(order_[i]);
    const TSegment& segment = segments_[end / 2];
    if (i == firstEnd)
      points.push_back(segment.End[end % 2]);
    points.push_back(segment.End[1 - end % 2]);
    const bool flatter =
        segment.Slope < chain.LabelSlope || (segment.Slope == chain.LabelSlope && end / 2 < labelSegment);
    if (i == firstEnd || flatter) {
      chain.LabelSlope = segment.Slope;
      labelSegment = end / 2;
      chain.LabelP1 = points[points.size() - 2];
      chain.LabelP2 = points.back();
    }
  }
  chain.Points = TChainPoints(buffer, firstPoint, points.size() - firstPoint);
  chain.EndA = chain.Points.front();
  chain.EndB = chain.Points.back();
}

void TLevelTrace::Join(double level, TContourChains& list)
{
  taken_.assign(segments_.size(), false);
  DropRepeatedEdges();
  IndexEnds();
  order_.clear();
  order_.reserve(segments_.size());
  std::vector<std::size_t> chainStarts;
  for (std::size_t s = 0; s < segments_.size(); ++s)
    if (!taken_[s]) {
      chainStarts.push_back(order_.size());
      WalkChain(static_cast<std::int32_t>(s));
    }
  chainStarts.push_back(order_.size());
  slots_ = {};
  nextEnd_ = {};
  auto buffer = std::make_shared<TChainPoints::TBuffer>();
  buffer->reserve(order_.size() + chainStarts.size() - 1);
  for (std::size_t c = 0; c + 1 < chainStarts.size(); ++c)
    MakeChain(level, buffer, chainStarts[c], chainStarts[c + 1], list);
  segments_ = {};
  betweenVertices_ = {};
  taken_ = {};
  order_ = {};
}

}  // namespace plot
