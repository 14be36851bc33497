#pragma once
// Gives a variable a value for a scope (a handler's mute, a mode); on every path out the variable
// gets back its value from before, or the value given as after.

#include <utility>

namespace platform {

template <typename T>
class TScopedValue {
public:
  TScopedValue(T& variable, T value) : TScopedValue(variable, std::move(value), variable) {}
  TScopedValue(T& variable, T value, T after) : variable_(variable), after_(std::move(after))
  {
    variable_ = std::move(value);
  }
  ~TScopedValue() { variable_ = std::move(after_); }
  TScopedValue(const TScopedValue&) = delete;
  TScopedValue& operator=(const TScopedValue&) = delete;

private:
  T& variable_;
  T after_;
};

}  // namespace platform
