#pragma once
// Saves the scanner state for a nested evaluation and puts it back when it goes out of scope.
// The text under evaluation is moved aside, not copied: ExprString is empty until the nested
// evaluation sets its own. The error state is shared by all evaluations and is not restored.

#include <string>

namespace engine {

// Where the scanner stands in the text under evaluation and how it reads a ",": all that reading
// the text changes besides the text itself (ScannerPlace.h reads and puts it).
struct TScannerPlace {
  unsigned char exprChar = 0;
  int exprPos = 0;
  int exprStart = 0;
  int argListDepth = 0;
};

class ScannerState {
public:
  ScannerState();
  ~ScannerState();
  ScannerState(const ScannerState&) = delete;
  ScannerState& operator=(const ScannerState&) = delete;

private:
  std::string exprString_;
  TScannerPlace place_;
};

}  // namespace engine
