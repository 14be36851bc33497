#pragma once
// Inside a lambda, a call through a pointer to member function is written std::invoke(member, object,
// args...), never (object.*member)(args...) (docs/ARCHITECTURE.md says why).

#include "cmake/fence/LayerFence.h"

#include <string>
#include <string_view>
#include <vector>

namespace fence {

// One line per call `(object.*member)(...)` or `(object->*member)(...)` inside the body of a lambda,
// naming the file, the line and the call's left part.
std::vector<std::string> LambdaMemberCallViolations(const SourceTree& sources);

}  // namespace fence
