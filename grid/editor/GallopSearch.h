#pragma once
// The first index where a predicate that holds from some index on starts to hold, looked for outwards
// from a guess: the cost goes with the distance from the guess, not with the range. The in-cell editor
// finds its scroll position and the character under the mouse so, measuring only text near the caret.

#include <algorithm>

namespace grid {

// The least i in [0, n) where holds(i), holds being false below some index and true from it on; n when
// it holds nowhere below n. holds is asked only for indexes below n, first at `guess` (clamped).
template <typename Holds>
int FirstHolding(int n, int guess, Holds holds)
{
  if (n <= 0)
    return 0;
  const int pivot = std::clamp(guess, 0, n - 1);
  int below = -1;  // holds is false here (or -1)
  int from = n;    // holds is true here (or n)
  if (holds(pivot)) {
    from = pivot;
    for (long long step = 1; pivot - step >= 0; step *= 2) {
      const int at = int(pivot - step);
      if (!holds(at)) {
        below = at;
        break;
      }
      from = at;
    }
  } else {
    below = pivot;
    for (long long step = 1; pivot + step < n; step *= 2) {
      const int at = int(pivot + step);
      if (holds(at)) {
        from = at;
        break;
      }
      below = at;
    }
  }
  while (from - below > 1) {
    const int middle = below + (from - below) / 2;
    if (holds(middle))
      from = middle;
    else
      below = middle;
  }
  return from;
}

}  // namespace grid
