#pragma once
// Which line of a text before an edit each line after it stands for: the lines the edit left alone are
// matched as a shortest edit finds them (lines alike at both ends first, then the fewest lines removed and
// added between); an edited line stands for the line it replaced.

#include <cstddef>
#include <functional>
#include <vector>

namespace platform {

// Whether line `before` of the old text is line `after` of the new one, unchanged.
using TSameLine = std::function<bool(std::size_t before, std::size_t after)>;

// What a line after the edit is of the lines before it.
struct TLineOrigin {
  static constexpr std::size_t kNew = std::size_t(-1);
  std::size_t Before = kNew;  // the line it is or replaces; kNew for a line added
  bool Same = false;          // it is that line, unchanged
};

// One origin per line after. Between two unchanged lines, k lines before and m after: with k > 0, line t
// of the m replaces line t of the k, but the last of the m and those beyond the k replace the last of the k
// (a line joined to the next ends as the next did, both parts of a line broken in two end as it did); with
// k = 0 they are new. Past maxEdits lines removed and added, the lines between those alike at the ends
// count as one such stretch.
std::vector<TLineOrigin> AlignedLines(std::size_t beforeCount, std::size_t afterCount, const TSameLine& same,
                                      std::size_t maxEdits = 256);

}  // namespace platform
