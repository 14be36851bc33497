#pragma once
// The segments of one contour level as the grid's triangles give them, joined into chains. An end
// of a segment is known by its place in the triangles: a vertex (a node or a cell's centre) or a
// point on the edge between two vertices; ends with the same key are one point, so chains meet
// exactly where their lines do: every line comes out as one chain, a closed one with its first
// point again at its end. The points of all the chains of the level go into one buffer.
//
// An end is paired with the other end at its key as it comes: at a place the caller gives, or
// else in a table of the ends still waiting, few while cells are traced in order. Its point is
// kept once for both. One trace serves level after level,
// and calculation after calculation: the point buffers of chains since released are filled again
// rather than fresh memory taken.

#include "plot/contour/Contour.h"
#include "plot/contour/HugePages.h"

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace plot {

class TLevelTrace {
public:
  using TKey = std::uint64_t;
  static TKey VertexKey(std::uint32_t vertex) { return static_cast<TKey>(vertex) << 32 | vertex; }
  // Either order of the two vertices gives the same key; a vertex and itself give the vertex's.
  static TKey EdgeKey(std::uint32_t a, std::uint32_t b)
  {
    return a < b ? static_cast<TKey>(a) << 32 | b : static_cast<TKey>(b) << 32 | a;
  }

  // Where an end waits for the other end at its key: at a place the caller numbers, or in a table
  // by key. The ends of a key given a place all come to that one place, and no end of another key
  // comes there while one of them waits for its partner; the places are a flat array, which ends
  // met in the order of the cells fill and empty in that order.
  using TPlace = std::int32_t;
  static constexpr TPlace kByKey = -1;
  // Places 0 .. count - 1, none holding an end; Clear empties them again.
  void UsePlaces(std::size_t count);

  // A segment from p to q whose label would sit in a cell of the given squared gradient. One with
  // both ends at one key is no segment; one between two vertices given before is dropped.
  void Add(TKey keyP, const TFloatPoint& p, TKey keyQ, const TFloatPoint& q, double labelSlope,
           TPlace placeP = kByKey, TPlace placeQ = kByKey);
  std::size_t SegmentCount() const { return segments_.size(); }
  // Room for this many segments in a level, taken at once rather than grown into.
  void Reserve(std::size_t segments);

  // Appends the chains of the level to the list; the trace is empty again for the next level.
  void Join(double level, TContourChains& list);
  // Forgets the segments given.
  void Clear();

  using TBufferPtr = std::shared_ptr<TChainPoints::TBuffer>;
  // The point buffers handed out that some chain still holds; the caller holds them while it
  // releases the chains, then gives them back to Recycle.
  std::vector<TBufferPtr> BuffersInUse() const;
  // Keeps the buffers no chain holds any longer, emptied, to be filled again.
  void Recycle(std::vector<TBufferPtr> buffers);
  // Frees the kept buffers not filled again; the next level starts a buffer of its own.
  void DropSpares()
  {
    spares_.clear();
    filling_.reset();
  }

private:
  // A segment's ends as numbers of points of the level, and the slope of its cell: 16 bytes. The
  // first end at a key adds the point; the end paired with it takes the same. The partners are
  // apart: they are all the walk along the chains reads.
  struct TSegment {
    double Slope;
    std::uint32_t Point[2];
  };
  // An end of a segment: 2 * segment + end.
  using TEndRef = std::int32_t;
  static constexpr TEndRef kNone = -1;

  TEndRef PartnerOf(TEndRef end) const { return partner_[static_cast<std::size_t>(end)]; }
  const TFloatPoint& PointOf(TEndRef end) const
  {
    return points_[segments_[static_cast<std::size_t>(end) / 2].Point[end & 1]];
  }
  // Pairs the end with the one waiting at its key, or leaves it waiting there at a new point.
  void Pair(TEndRef end, TKey key, const TFloatPoint& point, TPlace place);
  // Makes the two ends meet, the new one at the point of the one that waited.
  void Meet(TEndRef end, TEndRef waited);
  // Leaves the end at a point of its own.
  void NewPoint(TEndRef end, const TFloatPoint& point);
  void GrowWaiting();
  // The chain through the segment as the ends its segments are entered at, in order along it.
  void WalkChain(std::int32_t segment);
  void MakeChain(double level, const TBufferPtr& buffer, std::size_t firstEnd, std::size_t lastEnd,
                 TContourChains& list) const;
  // A buffer with room for the points after those it holds: the smallest kept one that fits, else
  // the last one taken while it has room, else a new one of whole huge pages.
  TBufferPtr TakeBuffer(std::size_t points);

  template <typename T>
  using TLarge = std::vector<T, THugePageAllocator<T>>;
  TLarge<TSegment> segments_;
  TLarge<TFloatPoint> points_;
  TLarge<TEndRef> partner_;  // by end: the end it meets, or kNone
  std::set<std::pair<TKey, TKey>> betweenVertices_;
  // Open-addressed table of the ends waiting for a partner, by key.
  struct TSlot {
    TKey Key;
    TEndRef End;
  };
  static constexpr TKey kEmpty = ~TKey{0};
  std::vector<TSlot> waiting_;
  std::vector<TSlot> places_;
  std::size_t waitingCount_ = 0;
  std::vector<bool> taken_;
  TLarge<TEndRef> order_;  // entered ends of the chains one after another
  std::vector<TEndRef> backward_;
  std::vector<std::size_t> chainStarts_;
  std::vector<std::weak_ptr<TChainPoints::TBuffer>> handedOut_;
  std::vector<TBufferPtr> spares_;
  TBufferPtr filling_;  // the last buffer taken, until the spares are dropped
};

}  // namespace plot
