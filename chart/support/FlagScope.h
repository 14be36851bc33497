#pragma once
// Sets a flag for its lifetime (a handler's "updating" mute); on every path out the flag gets back
// its value from before, or the value given.

namespace chart {

class TFlagScope {
public:
  explicit TFlagScope(bool& flag) : TFlagScope(flag, flag) {}
  // A flag that starts set, to mute the handlers until the controls are first filled, is given
  // false here so its first scope clears it.
  TFlagScope(bool& flag, bool after) : flag_(flag), after_(after) { flag_ = true; }
  ~TFlagScope() { flag_ = after_; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

private:
  bool& flag_;
  bool after_;
};

}  // namespace chart
