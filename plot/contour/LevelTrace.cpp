#include "plot/contour/LevelTrace.h"

#include <algorithm>
#include <memory>

namespace plot {

namespace {

std::uint64_t Mix(std::uint64_t x)
{
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

constexpr std::size_t kSegmentFetchAhead = 64;
constexpr std::size_t kPointFetchAhead = 32;

bool AtVertex(TLevelTrace::TKey key) { return (key >> 32) == (key & 0xffffffffU); }

}  // namespace

void TLevelTrace::UsePlaces(std::size_t count) { places_.assign(count, {kEmpty, kNone}); }

void TLevelTrace::Add(TKey keyP, const TFloatPoint& p, TKey keyQ, const TFloatPoint& q, double labelSlope,
                      TPlace placeP, TPlace placeQ)
{
  if (keyP == keyQ)
    return;
  // A level through the nodes of a grid line gives the piece between two vertices in both
  // triangles beside it; the first is kept.
  if (AtVertex(keyP) && AtVertex(keyQ) && !betweenVertices_.insert(std::minmax(keyP, keyQ)).second)
    return;
  const auto segment = static_cast<TEndRef>(segments_.size());
  segments_.push_back({labelSlope, {0, 0}});
  partner_.push_back(kNone);
  partner_.push_back(kNone);
  Pair(2 * segment, keyP, p, placeP);
  Pair(2 * segment + 1, keyQ, q, placeQ);
}

void TLevelTrace::Reserve(std::size_t segments)
{
  // Most points are met by two ends: about one a segment.
  segments_.reserve(segments);
  points_.reserve(segments);
  partner_.reserve(2 * segments);
  order_.reserve(segments);
}

void TLevelTrace::Meet(TEndRef end, TEndRef waited)
{
  TSegment& segment = segments_[static_cast<std::size_t>(end) / 2];
  const TSegment& other = segments_[static_cast<std::size_t>(waited) / 2];
  partner_[static_cast<std::size_t>(end)] = waited;
  partner_[static_cast<std::size_t>(waited)] = end;
  segment.Point[end & 1] = other.Point[waited & 1];
}

void TLevelTrace::NewPoint(TEndRef end, const TFloatPoint& point)
{
  segments_[static_cast<std::size_t>(end) / 2].Point[end & 1] = static_cast<std::uint32_t>(points_.size());
  points_.push_back(point);
}

void TLevelTrace::Pair(TEndRef end, TKey key, const TFloatPoint& point, TPlace place)
{
  if (place != kByKey) {
    TSlot& slot = places_[static_cast<std::size_t>(place)];
    if (slot.Key == key) {
      Meet(end, slot.End);
      slot.Key = kEmpty;
    } else {
      NewPoint(end, point);
      slot = {key, end};
    }
    return;
  }
  if (waiting_.empty())
    waiting_.assign(1024, {kEmpty, kNone});
  const std::size_t mask = waiting_.size() - 1;
  std::size_t i = Mix(key) & mask;
  for (; waiting_[i].Key != kEmpty; i = (i + 1) & mask) {
    if (waiting_[i].Key != key)
      continue;
    Meet(end, waiting_[i].End);
    // Linear probing without tombstones: the entries after the freed slot move back to where
    // their probe would find them.
    std::size_t hole = i;
    waiting_[hole].Key = kEmpty;
    --waitingCount_;
    for (std::size_t j = (hole + 1) & mask; waiting_[j].Key != kEmpty; j = (j + 1) & mask) {
      const std::size_t home = Mix(waiting_[j].Key) & mask;
      const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
      if (stays)
        continue;
      waiting_[hole] = waiting_[j];
      waiting_[j].Key = kEmpty;
      hole = j;
    }
    return;
  }
  NewPoint(end, point);
  waiting_[i] = {key, end};
  if (2 * ++waitingCount_ > waiting_.size())
    GrowWaiting();
}

void TLevelTrace::GrowWaiting()
{
  std::vector<TSlot> old(waiting_.size() * 2, {kEmpty, kNone});
  old.swap(waiting_);
  const std::size_t mask = waiting_.size() - 1;
  for (const TSlot& slot : old) {
    if (slot.Key == kEmpty)
      continue;
    std::size_t i = Mix(slot.Key) & mask;
    while (waiting_[i].Key != kEmpty)
      i = (i + 1) & mask;
    waiting_[i] = slot;
  }
}

// Onward from the segment's second end, then, unless the chain closed, back from its first.
void TLevelTrace::WalkChain(std::int32_t segment)
{
  const std::size_t first = order_.size();
  taken_[static_cast<std::size_t>(segment)] = true;
  order_.push_back(2 * segment);
  const TEndRef start = 2 * segment;
  for (TEndRef at = PartnerOf(2 * segment + 1); at != kNone && at != start;) {
    taken_[static_cast<std::size_t>(at) / 2] = true;
    order_.push_back(at);
    at = PartnerOf(at ^ 1);
  }
  if (order_.size() > first + 1 && PartnerOf(order_.back() ^ 1) == start)
    return;  // closed
  backward_.clear();
  for (TEndRef at = PartnerOf(start); at != kNone;) {
    taken_[static_cast<std::size_t>(at) / 2] = true;
    backward_.push_back(at ^ 1);  // walked the other way along the chain
    at = PartnerOf(at ^ 1);
  }
  order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(first), backward_.rbegin(), backward_.rend());
}

void TLevelTrace::MakeChain(double level, const TBufferPtr& buffer, std::size_t firstEnd, std::size_t lastEnd,
                            TContourChains& list) const
{
  TChainPoints::TBuffer& points = *buffer;
  const std::size_t firstPoint = points.size();
  TContourChain& chain = list.emplace_back();
  chain.Level = level;
  // The label sits on the piece of the least slope, the first traced of those alike.
  std::size_t labelSegment = 0;
  for (std::size_t i = firstEnd; i < lastEnd; ++i) {
    // A long chain wanders through the segments and their points: those a few steps on are
    // fetched ahead, the points once their segments are near.
    if (i + kSegmentFetchAhead < order_.size())
      __builtin_prefetch(&segments_[static_cast<std::size_t>(order_[i + kSegmentFetchAhead]) / 2]);
    if (i + kPointFetchAhead < order_.size()) {
      const TEndRef ahead = order_[i + kPointFetchAhead];
      __builtin_prefetch(&PointOf(ahead ^ 1));
    }
    const TEndRef entered = order_[i];
    const std::size_t end = static_cast<std::size_t>(entered);
    const TSegment& segment = segments_[end / 2];
    if (i == firstEnd)
      points.push_back(PointOf(entered));
    points.push_back(PointOf(entered ^ 1));
    const bool flatter =
        segment.Slope < chain.LabelSlope || (segment.Slope == chain.LabelSlope && end / 2 < labelSegment);
    if (i == firstEnd || flatter) {
      chain.LabelSlope = segment.Slope;
      labelSegment = end / 2;
      chain.LabelP1 = points[points.size() - 2];
      chain.LabelP2 = points.back();
    }
  }
  // The buffer was sized for every chain of the level at once: the points stay where they are.
  chain.Points = TChainPoints(buffer, firstPoint, points.size() - firstPoint);
  chain.EndA = chain.Points.front();
  chain.EndB = chain.Points.back();
}

void TLevelTrace::Join(double level, TContourChains& list)
{
  taken_.assign(segments_.size(), false);
  order_.clear();
  chainStarts_.clear();
  for (std::size_t s = 0; s < segments_.size(); ++s)
    if (!taken_[s]) {
      chainStarts_.push_back(order_.size());
      WalkChain(static_cast<std::int32_t>(s));
    }
  chainStarts_.push_back(order_.size());
  const TBufferPtr buffer = TakeBuffer(order_.size() + chainStarts_.size() - 1);
  for (std::size_t c = 0; c + 1 < chainStarts_.size(); ++c)
    MakeChain(level, buffer, chainStarts_[c], chainStarts_[c + 1], list);
  Clear();
}

TLevelTrace::TBufferPtr TLevelTrace::TakeBuffer(std::size_t points)
{
  // A kept buffer first: a calculation like the one before finds the buffers it filled then. Else
  // the room left in the last buffer taken (a new one is given whole huge pages), filled by the next
  // levels: the points never move, as the chains hold them by offset and a buffer is never grown.
  auto fit = spares_.end();
  for (auto it = spares_.begin(); it != spares_.end(); ++it)
    if ((*it)->capacity() >= points && (fit == spares_.end() || (*it)->capacity() < (*fit)->capacity()))
      fit = it;
  if (fit == spares_.end() && filling_ && filling_->capacity() - filling_->size() >= points)
    return filling_;
  if (fit != spares_.end()) {
    // Still among those handed out: it was one when it was kept.
    filling_ = std::move(*fit);
    spares_.erase(fit);
    return filling_;
  }
  TBufferPtr buffer = std::make_shared<TChainPoints::TBuffer>();
  buffer->reserve(TChainPoints::TBuffer::allocator_type::WholePagesOf(points));
  filling_ = buffer;
  std::erase_if(handedOut_, [](const auto& held) { return held.expired(); });
  handedOut_.push_back(buffer);
  return buffer;
}

std::vector<TLevelTrace::TBufferPtr> TLevelTrace::BuffersInUse() const
{
  std::vector<TBufferPtr> buffers;
  for (const auto& held : handedOut_)
    if (TBufferPtr buffer = held.lock())
      buffers.push_back(std::move(buffer));
  return buffers;
}

void TLevelTrace::Recycle(std::vector<TBufferPtr> buffers)
{
  filling_.reset();
  for (TBufferPtr& buffer : buffers)
    if (buffer.use_count() == 1) {
      buffer->clear();
      spares_.push_back(std::move(buffer));
    }
}

void TLevelTrace::Clear()
{
  segments_.clear();
  points_.clear();
  partner_.clear();
  betweenVertices_.clear();
  std::fill(waiting_.begin(), waiting_.end(), TSlot{kEmpty, kNone});
  std::fill(places_.begin(), places_.end(), TSlot{kEmpty, kNone});
  waitingCount_ = 0;
}

}  // namespace plot
