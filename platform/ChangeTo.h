#pragma once
// Setting a value only when it differs: the setters of controls and lists react to a change alone.

#include <type_traits>

namespace platform {

// Sets value to given; false (and nothing set) when it already was.
template <typename Value>
bool ChangeTo(Value& value, const std::type_identity_t<Value>& given)
{
  if (value == given)
    return false;
  value = given;
  return true;
}

}  // namespace platform
