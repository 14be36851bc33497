#pragma once
// The first half of a setter that acts only on a change.

namespace chart {

// Stores value in field; true when it differed from what field held.
template <typename T>
bool StoreChanged(T& field, const T& value)
{
  if (field == value)
    return false;
  field = value;
  return true;
}

}  // namespace chart
