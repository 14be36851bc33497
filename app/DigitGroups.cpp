#include "app/DigitGroups.h"

#include <algorithm>
#include <iterator>

namespace app {

int SteppedDigitGroup(std::span<const int> groups, int position)
{
  if (groups.empty())
    return position;
  if (position <= groups.front())
    return groups.front();
  if (position >= groups.back())
    return groups.back();
  const auto above = std::lower_bound(groups.begin(), groups.end(), position);
  if (*above == position)
    return position;
  if (*above == position + 1)  // a step down from a group
    return *std::prev(above);
  if (*std::prev(above) == position - 1)  // a step up from a group
    return *above;
  return position;
}

}  // namespace app
