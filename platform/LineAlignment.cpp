/*
 * Matches the unchanged lines of two texts, then tells each line after the edit which line before
 * it stands for. AlignedLines matches the equal lines at both ends one for one, runs a greedy
 * shortest-edit search over diagonals on the middle, and walks the matches in order to fill the
 * origins. A final match at the end of both texts closes the last stretch. Lines are compared only
 * through the same callback.
 */
#include "platform/LineAlignment.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace platform {

namespace {

using TMatch = std::pair<std::size_t, std::size_t>;  // a line before and the same line after

// The unchanged lines of before[first, first + n) and after[firstAfter, firstAfter + m) on a shortest
// edit (the greedy forward search over diagonals); nothing when it takes more than limit lines removed and
// added.
std::optional<std::vector<TMatch>> ShortestEditMatches(std::size_t first, std::ptrdiff_t n, std::size_t firstAfter,
                                                       std::ptrdiff_t m, const TSameLine& same, std::ptrdiff_t limit)
{
  // d edits never exceed n + m, so limit caps the rounds only when it is smaller.
  const std::ptrdiff_t most = std::min(n + m, limit);
  const std::ptrdiff_t offset = most + 1;
  // Diagonals run from -most to most; offset shifts k into the vector, with a spare slot at each
  // end for k - 1 and k + 1.
  std::vector<std::ptrdiff_t> reach(std::size_t(2 * most + 3), 0);  // the furthest x on each diagonal k = x - y
  std::vector<std::vector<std::ptrdiff_t>> rounds;                  // reach before each round, to walk back
  const auto down = [&](const std::vector<std::ptrdiff_t>& r, std::ptrdiff_t k, std::ptrdiff_t d) {
    // Steps down (a line added, y grows) from diagonal k + 1 at the lower edge, or where that
    // diagonal reaches further than k - 1; otherwise steps right (a line removed) from k - 1.
    return k == -d || (k != d && r[std::size_t(offset + k - 1)] < r[std::size_t(offset + k + 1)]);
  };
  for (std::ptrdiff_t d = 0; d <= most; ++d) {
    // Each round keeps a copy, so the walk back reads reach as it stood before that round moved
    // it.
    rounds.push_back(reach);
    for (std::ptrdiff_t k = -d; k <= d; k += 2) {
      std::ptrdiff_t x = down(reach, k, d) ? reach[std::size_t(offset + k + 1)] : reach[std::size_t(offset + k - 1)] + 1;
      std::ptrdiff_t y = x - k;
      while (x < n && y < m && same(first + std::size_t(x), firstAfter + std::size_t(y))) {
        ++x;
        ++y;
      }
      reach[std::size_t(offset + k)] = x;
      // This diagonal stops short of the corner (n, m), so the search goes on with the next one.
      if (x < n || y < m)
        continue;
      std::vector<TMatch> matches;
      // Walks back one round at a time; each round's run of equal lines yields matches from its
      // end back to where its edit step began, so they come out last first.
      for (std::ptrdiff_t back = d; back >= 0; --back) {
        const std::vector<std::ptrdiff_t>& r = rounds[std::size_t(back)];
        const std::ptrdiff_t diagonal = x - y;
        const std::ptrdiff_t previous = down(r, diagonal, back) ? diagonal + 1 : diagonal - 1;
        const std::ptrdiff_t previousX = r[std::size_t(offset + previous)];
        const std::ptrdiff_t previousY = previousX - previous;
        while (x > previousX && y > previousY) {
          --x;
          --y;
          matches.emplace_back(first + std::size_t(x), firstAfter + std::size_t(y));
        }
        x = previousX;
        y = previousY;
      }
      std::reverse(matches.begin(), matches.end());
      return matches;
    }
  }
  // No path within most edits; the caller then keeps only the lines matched at the ends.
  return std::nullopt;
}

}  // namespace

std::vector<TLineOrigin> AlignedLines(std::size_t beforeCount, std::size_t afterCount, const TSameLine& same,
                                      std::size_t maxEdits)
{
  std::vector<TMatch> matches;
  std::size_t head = 0;
  while (head < beforeCount && head < afterCount && same(head, head)) {
    matches.emplace_back(head, head);
    ++head;
  }
  std::size_t tail = 0;
  // The tail stops at head, so no line counts in both. ABC to ABXC gives head 2, tail 1, and a
  // middle of no lines before and X after.
  while (head + tail < beforeCount && head + tail < afterCount &&
         same(beforeCount - 1 - tail, afterCount - 1 - tail))
    ++tail;
  const std::optional<std::vector<TMatch>> middle =
      ShortestEditMatches(head, std::ptrdiff_t(beforeCount - head - tail), head,
                          std::ptrdiff_t(afterCount - head - tail), same, std::ptrdiff_t(maxEdits));
  if (middle)
    matches.insert(matches.end(), middle->begin(), middle->end());
  for (std::size_t t = tail; t > 0; --t)
    matches.emplace_back(beforeCount - t, afterCount - t);
  matches.emplace_back(beforeCount, afterCount);  // the end of both texts

  std::vector<TLineOrigin> origins(afterCount);
  std::size_t nextBefore = 0;  // the first line of the stretch before the match
  std::size_t nextAfter = 0;
  for (const auto& [before, after] : matches) {
    // replaced lines before and count lines after lie between the previous match and this one. In
    // ABC to ABXC the match (2, 3) follows (1, 1): replaced 0, count 1, so X stays kNew.
    const std::size_t replaced = before - nextBefore;
    const std::size_t count = after - nextAfter;
    for (std::size_t t = 0; t < count && replaced > 0; ++t)
      origins[nextAfter + t].Before = t + 1 == count ? before - 1 : nextBefore + std::min(t, replaced - 1);
    // The closing match at (beforeCount, afterCount) has no line of its own to mark.
    if (after < afterCount)
      origins[after] = {before, true};
    nextBefore = before + 1;
    nextAfter = after + 1;
  }
  return origins;
}

}  // namespace platform
