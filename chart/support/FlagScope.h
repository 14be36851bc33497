#pragma once
// Sets a flag for its lifetime (a handler's "updating" mute); on every path out the flag gets back
// its value from before, or the value given.

#include "platform/ScopedValue.h"

namespace chart {

class TFlagScope : public platform::TScopedValue<bool> {
public:
  explicit TFlagScope(bool& flag) : TScopedValue(flag, true) {}
  // A flag that starts set, to mute the handlers until the controls are first filled, is given
  // false here so its first scope clears it.
  TFlagScope(bool& flag, bool after) : TScopedValue(flag, true, after) {}
};

}  // namespace chart
