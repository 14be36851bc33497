#pragma once
// The segments of one contour level as the grid's triangles give them, joined into chains. An end
// of a segment is known by its place in the triangles: a vertex (a node or a cell's centre) or a
// point on the edge between two vertices. Ends with the same key are one point, so chains meet
// exactly where their lines do: every line comes out as one chain, a closed one with its first
// point again at its end. The points of all the chains of the level go into one buffer.

#include "plot/contour/Contour.h"

#include <cstdint>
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

  // A segment from p to q whose label would sit in a cell of the given squared gradient. One with
  // both ends at one key is no segment; one between two vertices given again is dropped at Join.
  void Add(TKey keyP, const TFloatPoint& p, TKey keyQ, const TFloatPoint& q, double labelSlope);
  std::size_t SegmentCount() const { return segments_.size(); }

  // Appends the chains of the level to the list and forgets the segments.
  void Join(double level, TContourChains& list);

private:
  struct TSegment {
    TKey Key[2];
    TFloatPoint End[2];
    double Slope;
  };
  // An end of a segment: 2 * segment + end.
  using TEndRef = std::int32_t;
  static constexpr TEndRef kNone = -1;

  void DropRepeatedEdges();
  void IndexEnds();
  // An end at the key whose segment is not yet in a chain, taken; kNone when there is none.
  TEndRef TakeEndAt(TKey key);
  // The segments of the chain through the segment, in order along it, as the ends they are
  // entered at.
  void WalkChain(std::int32_t segment);
  void MakeChain(double level, const std::shared_ptr<TChainPoints::TBuffer>& buffer, std::size_t firstEnd,
                 std::size_t lastEnd, TContourChains& list) const;

  std::vector<TSegment> segments_;
  std::vector<std::int32_t> betweenVertices_;  // segments with both ends at vertices
  std::vector<bool> taken_;
  // Open-addressed table from a key to its first end; the ends at one key are linked.
  struct TSlot {
    TKey Key;
    TEndRef First;
  };
  static constexpr TKey kEmpty = ~TKey{0};
  std::vector<TSlot> slots_;
  std::vector<TEndRef> nextEnd_;
  std::vector<TEndRef> order_;  // entered ends of the chains one after another
  std::vector<TEndRef> backward_;
};

}  // namespace plot
