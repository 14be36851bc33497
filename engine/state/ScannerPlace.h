#pragma once
// The scanner's place (TScannerPlace) read and put back as one: a text read again in place (a
// construct's function text) starts from its place and leaves the reading around it as it found it.
// And the levels of argument lists, each put back as one where it ends.

#include "engine/state/ScannerState.h"

namespace engine {

TScannerPlace CurrentScannerPlace();
void ReturnToScannerPlace(const TScannerPlace& place);

// Inside an argument list a "," ends an operand; inside a parenthesis, also one in a list, it does
// not. While a level lives the scanner reads at it; when it ends, after an error too, the reading
// around it is as it was.
class ArgumentListLevel {
public:
  enum Kind { List, Parenthesis };
  explicit ArgumentListLevel(Kind kind);
  ~ArgumentListLevel();
  ArgumentListLevel(const ArgumentListLevel&) = delete;
  ArgumentListLevel& operator=(const ArgumentListLevel&) = delete;

private:
  int outer_;
};

}  // namespace engine
